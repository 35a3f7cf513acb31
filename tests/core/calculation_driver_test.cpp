// The calculation driver: argument check, phase, evaluation into the record.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calculation/PropertiesCalc.h"
#include "fast/FastEvaluation.h"
#include "equations/SaturationLine.h"
#include "equations/SideFunctions.h"

namespace {

// A type of its own, so that a plain unit number cannot be passed to InMode where the mode
// belongs.
struct Mode {
    int code;
};
// Mind the case of the last letter: kPs takes a pressure alone and means the saturation line,
// while kPS takes a pressure and an entropy.
constexpr Mode kPs{ModePs};
constexpr Mode kTs{ModeTs};
constexpr Mode kPT{ModePT};
constexpr Mode kPH{ModePH};
constexpr Mode kPU{ModePU};
constexpr Mode kPS{ModePS};

// A calculation object in a mode, as the mode button and the unit combo boxes leave it.
CPropertiesCalc InMode(Mode mode, int argumentUnits = 0, int resultUnits = 0)
{
    CPropertiesCalc calc{FastEvaluation()};
    calc.SelectMode(mode.code);
    // The unit numbers are 0 for SI, 1 for British and 2 for technical units. Arguments and
    // results have separate settings, so a test can vary one and hold the other at SI.
    calc.m_argumentUnits = argumentUnits;
    calc.m_resultUnits = resultUnits;
    return calc;
}

// The Calculate command: Pending unless on the saturation line, then compute.
bool Compute(CPropertiesCalc& calc, const std::string& first, const std::string& second)
{
    // On a second call the object still holds the phase found by the first, so it is reset here.
    // SaturationLine is left alone because in the ps and ts modes it is the starting condition,
    // not a finding.
    if (calc.m_phase != SaturationLine)
        calc.m_phase = Pending;
    return calc.CheckAndCalculate(first, second, true);
}

std::string Text(double h)  // a number text the filter would pass
{
    char buffer[64];
    // Seventeen significant digits let a double survive the trip through text unchanged. The
    // enthalpy limit test needs this, since it types the limit itself and expects it to be
    // accepted.
    std::snprintf(buffer, sizeof buffer, "%.17g", h);
    return buffer;
}

// Takes pascals and degrees Celsius. The volume is solved first because the enthalpy function
// needs it; the factor 0.001 gives the scale in which enthalpies are typed and shown in SI, such
// as 2000.
double LiquidEnthalpyKilo(double p, double t) { return LiquidEnthalpy(p, t, LiquidVolume(p, t)) * 0.001; }
double VapourEnthalpyKilo(double p, double t) { return VapourEnthalpy(p, t, VapourVolume(p, t)) * 0.001; }

TEST(CalculationDriver, StartsBlankAndRefusesWithoutAMode)
{
    CPropertiesCalc calc{FastEvaluation()};
    EXPECT_EQ(calc.m_phase, NoPhase);
    EXPECT_EQ(calc.m_argumentKind, PressureOnly);
    EXPECT_EQ(calc.m_argumentsValid, 0);
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < kShownRows; ++i) {
            EXPECT_EQ(calc.m_shown[c][i], SentinelBlank);
            EXPECT_EQ(calc.m_leadingZeros[c][i], kNoExponent);
        }
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(calc.m_summary[k], SentinelBlank);
    // The same two texts are accepted in p,t mode, so the refusal comes from the unselected mode
    // and not from the values.
    EXPECT_FALSE(calc.CheckAndCalculate("10", "100", true));
    EXPECT_EQ(calc.m_shown[0][RowPressure], SentinelBlank);
}

struct LimitCase {
    const char* name;
    Mode mode;
    const char* first;
    const char* second;
    bool accepted;
    // Last and with a default, so that the rows in SI can leave it out.
    int argumentUnits = 0;
};

