/*
 * Turns an argument text into a double by splitting it into sign, integer digits, fraction digits
 * and exponent, then rebuilding these in a form std::from_chars takes, which ignores the locale.
 * The sign is held back and applied to the result. IsWholeNumberText walks the same syntax without
 * converting, but refuses leading blanks and anything left over, where ReadArgumentNumber stops at
 * the longest readable prefix. A change to the syntax has to be made in both.
 */
#include "units/ArgumentText.h"

#include <charconv>
#include <limits>
#include <string>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool IsExponentLetter(char c) { return c == 'e' || c == 'E' || c == 'd' || c == 'D'; }

// The number rewritten for the conversion: on the stack, so that reading an
// argument allocates nothing; only a text longer than any typed number goes
// into a string.
class NumberText {
public:
    // An empty m_long means the buffer is in use. The first piece that does not fit moves
    // everything to m_long, and later pieces must follow it there even if short, or their order
    // would be lost.
    void Append(std::string_view s)
    {
        if (m_long.empty() && m_size + s.size() <= kCapacity) {
            s.copy(m_buffer + m_size, s.size());
            m_size += s.size();
            return;
        }
        if (m_long.empty())
            m_long.assign(m_buffer, m_size);
        m_long.append(s);
    }
    // Begin and End hold until the next Append; the text has no terminating zero.
    const char* Begin() const { return m_long.empty() ? m_buffer : m_long.data(); }
    const char* End() const { return m_long.empty() ? m_buffer + m_size : m_long.data() + m_long.size(); }

private:
    static constexpr std::size_t kCapacity = 256;
    char m_buffer[kCapacity];
    std::size_t m_size = 0;
    std::string m_long;
};

// Returns i unchanged when no digit stands there, which is how callers detect an empty run.
std::size_t SkipDigits(std::string_view text, std::size_t i)
{
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    return i;
}

}  // namespace

bool IsWholeNumberText(std::string_view text)
{
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    const std::size_t intStart = i;
    i = SkipDigits(text, i);
    bool digits = i > intStart;
    if (i < text.size() && text[i] == '.') {
        const std::size_t fracStart = ++i;
        i = SkipDigits(text, i);
        digits = digits || i > fracStart;
    }
    // "5." and ".5" pass; "." and "+" do not.
    if (!digits)
        return false;
    if (i < text.size() && IsExponentLetter(text[i])) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        const std::size_t expStart = i;
        i = SkipDigits(text, i);
        // "1e" fails here, though ReadArgumentNumber reads it as 1.
        if (i == expStart)
            return false;
    }
    return i == text.size();
}

double ReadArgumentNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;

    bool negative = false;
    // from_chars takes no leading plus, so either sign is stripped here.
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';

    // Mantissa, rewritten without its sign for the conversion.
    NumberText number;
    const std::size_t intStart = i;
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    const std::string_view intDigits = text.substr(intStart, i - intStart);
    std::string_view fracDigits;
    if (i < text.size() && text[i] == '.') {
        const std::size_t fracStart = ++i;
        while (i < text.size() && IsDigit(text[i]))
            ++i;
        fracDigits = text.substr(fracStart, i - fracStart);
    }
    if (intDigits.empty() && fracDigits.empty())
        return 0.0;
    // ".5" becomes "0.5" and "5" becomes "5.".
    number.Append(intDigits.empty() ? "0" : intDigits);
    number.Append(".");
    number.Append(fracDigits);

    // Exponent, taken only when at least one digit follows the letter and sign.
    std::string_view expDigits;
    bool expNegative = false;
    if (i < text.size() && IsExponentLetter(text[i])) {
        // Looks ahead with j, so that in "12e+" the unfinished exponent is dropped and 12 is read.
        std::size_t j = i + 1;
        bool sign = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            sign = text[j] == '-';
            ++j;
        }
        const std::size_t expStart = j;
        while (j < text.size() && IsDigit(text[j]))
            ++j;
        if (j > expStart) {
            expDigits = text.substr(expStart, j - expStart);
            expNegative = sign;
            // Any of the four letters becomes e, the only one of them from_chars knows besides E:
            // "1D+5" is passed as "1.e5".
            number.Append(expNegative ? "e-" : "e");
            number.Append(expDigits);
        }
    }

    double value = 0.0;
    const auto result = std::from_chars(number.Begin(), number.End(), value);
    // from_chars leaves value untouched here and does not tell which end of the range was passed.
    if (result.ec == std::errc::result_out_of_range) {
        // Decide between overflow and underflow by the decimal position of the
        // first significant digit, the written exponent saturated.
        long long order = 0;
        const std::size_t firstInt = intDigits.find_first_not_of('0');
        if (firstInt != std::string_view::npos) {
            // The mantissa is 0.d... times ten to the order: "1234" gives 4, "007" gives 1,
            // "0.001" gives -2.
            order = static_cast<long long>(intDigits.size() - firstInt);
        } else {
            const std::size_t firstFrac = fracDigits.find_first_not_of('0');
            if (firstFrac != std::string_view::npos)
                order = -static_cast<long long>(firstFrac);
        }
        long long exponent = 0;
        for (char c : expDigits) {
            exponent = exponent * 10 + (c - '0');
            // Stopping here keeps a long run of exponent digits from overflowing exponent.
            if (exponent > 1000000000LL)
                break;  // far beyond any double
        }
        order += expNegative ? -exponent : exponent;
        // "1e400" gives 1 + 400 = 401, so infinity; "1e-400" gives 1 - 400 = -399, so zero.
        value = order > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    // Negating last also gives "-0" its negative zero and an overflow its negative infinity.
    return negative ? -value : value;
}
