/*
 * Turns fuzz bytes into the text of one argument. ArgumentText draws a byte to choose between raw
 * characters, odd spellings, extreme exponents, long digit strings and real values. Real values
 * start in bar, °C or kJ, from Limit or InRange; Typed converts them to the argument units,
 * Perturbed may shift those from Limit, and Spelled writes them out. The context links two calls:
 * PressureLimit leaves a phase-edge temperature in it, and limits of a second text use that and
 * the pressure the caller sets in between. Adding, removing or moving a byte read changes what a
 * given input decodes to.
 */
#include "tests/fuzz/ArgumentTexts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "equations/FormulationLimits.h"
#include "equations/ReducingConstants.h"
#include "equations/SaturationLine.h"
#include "equations/SideFunctions.h"
#include "grids/NumberText.h"
#include "units/UnitTables.h"

namespace {

// Every edge where an equation, a blend or a classification rule changes.
constexpr double kTemperatureEdges[] = {kMinimumTemperature,       100.0,
                                        kLiquidOnlyLimit,          kDenseOnlyLimit,
                                        kNearCriticalStart,        374.1181954974309,
                                        kCriticalTemperatureLimit, kReducingTemperatureCelsius,
                                        kSteamOnlyLimit,           kHotSteamOnlyLimit,
                                        kMaximumTemperature};

double LowestPressure() { return SaturationPressure(kMinimumTemperature); }

// ---- Writing a number ----

std::string Written(double x, std::chars_format format, int precision)
{
    // The longest text asked for here is fixed notation with a sign, 30 integer digits, the point
    // and 20 decimals, 52 characters in all. The error code of to_chars is not looked at, so a new
    // format or precision has to fit the buffer too.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, format, precision);
    return std::string(buffer, result.ptr);
}

// A number in one of the spellings a user might type or paste.
std::string Spelled(double x, ByteSource& bytes)
{
    constexpr char kLetters[] = {'e', 'E', 'd', 'D'};
    // Must come before the switch: "inf" and "nan" hold no 'e', and the cases that search for one
    // index the text at the position found.
    if (!std::isfinite(x))
        return ShortestText(x);  // "inf", "-inf", "nan"
    switch (bytes.Byte() % 8) {
    case 0: return ShortestText(x);
    case 1: return Written(x, std::chars_format::scientific, 16);
    case 2: {  // another exponent letter, the sign of the exponent dropped when it is '+'
        std::string text = Written(x, std::chars_format::scientific, 16);
        const std::size_t e = text.find('e');
        // 100 is first "1.0000000000000000e+02"; with 'D' picked and the plus dropped it becomes
        // "1.0000000000000000D02". A minus stays, as dropping it would change the value.
        text[e] = bytes.Pick(kLetters);
        if (text[e + 1] == '+')
            text.erase(e + 1, 1);
        return text;
    }
    case 3: return std::abs(x) < 1e30 ? Written(x, std::chars_format::fixed, 20) : ShortestText(x);
    // Only values from zero up get the prefix, here and in the next case; before a minus sign it
    // would give "+-5" or "000-5", which is no number.
    case 4: return x >= 0 ? std::string("+").append(ShortestText(x)) : ShortestText(x);
    case 5: return x >= 0 ? std::string("000").append(ShortestText(x)) : ShortestText(x);
    case 6: return Written(x, std::chars_format::general, 9);  // as read off a table cell
    default: {                                                 // the point right before the exponent letter: "1.e+2"
        // Precision 0 keeps a single digit, so 221.15 comes out as "2.e+02": this spelling tests
        // the form and gives up the exact value.
        const std::string text = Written(x, std::chars_format::scientific, 0);
        const std::size_t e = text.find('e');
        return text.substr(0, e) + "." + text.substr(e);
    }
    }
}

// The value itself, or one a little beside it on either side.
double Perturbed(double x, ByteSource& bytes)
{
    constexpr double kRelativeSteps[] = {1e-15, 1e-12, 1e-9, 1e-6, 1e-3};
    // One byte decides everything: the low two bits the kind of shift, the next bit its direction,
    // the rest the step. For 22 the kind is 2, the direction is down and 22 >> 3 = 2 picks 1e-9,
    // so x becomes x * (1 - 1e-9).
    const std::uint8_t b = bytes.Byte();
    switch (b % 4) {
    case 0: return x;
    case 1: return std::nextafter(x, b & 4 ? -HUGE_VAL : HUGE_VAL);
    default: {
        const double step = kRelativeSteps[(b >> 3) % 5] * (b & 4 ? -1 : 1);
        // A relative step would leave zero where it is, so there the step itself is the result.
        return x == 0 ? step : x * (1 + step);
    }
    }
}

// ---- Units ----

int EntryOf(Quantity q)
{
    // The result is the column of kArgumentFactors. A quantity added to the enum without a case
    // here would silently be scaled as entropy.
    switch (q) {
    case Quantity::Pressure: return ArgPressure;
    case Quantity::Temperature: return ArgTemperature;
    case Quantity::Enthalpy: return ArgEnthalpy;
    case Quantity::InternalEnergy: return ArgInternalEnergy;
    default: return ArgEntropy;
    }
}

UnitSystem SystemOf(int units)
{
    // Callers may pass unit codes that no system has. These fall back to SI, which keeps the row
    // index into kArgumentFactors valid.
    return units >= UnitSI && units <= UnitTechnical ? static_cast<UnitSystem>(units) : UnitSI;
}

// bar, °C, kJ/kg or kJ/(kg·K) as typed in the argument system.
double Typed(const TextContext& c, double internal)
{
    const UnitSystem system = SystemOf(c.units);
    // Fahrenheit has an offset besides its scale, so a factor from the table cannot express it.
    if (system == UnitBritish && c.quantity == Quantity::Temperature)
        return internal * 1.8 + kFahrenheitOffset;
    return internal * kArgumentFactors[system][EntryOf(c.quantity)];
}

// ---- Values of the quantities ----

double Caloric(Quantity q, bool vapour, double p, double t)
{
    // The flag alone chooses the equations; p (Pa) and t are not compared with the phase boundary.
    // The volume comes first because the property functions take it along with p and t.
    const double v = vapour ? VapourVolume(p, t) : LiquidVolume(p, t);
    double x = 0;
    if (q == Quantity::InternalEnergy)
        x = vapour ? VapourInternalEnergy(p, t, v) : LiquidInternalEnergy(p, t, v);
    else if (q == Quantity::Entropy)
        x = vapour ? VapourEntropy(p, t, v) : LiquidEntropy(p, t, v);
    else
        x = vapour ? VapourEnthalpy(p, t, v) : LiquidEnthalpy(p, t, v);
    // From J to kJ, the unit Typed starts from.
    return x * 0.001;
}

// The temperature at which the state at pressure p changes phase: the
// saturation line below the critical pressure, the boundary isochore above.
double PhaseEdgeTemperature(double p)
{
    return p < SaturationPressure(kCriticalTemperatureLimit) ? SaturationTemperature(p) : BoundaryTemperature(p);
}

// A pressure (bar) at a limit or edge; may set the hint temperature.
double PressureLimit(ByteSource& bytes, TextContext& c)
{
    // Drawn for every case though only the last ones use it, so the byte that selects the case is
    // the second one read.
    const double t = bytes.Pick(kTemperatureEdges);
    switch (bytes.Byte() % 12) {
    case 0: return LowestPressure() * 1e-5;
    case 1: return (LowestPressure() - 0.001) * 1e-5;  // the p,t allowance
    case 2: return kCriticalPressureLimit * 1e-5;
    case 3: return 221.11;  // near-critical band
    case 4: return SaturationPressure(kCriticalTemperatureLimit) * 1e-5;
    case 5: return kReducingPressure * 1e-5;
    case 6: return kMaximumPressure * 1e-5;
    case 7: return 0.0;
    case 8:
    case 9: {  // on the saturation line of an edge temperature, or anywhere on it
        // The saturation line ends at the critical limit, so edges above it are cut back to that
        // end. The hint lets a second text land on the same point of the line.
        c.hintTemperature = bytes.Byte() & 1 ? std::min(t, kCriticalTemperatureLimit)
                                             : bytes.Fraction() * kCriticalTemperatureLimit;
        return SaturationPressure(c.hintTemperature) * 1e-5;
    }
    default: {  // on the boundary isochore
        // Spreads the hint evenly from the critical limit to the top of the bracket.
        c.hintTemperature =
            kCriticalTemperatureLimit + bytes.Fraction() * (kBoundaryBracketHigh - kCriticalTemperatureLimit);
        // For half of the draws an edge temperature replaces the even spread, clamped to the same
        // two ends: an edge of 100 °C becomes the critical limit.
        if (bytes.Byte() & 1)
            c.hintTemperature = t < kCriticalTemperatureLimit ? kCriticalTemperatureLimit
                                                              : std::min(t, kBoundaryBracketHigh);
        return BoundaryPressure(c.hintTemperature) * 1e-5;
    }
    }
}

double TemperatureLimit(ByteSource& bytes, const TextContext& c)
{
    // Case 0 follows the pressure in the context, case 1 the temperature a pressure text may have
    // left there. Without a first pressure text both work from the defaults of TextContext.
    switch (bytes.Byte() % 4) {
    case 0: return PhaseEdgeTemperature(c.pressure);
    case 1: return c.hintTemperature;
    default: return bytes.Pick(kTemperatureEdges);
    }
}

double CaloricLimit(ByteSource& bytes, const TextContext& c)
{
    const double p = c.pressure;
    // Drawn before the case is chosen. With the pressure and hint of one saturation point, the two
    // values of this flag give the two ends of the two-phase span in case 3.
    const bool vapour = bytes.Byte() & 1;
    switch (bytes.Byte() % 5) {
    case 0: return Caloric(c.quantity, false, p, 0.0);                 // lowest accepted
    case 1: return Caloric(c.quantity, true, p, kMaximumTemperature);  // highest accepted
    case 2: return Caloric(c.quantity, vapour, p, PhaseEdgeTemperature(p));
    case 3: return Caloric(c.quantity, vapour, p, c.hintTemperature);
    default: return Caloric(c.quantity, vapour, p, bytes.Pick(kTemperatureEdges));
    }
}

double Limit(ByteSource& bytes, TextContext& c)
{
    switch (c.quantity) {
    case Quantity::Pressure: return PressureLimit(bytes, c);
    case Quantity::Temperature: return TemperatureLimit(bytes, c);
    default: return CaloricLimit(bytes, c);
    }
}

// Anywhere in the range of the quantity, a little beyond it on both ends.
double InRange(ByteSource& bytes, const TextContext& c)
{
    // Stretches [0, 1) to [-0.02, 1.02), so about 2% of the span lies outside at each end.
    const double f = bytes.Fraction() * 1.04 - 0.02;
    switch (c.quantity) {
    // Interpolates on a logarithmic scale: f = 0 gives the lowest pressure, f = 1 the highest, and
    // every decade between gets an equal share. A linear scale would hardly reach the low
    // pressures.
    case Quantity::Pressure: return LowestPressure() * 1e-5 * std::pow(kMaximumPressure / LowestPressure(), f);
    case Quantity::Temperature: return f * kMaximumTemperature;
    default: {
        // The ends depend on the pressure in the context, so they are worked out anew for each
        // text.
        const double low = Caloric(c.quantity, false, c.pressure, 0.0);
        const double high = Caloric(c.quantity, true, c.pressure, kMaximumTemperature);
        return low + f * (high - low);
    }
    }
}

// ---- Texts that are not plain numbers ----

constexpr std::string_view kSpellings[] = {"nan",
                                           "NaN",
                                           "-nan",
                                           "NAN",
                                           "nan(123)",
                                           "inf",
                                           "-inf",
                                           "+INF",
                                           "infinity",
                                           "Infinity",
                                           "-Infinity",
                                           "0x1p3",
                                           "0X10",
                                           "1e",
                                           "1e+",
                                           "1e-",
                                           "1d",
                                           ".e1",
                                           ".",
                                           "-",
                                           "+",
                                           "+-1",
                                           "--1",
                                           "-+1",
                                           "e",
                                           "E5",
                                           "D",
                                           "1..2",
                                           "1.2.3",
                                           "1e5e",
                                           "1e5E",
                                           "1e+-5",
                                           "5-",
                                           "3.e+2",
                                           "+.5",
                                           "1D5",
                                           "1e5.5",
                                           "-.",
                                           "-.e-",
                                           " 10",
                                           "10 ",
                                           "\t221.15",
                                           "1,5",
                                           "221,15",
                                           "١٠",
                                           "１０",
                                           "10\xff",
                                           "\xd0\xb1",
                                           std::string_view("1\0"
                                                            "2",
                                                            3),
                                           "00000000000000000000",
                                           "-0",
                                           "-0.0e-0",
                                           "0e999999999999",
                                           "0.0d-999999999999",
                                           "1e-0",
                                           "9"
                                           "99999999999999999999"};

std::string OddText(ByteSource& bytes)
{
    const std::string_view s = bytes.Pick(kSpellings);
    // Copied by length because one spelling has a NUL in the middle; a copy from the bare pointer
    // would stop after its "1".
    return std::string(s.data(), s.size());
}

// Mantissa, exponent letter, sign and an exponent far beyond a double.
std::string HugeExponent(ByteSource& bytes)
{
    // The zero mantissas stay zero whatever the exponent, while the 30-digit one moves the point
    // at which a given exponent overflows.
    constexpr std::string_view kMantissas[] = {"1",  "9.99", "0",      "0.0",    "-1",
                                               "+5", ".5",   "-.0001", "2.2115", "123456789012345678901234567890"};
    // 1e308 still fits a double and 1e309 does not; 1e-324 is below half the smallest subnormal.
    // The longer ones overflow 32-bit and 64-bit counters, and the last is a plain 2 behind many
    // zeros.
    constexpr std::string_view kExponents[] = {"308",
                                               "309",
                                               "324",
                                               "325",
                                               "400",
                                               "9999",
                                               "2147483647",
                                               "2147483648",
                                               "4294967296",
                                               "9223372036854775808",
                                               "99999999999999999999999999",
                                               "0",
                                               "000000000000000000000002"};
    constexpr std::string_view kLetters[] = {"e", "E", "d", "D"};
    constexpr std::string_view kSigns[] = {"", "+", "-"};
    std::string text(bytes.Pick(kMantissas));
    text += bytes.Pick(kLetters);
    text += bytes.Pick(kSigns);
    text += bytes.Pick(kExponents);
    return text;
}

// Hundreds of digits: a huge integer, a tiny fraction, or a long mantissa
// that an exponent brings back into the range.
std::string LongDigits(ByteSource& bytes)
{
    // Even, from 100 to 610. In case 0 the number is 10^n, which a double holds up to n = 308.
    const int n = 100 + 2 * bytes.Byte();
    const std::string zeros(n, '0');
    switch (bytes.Byte() % 4) {
    case 0: return std::string("1").append(zeros);
    case 1: return std::string("0.").append(zeros).append("1");
    // The value is 10 for every n: with n = 400, a 1 and 400 zeros times 10^-399. The digits alone
    // would already overflow.
    case 2: return std::string("1").append(zeros).append("e-").append(std::to_string(n - 1));
    // The value is 221.15 for every n: 22115 * 10^-(n+5) * 10^(n+3) = 22115 * 10^-2.
    default: return std::string("0.").append(zeros).append("22115e").append(std::to_string(n + 3));
    }
}

// Characters of the argument edits, mixed with others.
std::string Typing(ByteSource& bytes)
{
    constexpr char kAllowed[] = "0123456789.+-eEdD";
    constexpr char kOthers[] = {' ', ',', 'x', 'n', 'a', 'i', 'f', '\t', '\0', '\xd0', '\xb0', '\xff', '/', '*'};
    const int n = bytes.Byte() % 24;
    std::string text;
    for (int i = 0; i < n; ++i) {
        const std::uint8_t b = bytes.Byte();
        // 224 of 256 byte values, seven in eight, give an allowed character. The modulus is 17,
        // not sizeof, to leave out the terminator of the string literal; kOthers has none, and its
        // '\0' is a real entry.
        text += b < 224 ? kAllowed[b % 17] : kOthers[b % sizeof kOthers];
    }
    return text;
}

}  // namespace

std::string ArgumentText(ByteSource& bytes, TextContext& context)
{
    std::string text;
    // Of 16 draws, one gives an empty text, six a limit (one of these with stray characters added)
    // and four a value in the range. An exhausted source reads 0 and so gives the empty text.
    switch (bytes.Byte() % 16) {
    case 0: break;
    case 1:
    case 2: text = Typing(bytes); break;
    case 3: text = OddText(bytes); break;
    case 4: text = HugeExponent(bytes); break;
    case 5: text = LongDigits(bytes); break;
    case 6: text = Spelled(Perturbed(Typed(context, Limit(bytes, context)), bytes), bytes) + Typing(bytes); break;
    case 7:
    case 8:
    case 9:
    case 10:
    case 11: text = Spelled(Perturbed(Typed(context, Limit(bytes, context)), bytes), bytes); break;
    default: text = Spelled(Typed(context, InRange(bytes, context)), bytes); break;
    }
    return text;
}