TEST(CalculationDriver, AppliesTheLimitsOfEveryMode)
{
    // Many rows stand in pairs on either side of a limit, as 221.15 and 221.1501 bar do. The other
    // units are judged after conversion: 3210 psi · 0.0689476 is about 221.32 bar, 1500 °F is
    // about 815.6 °C, and 1020 kgf/cm2 / 1.01972 is about 1000.3 bar, each just too high.
    const LimitCase cases[] = {
        {"ps at 1 bar", kPs, "1", "", true},
        {"ps at the critical pressure", kPs, "221.15", "", true},
        {"ps above the critical pressure", kPs, "221.1501", "", false},
        {"ps below the saturation pressure at 0 °C", kPs, "0.0061", "", false},
        {"ps empty", kPs, "", "", false},
        {"ps unreadable reads as 0", kPs, "abc", "", false},
        {"ts at 0 °C", kTs, "0", "", true},
        {"ts at 374.1189 °C", kTs, "374.1189", "", true},
        {"ts above 374.1189 °C", kTs, "374.119", "", false},
        {"ts below 0 °C", kTs, "-0.001", "", false},
        {"p,t at 800 °C", kPT, "10", "800", true},
        {"p,t above 800 °C", kPT, "10", "800.0001", false},
        {"p,t below 0 °C", kPT, "10", "-1", false},
        {"p,t at 1000 bar", kPT, "1000", "20", true},
        {"p,t above 1000 bar", kPT, "1000.0001", "20", false},
        {"p,t second text empty", kPT, "10", "", false},
        {"p,t exponent letter D", kPT, "1D1", "1E2", true},
        {"p,h two-phase", kPH, "10", "2000", true},
        {"p,h above the vapour at 800 °C", kPH, "10", "5000", false},
        {"p,u below the liquid at 0 °C", kPU, "10", "-1", false},
        {"p,s inside", kPS, "10", "6", true},
        {"p,s above the vapour at 800 °C", kPS, "10", "9", false},
        {"British: 3210 psi is above the critical pressure", kPs, "3210", "", false, 1},
        {"British: 212 °F at 14.5 psi", kPT, "14.5", "212", true, 1},
        {"British: 1500 °F is above 800 °C", kPT, "14.5", "1500", false, 1},
        {"technical: 1000 kgf/cm2 is below 1000 bar", kPT, "1000", "20", true, 2},
        {"technical: 1020 kgf/cm2 is above 1000 bar", kPT, "1020", "20", false, 2},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        CPropertiesCalc calc = InMode(c.mode, c.argumentUnits);
        // With false as the last argument, only the verdict on the arguments is looked at.
        EXPECT_EQ(calc.CheckAndCalculate(c.first, c.second, false), c.accepted);
    }
}

TEST(CalculationDriver, EnthalpyLimitIsTheLiquidAtZeroDegrees)
{
    const double p = 1e6;
    const double lowest = LiquidEnthalpyKilo(p, 0.0);
    CPropertiesCalc calc = InMode(kPH);
    // The limit itself counts as inside, so the driver's lower bound must agree with the side
    // functions used here to the last digit of the typed text.
    EXPECT_TRUE(calc.CheckAndCalculate("10", Text(lowest), false));
    // One representable step down could vanish in the conversion of the argument; the further 1e-9
    // keeps the value clearly below the limit.
    EXPECT_FALSE(calc.CheckAndCalculate("10", Text(std::nextafter(lowest, -1.0) - 1e-9), false));
    const double highest = VapourEnthalpyKilo(p, 800.0);
    EXPECT_TRUE(calc.CheckAndCalculate("10", Text(highest), false));
    EXPECT_FALSE(calc.CheckAndCalculate("10", Text(highest + 1e-6), false));
}

TEST(CalculationDriver, RejectedComputationKeepsThePreviousResults)
{
    CPropertiesCalc calc = InMode(kPT);
    ASSERT_TRUE(Compute(calc, "10", "100"));
    // Held by value, since the second computation works on the same object and a reference would
    // compare the column with itself.
    const StateProperties before = calc.m_shown[0];
    // 900 °C is above the 800 °C limit. The phase is not compared afterwards, because Compute
    // resets it to Pending before the arguments are checked.
    EXPECT_FALSE(Compute(calc, "10", "900"));
    EXPECT_EQ(calc.m_shown[0], before);
}

struct RegionCase {
    const char* name;
    Mode mode;
    const char* first;
    const char* second;
    int phase;
    int region;
    double summaryX;   // NAN: a number, checked elsewhere
    bool waterColumn;  // which columns were computed
    bool steamColumn;
};

