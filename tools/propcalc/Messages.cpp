#include "tools/propcalc/Messages.h"

#include <charconv>
#include <cmath>

#include "calculation/StatePhysics.h"
#include "units/ArgumentText.h"
#include "units/PropertyNames.h"

namespace {

std::string_view ArgumentName(const ModeInfo& mode, int argument)
{
    return argument == 1 ? mode.firstName : mode.secondName;
}

int ArgumentRow(const ModeInfo& mode, int argument) { return argument == 1 ? mode.firstRow : mode.secondRow; }

// An internal argument value of a row in the argument units: "1000", "705.41402".
std::string InUnits(double internal, int row, UnitSystem units)
{
    return MessageNumber(ResultFromInternal(units, row, internal));
}

int EntryOfRow(int row)
{
    switch (row) {
    case RowPressure: return ArgPressure;
    case RowTemperature: return ArgTemperature;
    case RowEnthalpy: return ArgEnthalpy;
    case RowInternalEnergy: return ArgInternalEnergy;
    default: return ArgEntropy;
    }
}

// A limit in the argument units, its ninth digit rounded inward when needed,
// so that the number of the message typed back lies within the range: 1000 bar
// in lbf/in² is 14503.768 (14503.7681 would be refused).
std::string LimitInUnits(double internal, int row, UnitSystem units, bool lowerLimit)
{
    const double shown = ResultFromInternal(units, row, internal);
    std::string text = MessageNumber(shown);
    const double back = ReadArgumentNumber(text);
    const double backInternal = ArgumentToInternal(units, EntryOfRow(row), back);
    if (lowerLimit ? backInternal >= internal : backInternal <= internal)
        return text;
    const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(back))) - 8);
    return MessageNumber(lowerLimit ? back + unit : back - unit);
}

// A temperature of the limits (0 or 800 °C) in the argument units: "32 °F".
std::string Temperature(double celsius, UnitSystem units)
{
    return InUnits(celsius, RowTemperature, units) + " " + PropertyUnit(RowTemperature, units, NameLanguage::English);
}

std::string WithUnit(std::string_view number, const ModeInfo& mode, int argument, UnitSystem units)
{
    return std::string(number) + " " + ArgumentUnit(mode, argument, units);
}

std::string MissingMessage(const ModeInfo& mode, int argument, UnitSystem units)
{
    const char* which = mode.argumentCount == 1 ? "an argument"
                        : argument == 1         ? "a first argument"
                                                : "a second argument";
    return std::string(mode.label) + " needs " + which + ": the " + std::string(ArgumentName(mode, argument)) + " in " +
           ArgumentUnit(mode, argument, units);
}

// What the limit is: "the 1000 bar limit of the p,t mode", "the 374.1189 °C end of the saturation line".
std::string LimitPhrase(const ArgumentCheck& check, const ModeInfo& mode, UnitSystem units, std::string_view first)
{
    const std::string pressure = WithUnit(first, mode, 1, units);
    const bool lower = check.fault == ArgumentFault::Below;
    const std::string limit = WithUnit(LimitInUnits(check.limitValue, ArgumentRow(mode, check.argument), units, lower),
                                       mode, check.argument, units);
    const std::string zero = Temperature(0.0, units);
    switch (check.limit) {
    case ArgumentLimit::SaturationPressureAtZero:
        return "the " + limit + " limit of the " + std::string(mode.label) + " mode, the saturation pressure at " +
               zero;
    case ArgumentLimit::CriticalPressure:
    case ArgumentLimit::CriticalTemperature: return "the " + limit + " end of the saturation line";
    case ArgumentLimit::ZeroCelsius:
        if (mode.code == ModeTs)
            return "the " + limit + " start of the saturation line";
        return "the " + limit + " limit of the " + std::string(mode.label) + " mode";
    case ArgumentLimit::LiquidAtZeroCelsius:
        return limit + ", the " + std::string(mode.secondName) + " of water at " + zero + " and " + pressure +
               ", the lower limit of the " + std::string(mode.label) + " mode";
    case ArgumentLimit::VapourAt800:
        return limit + ", the " + std::string(mode.secondName) + " of steam at " + Temperature(800.0, units) + " and " +
               pressure + ", the upper limit of the " + std::string(mode.label) + " mode";
    default: return "the " + limit + " limit of the " + std::string(mode.label) + " mode";
    }
}

