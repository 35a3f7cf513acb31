#pragma once
// Argument texts for the fuzzed calculation: the characters of the argument
// edits and others, numbers at and around every limit and branch edge of the
// modes (written in the argument unit system, in several spellings), numbers
// anywhere in the range, huge exponents, very long digit strings, and the
// spellings of NaN and infinity.
#include <string>

#include "tests/fuzz/ByteSource.h"

// What an argument text stands for.
enum class Quantity { Pressure, Temperature, Enthalpy, InternalEnergy, Entropy };

struct TextContext {
    int units = 0;  // argument UnitSystem the text is written in
    Quantity quantity = Quantity::Pressure;
    double pressure = 1e6;         // Pa, what the first text gives, kept within the range
    double hintTemperature = 100;  // °C, the temperature a first text was derived from
};

// One argument text in the quantity and units of the context. A pressure at
// a phase edge sets context.hintTemperature to the temperature of that edge,
// for the second text to meet it.
std::string ArgumentText(ByteSource& bytes, TextContext& context);
