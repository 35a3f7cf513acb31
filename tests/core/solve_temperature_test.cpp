// Temperature from pressure and enthalpy, internal energy or entropy.
#include <gtest/gtest.h>

#include <cmath>

#include "calculation/PropertiesCalc.h"
#include "fast/FastEvaluation.h"
#include "equations/SaturationLine.h"
#include "equations/SideFunctions.h"

namespace {

// The reference temperatures are given to six decimals of a degree.
constexpr double kReferenceDigits = 5e-7;
// The bisection stops when two midpoints are 0.0001 °C apart.
constexpr double kBisectionStep = 1e-4;

// Pressure in Pa, target enthalpy in J/kg and expected temperature in °C, so the "10 bar" rows
// hold 1e6.
struct SolveCase {
    const char* name;
    double p;
    double target;
    double temperature;
    int phase;
};

// The tolerance of 5e-7 °C is 200 times finer than the bisection's last step of 1e-4 °C. The
// single-phase rows therefore pin the midpoint where the search stops, not just the root: another
// bracket or stopping rule can fail them while still solving the equation.
TEST(SolveTemperature, ReproducesReferenceEnthalpyStates)
{
    // At 25 MPa and 1500 kJ/kg the liquid equation as written gives 330.393597 °C
    // (a figure of 330.401959 °C sometimes quoted lies 50 J/kg above the target).
    const SolveCase cases[] = {
        {"subcooled water at 10 bar", 1e6, 500000.0, 118.990348, Water},
        {"wet steam at 10 bar", 1e6, 2000000.0, 179.882837, TwoPhase},
        {"superheated steam at 10 bar", 1e6, 3000000.0, 276.149197, Steam},
        {"compressed water at 250 bar", 25e6, 1500000.0, 330.393597, Water},
        {"supercritical steam at 250 bar", 25e6, 2500000.0, 394.508104, Steam},
    };
    CPropertiesCalc calc{FastEvaluation()};
    calc.SelectMode(ModePH);
    for (const SolveCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset for each case, so a phase left over from the row before cannot satisfy the check.
        int phase = NoPhase;
        EXPECT_NEAR(calc.SolveTemperature(c.p, c.target, &phase), c.temperature, kReferenceDigits);
        EXPECT_EQ(phase, c.phase);
    }
}

// A target equal to an end value of the wet range counts as single phase; only one strictly
// between the ends is TwoPhase.
TEST(SolveTemperature, SaturatedEndsGoToTheSinglePhases)
{
    CPropertiesCalc calc{FastEvaluation()};
    calc.SelectMode(ModePH);
    const double p = 1e6;
    const double ts = SaturationTemperature(p);
    const double hLiquid = LiquidEnthalpy(p, ts, LiquidVolume(p, ts));
    const double hVapour = VapourEnthalpy(p, ts, VapourVolume(p, ts));

    int phase = NoPhase;
    // The single-phase answers come from the bisection and may miss ts by a step, while the
    // two-phase answer below must equal ts exactly. The expected phase differs from call to call,
    // so each call has to write it anew.
    EXPECT_NEAR(calc.SolveTemperature(p, hLiquid, &phase), ts, kBisectionStep);
    EXPECT_EQ(phase, Water);
    EXPECT_NEAR(calc.SolveTemperature(p, hVapour, &phase), ts, kBisectionStep);
    EXPECT_EQ(phase, Steam);
    // Strictly between the two: the saturation temperature itself.
    EXPECT_EQ(calc.SolveTemperature(p, 0.5 * (hLiquid + hVapour), &phase), ts);
    EXPECT_EQ(phase, TwoPhase);
}

TEST(SolveTemperature, AboveTheSaturationLineTheBoundarySplitsWaterFromSteam)
{
    CPropertiesCalc calc{FastEvaluation()};
    calc.SelectMode(ModePH);
    for (double p : {SaturationPressure(374.1189), 30e6, 60e6, 100e6}) {
        SCOPED_TRACE(p);
        const double tb = BoundaryTemperature(p);
        // The two sides do not quite meet at tb: their enthalpies differ by up to some 60 J/kg.
        // Offsets of 1000 J/kg from the liquid value clear that gap on both sides.
        const double hb = LiquidEnthalpy(p, tb, LiquidVolume(p, tb));
        int phase = NoPhase;
        EXPECT_LE(calc.SolveTemperature(p, hb - 1000.0, &phase), tb);
        EXPECT_EQ(phase, Water);
        EXPECT_GE(calc.SolveTemperature(p, hb + 1000.0, &phase), tb);
        EXPECT_EQ(phase, Steam);
    }
}

TEST(SolveTemperature, EveryCaloricPropertyFindsTheSameState)
{
    // The state 10 bar, 250 °C (steam) and 10 bar, 80 °C (water), given by h, u or s.
    struct Target {
        double t;
        int phase;
    };
    // At 10 bar saturation lies near 179.88 °C, so 250 °C is steam and 80 °C is water.
    for (const Target state : {Target{250.0, Steam}, Target{80.0, Water}}) {
        const double p = 1e6;
        const bool steam = state.phase == Steam;
        const double v = steam ? VapourVolume(p, state.t) : LiquidVolume(p, state.t);
        const struct {
            const char* name;
            int mode;
            double target;
        } kinds[] = {
            {"enthalpy", ModePH, steam ? VapourEnthalpy(p, state.t, v) : LiquidEnthalpy(p, state.t, v)},
            {"internal energy", ModePU,
             steam ? VapourInternalEnergy(p, state.t, v) : LiquidInternalEnergy(p, state.t, v)},
            {"entropy", ModePS, steam ? VapourEntropy(p, state.t, v) : LiquidEntropy(p, state.t, v)},
        };
        for (const auto& k : kinds) {
            SCOPED_TRACE(k.name);
            CPropertiesCalc calc{FastEvaluation()};
            calc.SelectMode(k.mode);
            int phase = NoPhase;
            EXPECT_NEAR(calc.SolveTemperature(p, k.target, &phase), state.t, 2 * kBisectionStep);
            EXPECT_EQ(phase, state.phase);
        }
    }
}

// With the target at the upper end, each midpoint halves the remaining gap to 800 °C without
// closing it. The last step equals the gap left: from a bracket about 620 °C wide, the 23rd
// midpoint lies about 0.00007 °C below 800.
TEST(SolveTemperature, StateAtTheUpperLimitConvergesJustBelow800)
{
    CPropertiesCalc calc{FastEvaluation()};
    calc.SelectMode(ModePH);
    const double p = 1e6;
    const double h800 = VapourEnthalpy(p, 800.0, VapourVolume(p, 800.0));
    int phase = NoPhase;
    const double t = calc.SolveTemperature(p, h800, &phase);
    EXPECT_LT(t, 800.0);
    EXPECT_GT(t, 800.0 - kBisectionStep);
    EXPECT_EQ(phase, Steam);
}

}  // namespace