// The whole range of the argument: "the p,t mode takes 0 to 800 °C".
std::string RangePhrase(const ArgumentCheck& check, const ModeInfo& mode, UnitSystem units, std::string_view first)
{
    PlainPhysics physics;
    const double pPa = ArgumentToInternal(units, ArgPressure, ReadArgumentNumber(first)) * 100000.0;
    const ArgumentRange range = RangeOfArgument(physics, mode.code, check.argument, pPa);
    const int row = ArgumentRow(mode, check.argument);
    std::string phrase = "the " + std::string(mode.label) + " mode takes " + LimitInUnits(range.low, row, units, true) +
                         " to " + WithUnit(LimitInUnits(range.high, row, units, false), mode, check.argument, units);
    if (check.limit == ArgumentLimit::LiquidAtZeroCelsius || check.limit == ArgumentLimit::VapourAt800)
        phrase += " at this pressure";
    return phrase;
}

}  // namespace

std::string MessageNumber(double x)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, 9);
    return std::string(buffer, result.ptr);
}

std::string ArgumentUnit(const ModeInfo& mode, int argument, UnitSystem units)
{
    return PropertyUnit(ArgumentRow(mode, argument), units, NameLanguage::English);
}

std::string NumberTextMessage(const ModeInfo& mode, int argument, std::string_view text, NumberTextFault fault)
{
    const std::string subject = "the " + std::string(ArgumentName(mode, argument)) + " '" + PrintableText(text) + "'";
    switch (fault) {
    case NumberTextFault::DecimalComma: {
        std::string pointed(text);
        pointed[pointed.find(',')] = '.';
        return subject + " is not a number: write a decimal point, " + PrintableText(pointed);
    }
    case NumberTextFault::NotFinite: return subject + " is not a finite number";
    default: return subject + " is not a number";
    }
}

std::string LimitMessage(const ArgumentCheck& check, const ModeInfo& mode, UnitSystem units, std::string_view first,
                         std::string_view second)
{
    switch (check.fault) {
    case ArgumentFault::None: return {};
    case ArgumentFault::UnknownMode: return "no input mode is chosen";
    case ArgumentFault::UnknownUnits: return "the argument unit system is none of si, british, technical";
    case ArgumentFault::Missing: return MissingMessage(mode, check.argument, units);
    case ArgumentFault::NotANumber:
        return NumberTextMessage(mode, check.argument, check.argument == 1 ? first : second,
                                 NumberTextFault::NotANumber);
    default: break;
    }
    const std::string_view text = check.argument == 1 ? first : second;
    return "the " + std::string(ArgumentName(mode, check.argument)) + " " +
           WithUnit(text, mode, check.argument, units) +
           (check.fault == ArgumentFault::Below ? " is below " : " is above ") +
           LimitPhrase(check, mode, units, first) + "; " + RangePhrase(check, mode, units, first);
}

std::string CalculateState(CPropertiesCalc& calc, const ModeInfo& mode, std::string_view firstAsGiven,
                           std::string_view secondAsGiven)
{
    const std::string_view first = WithoutBlanks(firstAsGiven);
    const std::string_view second = WithoutBlanks(secondAsGiven);
    const std::string_view texts[2] = {first, second};
    for (int argument = 1; argument <= mode.argumentCount; ++argument) {
        const NumberTextFault fault = CheckNumberText(texts[argument - 1]);
        if (fault != NumberTextFault::None && fault != NumberTextFault::Empty)
            return NumberTextMessage(mode, argument, texts[argument - 1], fault);
    }
    calc.SelectMode(mode.code);
    if (calc.m_phase != SaturationLine)
        calc.m_phase = Pending;
    calc.m_firstArg.assign(first);
    calc.m_secondArg.assign(second);
    if (calc.CheckAndCalculate(calc.m_firstArg, calc.m_secondArg, true))
        return {};
    // Refused: the same check tells why.
    PlainPhysics physics;
    const ArgumentCheck check = CheckArguments(physics, mode.code, calc.m_argumentUnits, first, second);
    if (check.Accepted())
        return "the result unit system is none of si, british, technical";
    return LimitMessage(check, mode, static_cast<UnitSystem>(calc.m_argumentUnits), first, second);
}
