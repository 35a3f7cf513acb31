#include "tests/fuzz/TableTextCheck.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "calculation/StateRecord.h"
#include "grids/NumberText.h"
#include "units/NumberFormat.h"

namespace {

// The full-precision text: 18 − n fraction digits after n integer digits.
constexpr std::size_t kFullBodyLength = 19;
// Relative error of the digits: up to 29 multiplications by 10 that bring a
// small value into [1, 10), and the digit loop itself.
constexpr double kDigitLoopError = 1e-14;
// Below this magnitude no zero count is recorded (29 places): shown as 0.
constexpr double kSmallestCounted = 1e-29;
// Magnitudes from here on may not fit the int of the digit loop once rounded.
constexpr double kDigitLoopLimit = 2.147e9;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string NumberFault(const std::string& text, double value, int zeros, int digits, bool exact)
{
    if (text[0] != (value < 0 ? '-' : ' '))
        return "sign position of " + Quoted(text);
    const std::size_t e = text.find('e');
    const std::string body = text.substr(1, e == std::string::npos ? std::string::npos : e - 1);

    int points = 0;
    for (char c : body) {
        if (c == '.')
            ++points;
        else if (!IsDigit(c))
            return "not a digit in " + Quoted(text);
    }
    if (body.empty() || !IsDigit(body[0]))
        return "no leading digit in " + Quoted(text);
    if (points > 1 || (exact && points != 1))
        return "points in " + Quoted(text);
    const std::size_t width = exact ? kFullBodyLength : static_cast<std::size_t>(digits) + 1;
    if (body.size() != width)
        return "width of " + Quoted(text) + ", expected " + std::to_string(width) + " after the sign";

    int exponent = 0;
    if (e != std::string::npos) {
        const std::string_view tail = std::string_view(text).substr(e);
        if (tail.size() < 3 || tail[1] != '-' || tail[2] == '0')
            return "exponent of " + Quoted(text);
        for (char c : tail.substr(2))
            if (!IsDigit(c))
                return "exponent of " + Quoted(text);
        if (tail.size() > 5)
            return "exponent of " + Quoted(text);
        const auto r = std::from_chars(tail.data() + 2, tail.data() + tail.size(), exponent);
        if (r.ec != std::errc())
            return "exponent of " + Quoted(text);
    }
    if (exponent != (zeros > 0 ? zeros : 0))
        return "exponent of " + Quoted(text) + " for zero count " + std::to_string(zeros);

    double mantissa = 0;
    const auto r = std::from_chars(body.data(), body.data() + body.size(), mantissa);
    if (r.ec != std::errc() || r.ptr != body.data() + body.size())
        return "unreadable digits in " + Quoted(text);
    const double shown = mantissa * std::pow(10.0, -exponent);
    const double magnitude = std::fabs(value);
    const double tolerance = (exact ? 0.0 : std::pow(10.0, 1 - digits)) + kDigitLoopError;
    const bool agrees = std::fabs(shown - magnitude) <= tolerance * magnitude ||
                        (shown == 0 && magnitude < kSmallestCounted * (1 + kDigitLoopError));
    if (!agrees)
        return Quoted(text) + " does not show " + ShortestText(value);
    return {};
}

}  // namespace

std::string TableTextFault(const std::string& text, double value, int zeros, int digits, bool exact)
{
    if (text.empty())
        return value == SentinelBlank ? std::string() : "blank for " + ShortestText(value);
    if (text == kSaturationText)
        return value == SentinelSaturation ? std::string() : "saturation word for " + ShortestText(value);
    if (text == kSupercriticalText)
        return value == SentinelSupercritical ? std::string() : "supercritical word for " + ShortestText(value);
    return NumberFault(text, value, zeros, digits, exact);
}

std::string FormattedTextFault(const std::string& text, double value, int zeros, int digits, bool exact)
{
    const double magnitude = std::fabs(value);
    const int whole = magnitude < kDigitLoopLimit ? static_cast<int>(magnitude) : -1;
    if (text.empty()) {
        const bool blank = !std::isfinite(value) || magnitude >= kDigitLoopLimit || (value < 0 && whole == 1000);
        return blank ? std::string() : "blank for " + ShortestText(value);
    }
    for (const std::string_view word : {kSaturationText, kSupercriticalText}) {
        // The painter does not cut the X cell, where the words stand; other
        // cells are cut to their width.
        if (!exact ? !word.starts_with(text) : text != word)
            continue;
        const int sentinel = word == kSaturationText ? 1003 : 1004;
        return value < 0 && whole == sentinel ? std::string() : "word for " + ShortestText(value);
    }
    return NumberFault(text, value, zeros, digits, exact);
}

std::string DigitStringFault(const std::string& digits)
{
    if (digits.empty() || digits == kSaturationText || digits == kSupercriticalText)
        return {};
    if (digits[0] != ' ' && digits[0] != '-')
        return "sign position of " + Quoted(digits);
    if (digits.size() != 1 + kFullBodyLength)
        return "length of " + Quoted(digits);
    int points = 0;
    for (std::size_t i = 1; i < digits.size(); ++i) {
        if (digits[i] == '.')
            ++points;
        else if (!IsDigit(digits[i]))
            return "not a digit in " + Quoted(digits);
    }
    if (points != 1 || !IsDigit(digits[1]))
        return "point of " + Quoted(digits);
    return {};
}
