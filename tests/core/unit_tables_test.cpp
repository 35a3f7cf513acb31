/*
 * Compares the unit tables with a second copy and checks the conversions built on them. A factor
 * turns an internal value (bar, °C, kJ, kg) into the shown unit by multiplication, and reading a
 * typed argument undoes this; British temperature also has an offset of 32. The table tests demand
 * exact equality, so a factor such as 1 / 0.0689476 cannot be swapped for a rounded decimal, while
 * the round trips leave room for rounding.
 */
#include "units/UnitTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>

namespace {

// The unit tables written out again system by system (the header has them row
// by row), so that a slip in either copy or a mixed-up index shows.
constexpr double kExpectedArgumentFactors[3][6] = {
    {1.0, 1.0, 1.0, 1.0, 1.0, 1.0},                           // SI
    {1.0, 1 / 0.0689476, 1.8, 0.429923, 0.429923, 0.238846},  // British
    {1.0, 1.01972, 1.0, 0.238846, 0.238846, 0.238846},        // technical
};

// Indexed by system, then by result row. The two label tables below use the same column order, so
// a column moved here must move in all three.
constexpr double kExpectedResultFactors[3][18] = {
    {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0},
    {1.0, 1 / 0.0689476, 1.8, 0.429923, 0.0624278, 16.0185, 0.429923, 0.238846, 0.238846, 0.238846, 0.577789, 38750.0,
     0.671969, 1.0, 3.2804, 0.000475837, 0.5555556, 0.429923},
    {1.0, 1.01972, 1.0, 0.238846, 0.001, 1000.0, 0.238846, 0.238846, 0.238846, 0.238846, 0.859845, 3600.0, 0.101972,
     1.0, 1.0, 0.101972, 1.0, 0.238846},
};

// Column by column these pair with the denominators below: column 3 in SI gives кДж over кг.
constexpr std::string_view kExpectedNumerators[3][18] = {
    {"", "бар", "оС", "кДж", "кг", "м3", "кДж", "кДж", "кДж", "кДж", "Вт", "м2", "Па.сек", "", "м", "н", "1", "кДж"},
    {"", "lbf", "оF", "Btu", "lb", "ft3", "Btu", "Btu", "Btu", "Btu", "Btu", "ft2", "lb", "", "ft", "lbf.ft", "1",
     "Btu"},
    {"", "кГс", "оС", "кКаЛ", "г", "см3", "кКаЛ", "кКаЛ", "кКаЛ", "кКаЛ", "кКаЛ", "м2", "кГс.сек", "", "м", "кГс", "1",
     "кКаЛ"},
};

// An empty text means that the unit has no denominator, as for SI pressure in бар, while British
// pressure has in2 under lbf.
constexpr std::string_view kExpectedDenominators[3][18] = {
    {"", "", "", "кг", "м3", "кг", "кг", "кг.оС", "кг.оС", "кг.оС", "м.оС", "сек", "", "", "сек", "м", "оС", "кг"},
    {"", "in2", "", "lb", "ft3", "lb", "lb", "lb.оF", "lb.оF", "lb.оF", "ft.hr.оF", "hr", "ft.sek", "", "sek", "in2",
     "оF", "lb"},
    {"", "см2", "", "кг", "см3", "г", "кг", "кг.оС", "кг.оС", "кг.оС", "м.ч.оС", "ч", "м2", "", "с", "м", "оС", "кг"},
};

TEST(UnitTables, ComboItemsInSystemOrder)
{
    // The texts are compared character for character, including the leading space of the SI item.
    EXPECT_EQ(kUnitSystemNames[UnitSI], " С");
    EXPECT_EQ(kUnitSystemNames[UnitBritish], "Брит.");
    EXPECT_EQ(kUnitSystemNames[UnitTechnical], "мКгСc");
}

TEST(UnitTables, ArgumentFactorsMatchEntryForEntry)
{
    // Zero-filled first, so an entry that the copy function leaves out fails below: no expected
    // factor is 0.
    double copied[kUnitSystemCount][kArgumentEntryCount] = {};
    CopyArgumentFactors(copied);
    for (int s = 0; s < kUnitSystemCount; ++s) {
        for (int e = 0; e < kArgumentEntryCount; ++e) {
            SCOPED_TRACE(testing::Message() << "system " << s << " entry " << e);
            // The expected table has six columns; the condition keeps the index inside it, and
            // entries from 6 up must hold a neutral 1.0.
            const double expected = e < 6 ? kExpectedArgumentFactors[s][e] : 1.0;
            EXPECT_EQ(kArgumentFactors[s][e], expected);
            EXPECT_EQ(copied[s][e], expected);
        }
    }
}

TEST(UnitTables, ResultFactorsAndLabelsMatchRowForRow)
{
    double copied[kUnitSystemCount][kRowCount] = {};
    CopyResultFactors(copied);
    for (int s = 0; s < kUnitSystemCount; ++s) {
        for (int r = 0; r < kRowCount; ++r) {
            SCOPED_TRACE(testing::Message() << "system " << s << " row " << r);
            // Rows from kShownRows up must have factor 1.0 and empty labels. The expected tables
            // have 18 columns, so kShownRows cannot grow past 18 without widening them.
            const bool shown = r < kShownRows;
            const double factor = shown ? kExpectedResultFactors[s][r] : 1.0;
            EXPECT_EQ(kResultFactors[s][r], factor);
            EXPECT_EQ(copied[s][r], factor);
            // The conditional yields a string_view, so the characters are compared and not
            // addresses.
            EXPECT_EQ(kUnitNumerators[s][r], shown ? kExpectedNumerators[s][r] : "");
            EXPECT_EQ(kUnitDenominators[s][r], shown ? kExpectedDenominators[s][r] : "");
        }
    }
}

// Converting a value into the shown units and reading the same number back as
// a typed argument of the same system gives the internal value again.
TEST(UnitConversion, ArgumentsInvertResultsInEverySystem)
{
    // Arguments and results are numbered separately, so a pair names the same quantity once for
    // each table.
    struct Pair {
        const char* name;
        int entry;
        int row;
        double internal;
    };
    // The cold temperature takes the offset across a change of sign: −17.5 × 1.8 + 32 = 0.5, which
    // must read back as −17.5.
    const Pair pairs[] = {
        {"pressure", ArgPressure, RowPressure, 221.15},
        {"temperature", ArgTemperature, RowTemperature, 374.1189},
        {"cold temperature", ArgTemperature, RowTemperature, -17.5},
        {"enthalpy", ArgEnthalpy, RowEnthalpy, 2095.2},
        {"internal energy", ArgInternalEnergy, RowInternalEnergy, 2025.604095},
        {"entropy", ArgEntropy, RowEntropy, 4.4237},
    };
    constexpr double kRoundTripTolerance = 1e-12;  // relative, two roundings
    for (const Pair& p : pairs) {
        for (int s = 0; s < kUnitSystemCount; ++s) {
            SCOPED_TRACE(testing::Message() << p.name << ", system " << s);
            const auto system = static_cast<UnitSystem>(s);
            const double shown = ResultFromInternal(system, p.row, p.internal);
            // The tolerance follows the size of the value. Without fabs it would be negative for
            // −17.5, and no difference could meet it.
            EXPECT_NEAR(ArgumentToInternal(system, p.entry, shown), p.internal,
                        kRoundTripTolerance * std::fabs(p.internal));
        }
    }
}

TEST(UnitConversion, KnownValues)
{
    struct Case {
        const char* name;
        double got;
        double expected;
        double tolerance;
    };
    // Tolerance 0 demands the exact double. Small tolerances stand where the factor or the offset
    // brings in rounding, as in 100 × 1.8 + 32.
    const Case cases[] = {
        // 14.5 psi is 14.5 × 0.0689476 = 0.99974 bar; "about 1 bar" within 3e-4.
        {"British 14.5 psi in bar", ArgumentToInternal(UnitBritish, ArgPressure, 14.5), 1.0, 3e-4},
        {"British 14.5 psi exactly", ArgumentToInternal(UnitBritish, ArgPressure, 14.5), 14.5 * 0.0689476, 1e-15},
        {"technical 1 bar shown", ResultFromInternal(UnitTechnical, RowPressure, 1.0), 1.01972, 0},
        {"technical 1 N/m surface tension", ResultFromInternal(UnitTechnical, RowSurfaceTension, 1.0), 0.101972, 0},
        {"100 °C shown British", ResultFromInternal(UnitBritish, RowTemperature, 100.0), 212.0, 1e-12},
        {"212 оF typed", ArgumentToInternal(UnitBritish, ArgTemperature, 212.0), 100.0, 1e-12},
        {"32 оF typed is the lower limit 0 °C", ArgumentToInternal(UnitBritish, ArgTemperature, 32.0), 0.0, 0},
        {"0 °C shown British", ResultFromInternal(UnitBritish, RowTemperature, 0.0), 32.0, 0},
        // Quantities per degree take the factor alone.
        {"British entropy", ResultFromInternal(UnitBritish, RowEntropy, 2.0), 2 * 0.238846, 0},
        {"British expansion", ResultFromInternal(UnitBritish, RowExpansion, 1e-3), 1e-3 * 0.5555556, 0},
        {"British entropy typed", ArgumentToInternal(UnitBritish, ArgEntropy, 0.238846), 1.0, 0},
        {"technical temperature has no offset", ResultFromInternal(UnitTechnical, RowTemperature, 100.0), 100.0, 0},
        {"SI pressure unchanged", ArgumentToInternal(UnitSI, ArgPressure, 14.5), 14.5, 0},
        {"X is never scaled", ResultFromInternal(UnitBritish, RowRelEnthalpy, 0.37), 0.37, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.got, c.expected, c.tolerance);
    }
}

TEST(UnitConversion, SentinelsStaySentinelsInEveryRowAndSystem)
{
    // The last value lies 5e-6 beside a sentinel, within the tolerance, and must come back as it
    // is, not snapped to the sentinel. Scaling would show most plainly in the British temperature
    // row, where −1000 would turn into −1768.
    const double sentinels[] = {SentinelBlank, SentinelSaturation, SentinelSupercritical, SentinelSaturation + 5e-6};
    for (double sentinel : sentinels) {
        for (int s = 0; s < kUnitSystemCount; ++s) {
            for (int r = 0; r < kRowCount; ++r) {
                SCOPED_TRACE(testing::Message() << sentinel << ", system " << s << ", row " << r);
                EXPECT_EQ(ResultFromInternal(static_cast<UnitSystem>(s), r, sentinel), sentinel);
            }
        }
    }
    // Just outside the sentinel tolerance a value is an ordinary number.
    EXPECT_TRUE(IsSentinel(-1000.0 + 9e-6));
    // With the check above, this pins the tolerance between 9e-6 and 2e-5.
    EXPECT_FALSE(IsSentinel(-1000.0 + 2e-5));
    // A value that is no sentinel gets no range check either: −1001 is converted like any
    // temperature, to −1769.8.
    EXPECT_EQ(ResultFromInternal(UnitBritish, RowTemperature, -1001.0), -1001.0 * 1.8 + 32);
}

}  // namespace
