#pragma once
// Reading the number of an argument text, the same way in every process locale.
#include <string_view>

// Reads the longest prefix of text that forms a decimal number: leading
// blanks, an optional sign, digits with an optional point (at least one digit
// before or after it), and an optional exponent: one of the letters e, E, d, D,
// an optional sign and at least one digit ("1D5" is 100000). The point is
// always "."; hexadecimal numbers, "inf" and "nan" are not read. A text with
// no readable prefix gives 0. The value is the correctly rounded double of
// that prefix; a magnitude too large for a double gives ±infinity (HUGE_VAL),
// one too small gives ±0.
double ReadArgumentNumber(std::string_view text);

// True when the whole text is a number as ReadArgumentNumber reads one, with
// nothing before or after it: an optional sign, digits with an optional point
// (a digit before or after it), an optional exponent (e, E, d or D, an
// optional sign, digits). Whether it fits a double is not asked.
bool IsWholeNumberText(std::string_view text);