TEST(CalculationDriver, FindsThePhaseAndRegionOfEveryKindOfState)
{
    // Phase and region are separate answers: 300 bar at 300 °C has the phase Water but the region
    // Supercritical, and its results go to the steam column. On the saturation line and in the
    // two-phase region both columns are filled.
    const RegionCase cases[] = {
        {"ps", kPs, "10", "", SaturationLine, RegionSaturationLine, SentinelSaturation, true, true},
        {"ts", kTs, "100", "", SaturationLine, RegionSaturationLine, SentinelSaturation, true, true},
        {"ts just below 374.1189 °C is above the critical pressure", kTs, "374.1185", "", SaturationLine, Supercritical,
         SentinelSupercritical, true, true},
        {"p,t water", kPT, "10", "100", Water, RegionWater, NAN, true, false},
        {"p,t steam", kPT, "10", "300", Steam, RegionSteam, NAN, false, true},
        {"p,t liquid-like supercritical", kPT, "300", "300", Water, Supercritical, SentinelSupercritical, false, true},
        {"p,t supercritical", kPT, "300", "400", Steam, Supercritical, SentinelSupercritical, false, true},
        {"p,t spline", kPT, "100", "575", Steam, RegionSteam, NAN, false, true},
        {"p,t near-critical", kPT, "219", "373", Water, RegionWater, NAN, true, false},
        {"p,t below the saturation line near the critical point", kPT, "100", "372", Steam, RegionSteam, NAN, false,
         true},
        {"p,h two-phase", kPH, "10", "2000", TwoPhase, RegionTwoPhase, NAN, true, true},
        {"p,h steam", kPH, "10", "3000", Steam, RegionSteam, NAN, false, true},
        {"p,u water", kPU, "10", "300", Water, RegionWater, NAN, true, false},
        {"p,s water", kPS, "10", "1", Water, RegionWater, NAN, true, false},
        {"p,s steam", kPS, "10", "7", Steam, RegionSteam, NAN, false, true},
    };
    for (const RegionCase& c : cases) {
        SCOPED_TRACE(c.name);
        CPropertiesCalc calc = InMode(c.mode);
        ASSERT_TRUE(Compute(calc, c.first, c.second));
        EXPECT_EQ(calc.m_phase, c.phase);
        EXPECT_EQ(calc.m_displayRegion, c.region);
        // NaN is unequal even to itself, so the marker has to be asked for with isnan; a
        // comparison with NAN would never match.
        if (!std::isnan(c.summaryX)) {
            EXPECT_EQ(calc.m_summary[0], c.summaryX);
        }
        // The enthalpy cell stands for its whole column, as it is filled in every computed state,
        // even near the critical point where other cells go blank.
        EXPECT_EQ(calc.m_shown[0][RowEnthalpy] != SentinelBlank, c.waterColumn);
        EXPECT_EQ(calc.m_shown[1][RowEnthalpy] != SentinelBlank, c.steamColumn);
        // The rows from kShownRows up to kRowCount must still be zero after a computation, in the
        // shown columns and in both side arrays.
        for (int column = 0; column < 2; ++column)
            for (int row = kShownRows; row < kRowCount; ++row) {
                EXPECT_EQ(calc.m_shown[column][row], 0.0);
                EXPECT_EQ(calc.m_waterSide[row], 0.0);
                EXPECT_EQ(calc.m_steamSide[row], 0.0);
            }
    }
}

TEST(CalculationDriver, WetSteamShowsDrynessAndLatentHeat)
{
    CPropertiesCalc calc = InMode(kPH);
    ASSERT_TRUE(Compute(calc, "10", "2000"));
    // The typed 10 is in bar, the equations take pascals.
    const double p = 1e6;
    const double ts = SaturationTemperature(p);
    const double hLiquid = LiquidEnthalpyKilo(p, ts);
    const double hVapour = VapourEnthalpyKilo(p, ts);
    // The dryness is the lever rule: the distance of the typed enthalpy from the liquid's, divided
    // by the latent heat. The summary holds dryness, pressure, temperature and latent heat, in
    // that order.
    EXPECT_NEAR(calc.m_summary[0], (2000.0 - hLiquid) / (hVapour - hLiquid), 1e-12);
    EXPECT_NEAR(calc.m_summary[3], hVapour - hLiquid, 1e-9);
    EXPECT_EQ(calc.m_summary[2], ts);
    EXPECT_NEAR(calc.m_shown[0][RowEnthalpy], hLiquid, 1e-9);
    EXPECT_NEAR(calc.m_shown[1][RowEnthalpy], hVapour, 1e-9);
}

