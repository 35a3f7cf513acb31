// A formatting input: one value through CountLeadingZeros, FormatSignificant
// and AppendExponent, mostly as the table calls them (a digit count of 9..16,
// the value's own zero count, width digits + 1, cut unless exact), otherwise
// with any digit count, zero count, width and cut.
#include <climits>
#include <cmath>
#include <cstring>

#include "tests/fuzz/ByteSource.h"
#include "tests/fuzz/FuzzInput.h"
#include "grids/NumberText.h"
#include "tests/fuzz/TableTextCheck.h"
#include "units/NumberFormat.h"

namespace {

constexpr int kOddDigits[] = {INT_MIN, INT_MIN + 1, -1000000, -1, 0, 1, 8, 17, 18, 19, 20, 100, INT_MAX};
constexpr int kOddZeros[] = {INT_MIN, -100, -1, 0, 1, 29, 30, 99, 1000000, INT_MAX};
constexpr int kOddWidths[] = {INT_MIN, -2, -1, 0, 1, 5, 18, 19, 20, 21, 1000, INT_MAX};

double ValueFrom(ByteSource& bytes)
{
    constexpr double kSentinels[] = {-1000, -1003, -1004, 1000, 1003, -999, -1001, -1005};
    constexpr double kOffsets[] = {0, -0.5, 0.5, -1e-9, 1e-9, 0.999999, -0.999999, 1e-5, -1e-5};
    switch (bytes.Byte() % 6) {
    case 0: return bytes.AnyDouble();
    case 1: return bytes.Pick(kSentinels) + bytes.Pick(kOffsets);
    case 2: {  // around the largest integer part of the digit loop
        const double sign = bytes.Byte() & 1 ? -1 : 1;
        return sign * (2147483648.0 + (bytes.Byte() % 32) - 16 + bytes.Fraction());
    }
    case 3: {  // rounding that carries into a new digit: 9.99…9 · 10^k
        const double nines = 10 - std::pow(10.0, -static_cast<double>(bytes.Byte() % 18));
        return nines * std::pow(10.0, static_cast<int>(bytes.Byte() % 48) - 35);
    }
    case 4: {  // at the end of the zero count, and below
        return (1 + bytes.Fraction()) * std::pow(10.0, -static_cast<double>(25 + bytes.Byte() % 300));
    }
    default: {
        constexpr double kPlain[] = {0.0, -0.0, 1.0, -1.0, 0.1, 0.99999999999999989, 1e-9, 123.456, -5.5, 0.0012345};
        return bytes.Pick(kPlain);
    }
    }
}

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool IsLetterStart(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

}  // namespace

void RunFormattingInput(ByteSource& bytes, FuzzTally& tally, std::vector<std::string>& faults)
{
    ++tally.formattingInputs;
    const double x = ValueFrom(bytes);
    const bool validDigits = bytes.Byte() < 200;
    const int digits = validDigits ? 9 + bytes.Byte() % 8 : bytes.Pick(kOddDigits);
    const bool exact = bytes.Byte() & 1;
    const bool tablePattern = bytes.Byte() % 4 != 0;

    const std::string call =
        "value " + ShortestText(x) + " digits " + std::to_string(digits) + (exact ? " exact" : " rounded");
    auto fault = [&](const std::string& what) { faults.push_back(what + " for " + call); };

    int counted[3] = {7, 7, 7};
    if (!SameBits(CountLeadingZeros(counted, 1, x), x))
        fault("CountLeadingZeros changed the value");
    if (counted[0] != 7 || counted[2] != 7)
        fault("CountLeadingZeros wrote beside its index");
    if (counted[1] != kNoExponent && (counted[1] < 1 || counted[1] > 29))
        fault("zero count " + std::to_string(counted[1]));

    const std::string digitString = FormatSignificant(x, exact, digits);
    if (const std::string f = DigitStringFault(digitString); !f.empty())
        fault("digit string: " + f);

    const int zeros = tablePattern ? counted[1] : bytes.Pick(kOddZeros);
    const int tableWidth = digits < INT_MAX ? digits + 1 : INT_MAX;
    const int width = tablePattern ? tableWidth : bytes.Pick(kOddWidths);
    const bool cut = tablePattern ? !exact : (bytes.Byte() & 1);
    const std::string text = AppendExponent(zeros, width, digitString, cut);

    // The text is a prefix of the digit string (the whole of it when not
    // cut), ended at a letter, then the exponent when the zero count is positive.
    const std::string exponent = digitString.empty() || zeros <= 0 ? "" : "e-" + std::to_string(zeros);
    const bool endsWithExponent = text.size() >= exponent.size() &&
                                  text.compare(text.size() - exponent.size(), exponent.size(), exponent) == 0;
    const std::string base = endsWithExponent ? text.substr(0, text.size() - exponent.size()) : text;
    const bool prefix = digitString.compare(0, base.size(), base) == 0 &&
                        (base.size() == digitString.size() || IsLetterStart(digitString[base.size()]));
    if (!endsWithExponent || !prefix || (!cut && base != digitString))
        fault("AppendExponent(" + std::to_string(zeros) + ", " + std::to_string(width) + ") gave \"" + text + "\"");

    if (tablePattern && validDigits) {
        if (const std::string f = FormattedTextFault(text, x, zeros, digits, exact); !f.empty())
            fault("cell text: " + f);
    }
}
