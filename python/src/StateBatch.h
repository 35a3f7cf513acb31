#pragma once
// States of water and steam computed in bulk: each on its own calculation,
// spread over worker threads, written into arrays given by the caller. Every
// state goes through the same strict reading and the same computing call as
// propcalc's, so a state gives the same numbers and the same refusal whether
// it comes alone, in an array or from the command line, on any thread.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calculation/PropertiesCalc.h"
#include "tools/propcalc/Modes.h"

// The texts an argument array holds: numbers (written as the shortest text
// that reads back as the same double), texts as given, or none (the second
// argument of a one-argument mode). Element i of an array of one element is
// that element for every i.
struct ArgumentColumn {
    const double* numbers = nullptr;
    const std::string* texts = nullptr;
    std::size_t size = 0;

    // The text of state i; buffer holds a written number.
    std::string_view TextOf(std::size_t i, char (&buffer)[32]) const;
};

// The shortest text that reads back as the same double: "10", "0.5", "1e-05".
std::string_view NumberText(double x, char (&buffer)[32]);

// Where one shown property goes: its summary value (X, P, T, R) or its
// water and steam values, each written at index · stride; null to skip.
struct PropertyOutput {
    int row = 0;  // PropertyRow
    double* summary = nullptr;
    double* water = nullptr;
    double* steam = nullptr;
    std::size_t stride = 1;
};

struct BatchOutput {
    std::vector<PropertyOutput> properties;
    std::int8_t* phase = nullptr;                 // Phase, −1 where refused
    std::int8_t* region = nullptr;                // DisplayRegion, −1 where refused
    std::int8_t* status = nullptr;                // 0 computed, 1 refused
    std::vector<std::string>* reasons = nullptr;  // the refusal, "" where computed
};

struct BatchInput {
    const ModeInfo* mode = nullptr;
    int argumentUnits = 0;  // UnitSystem
    int resultUnits = 0;
    std::size_t count = 0;
    ArgumentColumn first;
    ArgumentColumn second;
};

// A value the table shows for a row: the summary (column −1) or the water (0)
// or steam (1) half of a split cell; NaN where the table shows no number.
double ShownValue(const CPropertiesCalc& calc, int row, int column);

// Computes every state of the input over `threads` worker threads (at least
// one), each with a calculation of its own, and writes every output. The
// results do not depend on the thread count.
void ComputeStates(const BatchInput& input, const BatchOutput& output, int threads);