TEST(CalculationDriver, SaturatedSteamEnthalpyEndsAsSteam)
{
    const double p = 1e6;
    const double hVapour = VapourEnthalpyKilo(p, SaturationTemperature(p));
    CPropertiesCalc calc = InMode(kPH);
    // The upper end of the two-phase range belongs to steam: with the dryness at 1 the phase is
    // Steam, the water column stays blank and no latent heat is shown, although the state lies on
    // the saturation line.
    ASSERT_TRUE(Compute(calc, "10", Text(hVapour)));
    EXPECT_EQ(calc.m_phase, Steam);
    EXPECT_EQ(calc.m_displayRegion, RegionSteam);
    EXPECT_EQ(calc.m_shown[0][RowEnthalpy], SentinelBlank);
    EXPECT_NEAR(calc.m_summary[0], 1.0, 1e-9);
    EXPECT_EQ(calc.m_summary[3], SentinelBlank);
}

TEST(CalculationDriver, SubcooledWaterHasNegativeRelativeEnthalpy)
{
    CPropertiesCalc calc = InMode(kPT);
    ASSERT_TRUE(Compute(calc, "10", "100"));
    // The same quotient as the dryness of wet steam, carried on outside 0 to 1: water below its
    // boiling point has less enthalpy than the saturated liquid, so the numerator is negative.
    EXPECT_LT(calc.m_summary[0], 0.0);
    EXPECT_EQ(calc.FormatSignificant(calc.m_summary[0], false)[0], '-');
    // Single phase: no latent heat, no steam column.
    EXPECT_EQ(calc.m_summary[3], SentinelBlank);
    EXPECT_EQ(calc.m_shown[0][RowLatentHeat], SentinelBlank);
    EXPECT_EQ(calc.m_shown[1][RowEnthalpy], SentinelBlank);
}

TEST(CalculationDriver, CriticalPressureShowsTheCriticalPoint)
{
    CPropertiesCalc calc = InMode(kPs);
    ASSERT_TRUE(Compute(calc, "221.15", ""));
    const double critical[5] = {2095.2, 317.7629488401652, 0.0031471234263174, 2025.604095, 4.4237};
    for (int column = 0; column < 2; ++column) {
        SCOPED_TRACE(column);
        // Relies on the four rows after RowEnthalpy following it in the order of this array; a
        // change in the row order breaks the comparison.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(calc.m_shown[column][RowEnthalpy + i], critical[i]);
        for (int row = RowCv; row <= RowExpansion; ++row)
            EXPECT_EQ(calc.m_shown[column][row], SentinelBlank);
    }
    // Zero and not blank: at the critical point liquid and vapour are the same, so the latent heat
    // is a true value of 0.
    EXPECT_EQ(calc.m_summary[3], 0.0);
    EXPECT_EQ(calc.m_summary[0], SentinelSaturation);
    EXPECT_EQ(calc.m_displayRegion, RegionSaturationLine);
}

TEST(CalculationDriver, NearCriticalBandBlanksUncertainProperties)
{
    // Just above the band's start, below the states whose vapour root the
    // steam equation's search does not find (vapour_root_test.cpp).
    CPropertiesCalc calc = InMode(kPs);
    ASSERT_TRUE(Compute(calc, "221.1105", ""));
    for (int row : {RowCp, RowPrandtl, RowSurfaceTension})
        EXPECT_EQ(calc.m_shown[0][row], SentinelBlank) << row;
    // The counterpart of the blank rows: blanking must stay selective, and the water column keeps
    // conductivity and expansion, which the steam column loses.
    for (int row : {RowCv, RowConductivity, RowKinViscosity, RowSoundSpeed, RowExpansion})
        EXPECT_NE(calc.m_shown[0][row], SentinelBlank) << row;
    for (int row : {RowCp, RowConductivity, RowPrandtl, RowSurfaceTension, RowExpansion})
        EXPECT_EQ(calc.m_shown[1][row], SentinelBlank) << row;
    for (int row : {RowCv, RowKinViscosity, RowSoundSpeed})
        EXPECT_NE(calc.m_shown[1][row], SentinelBlank) << row;
}

