#pragma once
// Writing a value with a chosen count of significant digits. Values of
// magnitude 1 or more are written in positional form, smaller ones as a
// mantissa between 1 and 10 with a negative exponent ("1.23450000e-3").
// Only integer conversions and repeated multiplication by 10 are used; the
// texts do not depend on the process locale.
#include <string>
#include <string_view>

#include "common/PropertyRows.h"

inline constexpr std::string_view kSaturationText = "Линия насыщения";  // −1003
inline constexpr std::string_view kSupercriticalText = "Закритика";     // −1004

// Writes into counts[index] how many zeros follow the decimal point of |x|
// before its first significant digit, or kNoExponent when |x| ≥ 1, x is 0, no
// digit is found within 29 places, or x is not a finite number. Returns x.
double CountLeadingZeros(int* counts, int index, double x);

// The sign character (" " or "-") and the digit string of x: the integer
// digits, ".", and 18 − n fraction digits for n integer digits. When exact is
// false, x is first rounded to `digits` significant digits. A magnitude below
// 1 is scaled by powers of 10 into [1, 10) first (the exponent comes from
// CountLeadingZeros); one with no digit within the 29 places of the zero
// count is written as 0. Sentinels give their words ("" for the blank); so does
// any negative value whose magnitude truncates to 1000, 1003 or 1004.
// A value that is not a finite number, or whose (rounded) magnitude has an
// integer part beyond the range of int, gives "" like a blank.
std::string FormatSignificant(double x, bool exact, int digits);

// Whether FormatSignificant writes digits for x: false for a value that is not
// a finite number, one whose integer part lies beyond the range of int, and a
// sentinel (a negative value whose magnitude truncates to 1000, 1003 or 1004),
// which give a word or nothing.
bool WritesDigits(double x);

// Cuts text to its first width + 1 letters when cut is true, then appends
// "e-" and zeros when zeros > 0. An empty text stays empty.
std::string AppendExponent(int zeros, int width, const std::string& text, bool cut);
