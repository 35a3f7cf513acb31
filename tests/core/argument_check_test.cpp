// The one check of the mode limits: the limit it reports for a refused
// argument is where the driver's acceptance really changes, in every unit
// system, and the plain evaluation (used to word a refusal) refuses what the
// fast one (used to compute) refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "calculation/ArgumentCheck.h"
#include "fast/FastEvaluation.h"
#include "fast/FastPhysics.h"
#include "calculation/PropertiesCalc.h"
#include "calculation/StatePhysics.h"
#include "units/UnitTables.h"

namespace {

struct Mode {
    int code;
    int firstRow;
    int secondRow;
};
constexpr Mode kPs{ModePs, RowPressure, -1};
constexpr Mode kTs{ModeTs, RowTemperature, -1};
constexpr Mode kPT{ModePT, RowPressure, RowTemperature};
constexpr Mode kPH{ModePH, RowPressure, RowEnthalpy};
constexpr Mode kPU{ModePU, RowPressure, RowInternalEnergy};
constexpr Mode kPS{ModePS, RowPressure, RowEntropy};

std::string Text(double x)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g", x);
    return buffer;
}

bool Accepts(Mode mode, int units, const std::string& first, const std::string& second)
{
    CPropertiesCalc calc{FastEvaluation()};
    calc.SelectMode(mode.code);
    calc.m_argumentUnits = units;
    return calc.CheckAndCalculate(first, second, false);
}

struct LimitRow {
    const char* name;
    Mode mode;
    int units;
    const char* first;
    const char* second;
    ArgumentFault fault;
    int argument;
    ArgumentLimit limit;
    double nudge = 1e-9;  // relative step across the limit (absolute at a limit of 0)
};

TEST(ArgumentCheck, ReportedLimitIsWhereTheDriverStopsAccepting)
{
    const LimitRow rows[] = {
        // The p modes let a thousandth of a pascal below the lowest pressure pass.
        {"p,t below the saturation pressure at 0 °C", kPT, UnitSI, "0.001", "20", ArgumentFault::Below, 1,
         ArgumentLimit::SaturationPressureAtZero, 1e-5},
        {"ps below it, British", kPs, UnitBritish, "0.01", "", ArgumentFault::Below, 1,
         ArgumentLimit::SaturationPressureAtZero},
        {"ps above the critical pressure, technical", kPs, UnitTechnical, "300", "", ArgumentFault::Above, 1,
         ArgumentLimit::CriticalPressure},
        {"p,h above 1000 bar, British", kPH, UnitBritish, "20000", "500", ArgumentFault::Above, 1,
         ArgumentLimit::MaximumPressure},
        {"ts below 0 °C, British", kTs, UnitBritish, "20", "", ArgumentFault::Below, 1, ArgumentLimit::ZeroCelsius},
        {"ts above the critical temperature", kTs, UnitSI, "380", "", ArgumentFault::Above, 1,
         ArgumentLimit::CriticalTemperature},
        {"p,t below 0 °C", kPT, UnitTechnical, "10", "-5", ArgumentFault::Below, 2, ArgumentLimit::ZeroCelsius},
        {"p,t above 800 °C, British", kPT, UnitBritish, "100", "1500", ArgumentFault::Above, 2,
         ArgumentLimit::MaximumTemperature},
        {"p,h below water at 0 °C", kPH, UnitSI, "100", "-10", ArgumentFault::Below, 2,
         ArgumentLimit::LiquidAtZeroCelsius},
        {"p,u above steam at 800 °C, technical", kPU, UnitTechnical, "50", "2000", ArgumentFault::Above, 2,
         ArgumentLimit::VapourAt800},
        {"p,s below water at 0 °C, British", kPS, UnitBritish, "5000", "-1", ArgumentFault::Below, 2,
         ArgumentLimit::LiquidAtZeroCelsius},
        {"p,s above steam at 800 °C", kPS, UnitSI, "1", "12", ArgumentFault::Above, 2, ArgumentLimit::VapourAt800},
    };
    for (const LimitRow& row : rows) {
        SCOPED_TRACE(row.name);
        PlainPhysics physics;
        const ArgumentCheck check = CheckArguments(physics, row.mode.code, row.units, row.first, row.second);
        ASSERT_EQ(check.fault, row.fault);
        ASSERT_EQ(check.argument, row.argument);
        ASSERT_EQ(check.limit, row.limit);
        EXPECT_FALSE(Accepts(row.mode, row.units, row.first, row.second));

        const auto units = static_cast<UnitSystem>(row.units);
        const int rowOfArgument = row.argument == 1 ? row.mode.firstRow : row.mode.secondRow;
        const double limit = ResultFromInternal(units, rowOfArgument, check.limitValue);
        const double step = limit == 0.0 ? row.nudge : std::fabs(limit) * row.nudge;
        const double inward = row.fault == ArgumentFault::Below ? step : -step;
        auto acceptsAt = [&](double typed) {
            return row.argument == 1 ? Accepts(row.mode, row.units, Text(typed), row.second)
                                     : Accepts(row.mode, row.units, row.first, Text(typed));
        };
        EXPECT_TRUE(acceptsAt(limit + inward)) << Text(limit);
        EXPECT_FALSE(acceptsAt(limit - inward)) << Text(limit);
        // The value at fault is the argument in internal units.
        const double typed = std::strtod(row.argument == 1 ? row.first : row.second, nullptr);
        EXPECT_DOUBLE_EQ(ResultFromInternal(units, rowOfArgument, check.value), typed);
    }
}