TEST(CalculationDriver, NearCriticalBandBlanksEverySaturatedState)
{
    // Wet steam just below the critical pressure, reached by p,s, and steam
    // typed by p,t just below the saturation pressure there: the steam
    // equation has no sound vapour root here and would show a negative heat
    // capacity and expansion coefficient.
    CPropertiesCalc wet = InMode(kPS);
    ASSERT_TRUE(Compute(wet, "221.1105", "4.42"));
    // Stops here if the state is not wet steam, because the blank cells below would then say
    // nothing about the two-phase path.
    ASSERT_EQ(wet.m_phase, TwoPhase);
    for (int row : {RowCp, RowPrandtl, RowSurfaceTension})
        EXPECT_EQ(wet.m_shown[0][row], SentinelBlank) << row;
    CPropertiesCalc belowLine = InMode(kPT);  // below ps(374.115 °C) = 221.1417 bar
    ASSERT_TRUE(Compute(belowLine, "221.1105", "374.115"));
    ASSERT_EQ(belowLine.m_phase, Steam);
    EXPECT_DOUBLE_EQ(belowLine.m_summary[1], 221.1105);
    // Only the steam column is common to both objects; the water column was checked for the wet
    // state alone, as steam below the line has none.
    for (const CPropertiesCalc* calc : {&wet, &belowLine}) {
        for (int row : {RowCp, RowConductivity, RowPrandtl, RowSurfaceTension, RowExpansion})
            EXPECT_EQ(calc->m_shown[1][row], SentinelBlank) << row;
        // Shows that the column was computed, so the blanks above are chosen cells and not an
        // empty column.
        EXPECT_NE(calc->m_shown[1][RowEnthalpy], SentinelBlank);
    }
}

TEST(CalculationDriver, SurfaceTensionOnlyInTheWaterColumn)
{
    CPropertiesCalc calc = InMode(kTs);
    ASSERT_TRUE(Compute(calc, "100", ""));
    EXPECT_GT(calc.m_shown[0][RowSurfaceTension], 0.0);
    EXPECT_EQ(calc.m_shown[1][RowSurfaceTension], SentinelBlank);
    EXPECT_EQ(calc.m_shown[0][RowLatentHeat], SentinelBlank);  // R is shown once, in the summary
    EXPECT_GT(calc.m_summary[3], 2000.0);
}

TEST(CalculationDriver, ConvertsResultsIntoEveryUnitSystem)
{
    struct Factors {
        const char* name;
        int units;
    };
    // Each result system against SI: shown = SI · factor (temperature with its offset).
    for (const Mode mode : {kPT, kPH}) {
        CPropertiesCalc si = InMode(mode);
        // Between them the two arguments reach both columns: 300 °C gives steam alone, and 2000
        // kJ/kg gives a two-phase state that fills water and steam.
        const char* second = mode.code == ModePT ? "300" : "2000";
        ASSERT_TRUE(Compute(si, "10", second));
        for (const Factors f : {Factors{"British", 1}, Factors{"technical", 2}}) {
            SCOPED_TRACE(f.name);
            CPropertiesCalc other = InMode(mode, 0, f.units);
            ASSERT_TRUE(Compute(other, "10", second));
            for (int c = 0; c < 2; ++c)
                for (int row = 0; row < kShownRows; ++row) {
                    const double value = si.m_shown[c][row];
                    // The blank marker is itself a number, so it has to pass through unconverted;
                    // scaled, it would no longer be recognised as blank.
                    if (value == SentinelBlank) {
                        EXPECT_EQ(other.m_shown[c][row], SentinelBlank);
                        continue;
                    }
                    // The factor comes from the object's own table, so this loop proves that each
                    // row gets its factor, not that the factor is right. The literal values after
                    // the loops check pressure and temperature independently.
                    double expected = value * other.m_resultFactors[f.units][row];
                    if (f.units == 1 && row == RowTemperature)
                        expected += 32.0;
                    EXPECT_DOUBLE_EQ(other.m_shown[c][row], expected) << "row " << row;
                }
            EXPECT_EQ(other.m_summary[0], si.m_summary[0]);  // X is never scaled
        }
    }
    CPropertiesCalc technical = InMode(kTs, 0, 2);
    ASSERT_TRUE(Compute(technical, "100", ""));
    EXPECT_NEAR(technical.m_summary[1], 1.013245 * 1.01972, 1e-5);
    CPropertiesCalc british = InMode(kTs, 0, 1);
    ASSERT_TRUE(Compute(british, "100", ""));
    EXPECT_NEAR(british.m_summary[2], 212.0, 1e-12);
}

