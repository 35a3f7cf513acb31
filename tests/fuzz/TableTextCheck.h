#pragma once
// What a text of the result table may look like. A cell shows nothing, a
// sentinel word, or a number text: the sign position (" " or "-"), digits
// with at most one point, and, for a value below 1, "e-" and its zero count.
//
// Width: a table cell (exact false) keeps the sign and digits + 1 characters,
// that is `digits` significant digits and the point, or digits + 1 integer
// digits and no point when the integer part is longer than that; the
// full-precision text (exact true) has the sign and 19 characters with exactly
// one point. The exponent comes after that width.
//
// The number a text shows must be the stored value: within half a unit of the
// last shown digit for a cell, and within the error of the digit loop (repeated
// multiplication by 10) for the full-precision text; a magnitude too small for
// the 29 places of the zero count shows as 0.
#include <string>

// Empty when text is what the table may show for the stored value and zero
// count; otherwise what is wrong. Only the sentinels −1000, −1003 and −1004
// themselves may give an empty cell or a word.
std::string TableTextFault(const std::string& text, double value, int zeros, int digits, bool exact);

// The same for a text formed directly by the formatting functions from any
// double: a blank also for a value that is not finite or does not fit the
// digit loop, a word (or, in a cut cell, its beginning) for any negative value
// whose magnitude truncates to a sentinel.
std::string FormattedTextFault(const std::string& text, double value, int zeros, int digits, bool exact);

// The shape of a digit string of FormatSignificant, whatever the digit count:
// empty, a word, or the sign and 19 characters of digits and one point.
std::string DigitStringFault(const std::string& digits);