TEST(ArgumentCheck, MissingArgumentsAreFoundBeforeAnyRange)
{
    PlainPhysics physics;
    const ArgumentCheck noFirst = CheckArguments(physics, ModePT, UnitSI, "", "900");
    EXPECT_EQ(noFirst.fault, ArgumentFault::Missing);
    EXPECT_EQ(noFirst.argument, 1);
    const ArgumentCheck noSecond = CheckArguments(physics, ModePH, UnitSI, "2000", "");
    EXPECT_EQ(noSecond.fault, ArgumentFault::Missing);
    EXPECT_EQ(noSecond.argument, 2);
    EXPECT_EQ(CheckArguments(physics, -1, UnitSI, "10", "300").fault, ArgumentFault::UnknownMode);
    EXPECT_EQ(CheckArguments(physics, ModePT, 3, "10", "300").fault, ArgumentFault::UnknownUnits);
}

TEST(ArgumentCheck, OnlyATextThatIsWhollyANumberIsTaken)
{
    struct Row {
        const char* name;
        int mode;
        const char* first;
        const char* second;
        ArgumentFault fault;
        int argument;
    };
    const Row rows[] = {
        {"letters before the pressure", ModePT, "bc300", "300", ArgumentFault::NotANumber, 1},
        {"a decimal comma in the pressure", ModePs, "12,3", "", ArgumentFault::NotANumber, 1},
        {"an exponent without digits in the temperature", ModePT, "10", "3e", ArgumentFault::NotANumber, 2},
        {"a point in the exponent", ModePH, "10", "1e3.5", ArgumentFault::NotANumber, 2},
        {"the pressure is looked at before the temperature", ModePT, "1a", "b", ArgumentFault::NotANumber, 1},
        // The ts mode reads no second text.
        {"ts with a second text that is no number", ModeTs, "100", "abc", ArgumentFault::None, 0},
        {"a D exponent", ModePT, "1D2", "3E2", ArgumentFault::None, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PlainPhysics physics;
        const ArgumentCheck check = CheckArguments(physics, row.mode, UnitSI, row.first, row.second);
        EXPECT_EQ(check.fault, row.fault);
        EXPECT_EQ(check.argument, row.argument);
    }
}

TEST(ArgumentCheck, PlainAndFastEvaluationsRefuseTheSameStates)
{
    const Mode modes[] = {kPs, kTs, kPT, kPH, kPU, kPS};
    const char* firsts[] = {"0.006", "0.0061075", "1", "221.15", "221.2", "374.1189", "999.99", "1000.01"};
    const char* seconds[] = {"-0.1", "0", "0.5", "9", "800", "800.1", "3000", "4200", "5000"};
    for (const Mode& mode : modes)
        for (int units = 0; units < kUnitSystemCount; ++units)
            for (const char* first : firsts)
                for (const char* second : seconds) {
                    SCOPED_TRACE(std::string(first) + " " + second + " in units " + std::to_string(units));
                    PlainPhysics plain;
                    FastPhysics fast;
                    const ArgumentCheck a = CheckArguments(plain, mode.code, units, first, second);
                    const ArgumentCheck b = CheckArguments(fast, mode.code, units, first, second);
                    EXPECT_EQ(a.fault, b.fault);
                    EXPECT_EQ(a.limit, b.limit);
                    EXPECT_EQ(a.Accepted(), Accepts(mode, units, first, second));
                }
}

}  // namespace