TEST(CalculationDriver, ReadsArgumentsInEveryUnitSystem)
{
    // The same state typed in the three systems gives the same SI results.
    struct Typed {
        const char* name;
        int units;
        std::string pressure;
        std::string temperature;
    };
    // All three rows name 10 bar and 250 °C: (482 - 32) / 1.8 = 250, and 10 / 0.0689476 is about
    // 145.04 psi. Only the argument units differ; the results stay in SI.
    const Typed typed[] = {
        {"SI", 0, "10", "250"},
        {"British", 1, Text(10 / 0.0689476), "482"},
        {"technical", 2, Text(10 * 1.01972), "250"},
    };
    CPropertiesCalc reference = InMode(kPT);
    ASSERT_TRUE(Compute(reference, "10", "250"));
    for (const Typed& t : typed) {
        SCOPED_TRACE(t.name);
        CPropertiesCalc calc = InMode(kPT, t.units);
        ASSERT_TRUE(Compute(calc, t.pressure, t.temperature));
        EXPECT_NEAR(calc.m_summary[1], 10.0, 1e-12);
        EXPECT_NEAR(calc.m_summary[2], 250.0, 1e-12);
        EXPECT_NEAR(calc.m_shown[1][RowEnthalpy], reference.m_shown[1][RowEnthalpy], 1e-9);
    }
}

struct ClassifyCase {
    const char* name;
    // In pascals, unlike the typed pressures in bar: ClassifyPT is called directly, without text
    // reading or unit conversion.
    double p;
    double t;
    int phase;
};

TEST(ClassifyPT, PlacesStatesAgainstTheSaturationLineAndTheBoundary)
{
    // The comparison with the saturation line is exact: the pressure itself gives TwoPhase, and
    // the next double below it already Steam. Above the critical temperature a boundary takes
    // over, which at 400 °C lies between 300 and 400 bar; at 550 °C even 1000 bar counts as steam.
    const ClassifyCase cases[] = {
        {"above the saturation pressure at 372 °C", 22500000.0, 372.0, Water},
        {"below the saturation pressure near the critical point", 10000000.0, 372.0, Steam},
        {"just below the saturation pressure near the critical point", std::nextafter(SaturationPressure(374.0), 0.0),
         374.0, Steam},
        {"exactly on the saturation line near the critical point", SaturationPressure(372.0), 372.0, TwoPhase},
        {"below the boundary above the critical temperature", 30000000.0, 400.0, Steam},
        {"above the boundary above the critical temperature", 40000000.0, 400.0, Water},
        {"water at 1 bar", 100000.0, 50.0, Water},
        {"steam at 0.1 bar", 10000.0, 100.0, Steam},
        {"hot steam at any pressure", 100000000.0, 550.0, Steam},
        {"exactly on the saturation line", SaturationPressure(100.0), 100.0, TwoPhase},
        {"between the saturation line and the critical pressure", 22000000.0, 373.0, Water},
        {"above the critical pressure, below the boundary", 22200000.0, 374.1189, Steam},
        {"above the critical pressure and the boundary", 22500000.0, 374.1189, Water},
    };
    CPropertiesCalc calc{FastEvaluation()};
    for (const ClassifyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset for each row to a value that no row expects, so a call that leaves the output
        // unwritten fails instead of passing on the previous row's phase.
        int phase = NoPhase;
        calc.ClassifyPT(c.p, c.t, &phase);
        EXPECT_EQ(phase, c.phase);
    }
}

}  // namespace
