#include "units/NumberFormat.h"

#include <cmath>

namespace {

// Magnitudes below 2^31 have an integer part that an int holds.
constexpr double kIntLimit = 2147483648.0;

bool FitsInt(double a) { return a < kIntLimit; }  // a ≥ 0; false for NaN

// Places after the point within which the first significant digit is sought.
constexpr int kCountedPlaces = 29;

int DecimalDigitCount(int n)
{  // n ≥ 0; 0 has one digit
    int count = 1;
    while (n >= 10) {
        n /= 10;
        ++count;
    }
    return count;
}

void AppendDecimal(std::string& out, int n)
{  // n ≥ 0
    char buffer[12];
    int length = 0;
    do {
        buffer[length++] = static_cast<char>('0' + n % 10);
        n /= 10;
    } while (n > 0);
    while (length > 0)
        out += buffer[--length];
}

}  // namespace

double CountLeadingZeros(int* counts, int index, double x)
{
    counts[index] = kNoExponent;
    double a = std::fabs(x);
    // Zero (the reserved rows) has no digit in any place.
    if (!FitsInt(a) || static_cast<int>(a) != 0 || a == 0.0)
        return x;
    for (int i = 1; i <= kCountedPlaces; ++i) {
        a = a * 10;
        if (static_cast<int>(a) > 0) {
            counts[index] = i;
            break;
        }
    }
    return x;
}

bool WritesDigits(double x)
{
    if (!std::isfinite(x) || !FitsInt(std::fabs(x)))
        return false;
    const int n = static_cast<int>(std::fabs(x));
    return x >= 0 || (n != 1000 && n != 1003 && n != 1004);
}

std::string FormatSignificant(double x, bool exact, int digits)
{
    if (!WritesDigits(x)) {
        const int n = std::isfinite(x) && FitsInt(std::fabs(x)) ? static_cast<int>(std::fabs(x)) : 0;
        if (n == 1003)
            return std::string(kSaturationText);
        if (n == 1004)
            return std::string(kSupercriticalText);
        return {};
    }
    double a = std::fabs(x);
    // Into [1, 10) within the 29 places of the zero count; a value with no
    // digit there has no exponent and is written as 0, not as its mantissa.
    for (int i = 0; i < kCountedPlaces && static_cast<int>(a) == 0; ++i)
        a = a * 10;
    if (static_cast<int>(a) == 0)
        a = 0;

    if (!exact) {
        // Half a unit of the digits-th significant digit.
        const int n = DecimalDigitCount(static_cast<int>(a));
        // (The exponent in double, so that no digit count can overflow it.)
        a = a + 5 * std::pow(10.0, static_cast<double>(n) - digits - 1);
        if (!FitsInt(a))
            return {};
    }

    const int whole = static_cast<int>(a);
    std::string text(1, x < 0 ? '-' : ' ');
    text.reserve(21);
    AppendDecimal(text, whole);
    text += '.';
    double f = a - whole;
    for (int i = DecimalDigitCount(whole); i < 18; ++i) {
        f = f * 10;
        const int digit = static_cast<int>(f);
        text += static_cast<char>('0' + digit);
        f = f - digit;
    }
    return text;
}

std::string AppendExponent(int zeros, int width, const std::string& text, bool cut)
{
    if (text.empty())
        return {};
    std::string result = text;
    if (cut) {
        // Keep the first width + 1 letters (UTF-8 code points); written
        // without width + 1, which would overflow for the largest int.
        int letters = 0;
        std::size_t end = 0;
        for (; end < text.size(); ++end) {
            const bool letterStart = (static_cast<unsigned char>(text[end]) & 0xC0) != 0x80;
            if (letterStart && letters++ > width)
                break;
        }
        result.resize(end);
    }
    if (zeros > 0) {
        result += "e-";
        AppendDecimal(result, zeros);
    }
    return result;
}
