#include <gtest/gtest.h>

#include "reference_rows.h"

#include <cmath>
#include <functional>
#include <initializer_list>

#include "equations/HotSteamEquation.h"
#include "equations/LiquidEquation.h"
#include "equations/SaturationLine.h"
#include "equations/SideFunctions.h"
#include "equations/SteamEquations.h"
#include "equations/VolumeSolvers.h"

namespace {

double NearCriticalVolume() { return LiquidVolume(21900000.0, 373.0); }

TEST(SideFunctions, ReproduceReferenceValues)
{
    const ReferenceRow rows[] = {
        {"liquid volume in the blend, 200 bar 350 C", [] { return LiquidVolume(2e7, 350.0); }, 0.00166589, 5e-9},
        {"vapour volume in the spline, 100 bar 575 C", [] { return VapourVolume(1e7, 575.0); }, 0.0369838, 5e-8},
        {"near-critical liquid volume, 219 bar 373 C", NearCriticalVolume, 0.00237662, 5e-9},
        {"near-critical liquid entropy, 219 bar 373 C",
         [] { return LiquidEntropy(21900000.0, 373.0, NearCriticalVolume()); }, 4191.55, 5e-3},
        {"near-critical liquid enthalpy, 219 bar 373 C",
         [] { return LiquidEnthalpy(21900000.0, 373.0, NearCriticalVolume()); }, 1944431.0, 0.5},
    };
    ExpectReferenceRows(rows);
}

// ---- Liquid side: which equation serves a state ----

struct LiquidState {
    double p, t, v;
};

LiquidState Dense(double p, double t) { return {p, t, DenseEquationVolume(p, t)}; }

void ExpectDenseFluidAlone(const LiquidState& s)
{
    EXPECT_EQ(LiquidVolume(s.p, s.t), s.v);
    EXPECT_EQ(LiquidEntropy(s.p, s.t, s.v), DenseEquationEntropy(s.p, s.t, s.v));
    EXPECT_EQ(LiquidEnthalpy(s.p, s.t, s.v), DenseEquationEnthalpy(s.p, s.t, s.v));
}

TEST(LiquidSide, LiquidEquationAloneUpTo340)
{
    const double p = 2e7;
    for (double t : {20.0, 200.0, 340.0}) {
        SCOPED_TRACE(t);
        const double v = LiquidVolume(p, t);
        EXPECT_EQ(v, LiquidEquationVolume(p, t));
        EXPECT_EQ(LiquidEntropy(p, t, v), LiquidEquationEntropy(p, t));
        EXPECT_EQ(LiquidEnthalpy(p, t, v), LiquidEquationEnthalpy(p, t));
    }
}

TEST(LiquidSide, DenseFluidAloneFrom360)
{
    struct Row {
        const char* name;
        double p, t;
    };
    const Row rows[] = {
        {"360 C exactly", 2e7, 360.0},
        {"supercritical, 300 bar 400 C", 3e7, 400.0},
        {"above the boundary in the near-critical window, 220 bar 373 C", 2.2e7, 373.0},
        {"371.35 C exactly, lower limit exclusive", 21395175.0, 371.35},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ExpectDenseFluidAlone(Dense(row.p, row.t));
    }
}

TEST(LiquidSide, HalfAndHalfAt350)
{
    const double p = 2e7;
    const double t = 350.0;
    const double vb = DenseEquationVolume(p, t);
    const double v = LiquidVolume(p, t);
    EXPECT_DOUBLE_EQ(v, 0.5 * vb + 0.5 * LiquidEquationVolume(p, t));
    EXPECT_DOUBLE_EQ(LiquidEnthalpy(p, t, v),
                     0.5 * DenseEquationEnthalpy(p, t, v) + 0.5 * LiquidEquationEnthalpy(p, t));
    EXPECT_DOUBLE_EQ(LiquidEntropy(p, t, v), 0.5 * DenseEquationEntropy(p, t, v) + 0.5 * LiquidEquationEntropy(p, t));
}

// Approaching each end of the blend from both sides gives the same value; a
// reversed weight would jump by the difference of the two equations (1e-4 to
// 1e-3 of the value).
TEST(LiquidSide, ContinuousAcrossTheBlend)
{
    constexpr double kStep = 1e-9;
    constexpr double kRelativeTolerance = 1e-8;
    const double p = 2e7;
    for (double edge : {340.0, 360.0}) {
        SCOPED_TRACE(edge);
        const double vBelow = LiquidVolume(p, edge - kStep);
        const double vAbove = LiquidVolume(p, edge + kStep);
        EXPECT_NEAR(vBelow, vAbove, kRelativeTolerance * vAbove);
        const double hBelow = LiquidEnthalpy(p, edge - kStep, vBelow);
        const double hAbove = LiquidEnthalpy(p, edge + kStep, vAbove);
        EXPECT_NEAR(hBelow, hAbove, kRelativeTolerance * hAbove);
        const double sBelow = LiquidEntropy(p, edge - kStep, vBelow);
        const double sAbove = LiquidEntropy(p, edge + kStep, vAbove);
        EXPECT_NEAR(sBelow, sAbove, kRelativeTolerance * sAbove);
    }
}

// ---- Liquid side: near-critical correction ----

TEST(NearCriticalCorrection, AppliesUpTo374_1189Inclusive)
{
    // Below the boundary pressure at 374.1189 °C (22354212 Pa).
    const double p = 22200000.0;
    const double t = 374.1189;
    ASSERT_GT(BoundaryPressure(t), p);
    const LiquidState dense = Dense(p, t);
    const double v = LiquidVolume(p, t);
    EXPECT_GT(std::fabs(v - dense.v), 1e-3 * dense.v);
    const double hDense = DenseEquationEnthalpy(p, t, dense.v);
    EXPECT_GT(std::fabs(LiquidEnthalpy(p, t, v) - hDense), 1e-4 * hDense);
    // Just past the window the dense fluid serves alone.
    ExpectDenseFluidAlone(Dense(p, 374.119));
}

TEST(NearCriticalCorrection, IgnoresTheCallersVolume)
{
    const double p = 21900000.0;
    const double t = 373.0;
    EXPECT_EQ(LiquidEntropy(p, t, 0.002), LiquidEntropy(p, t, 0.003));
    EXPECT_EQ(LiquidEnthalpy(p, t, 0.002), LiquidEnthalpy(p, t, 0.003));
}

// The correction meets the dense fluid where its window begins: on the
// saturation line at 371.35 °C and on the boundary isochore at tb(p). Without
// its interpolation towards tb the volume there would be off by about 1e-4.
TEST(NearCriticalCorrection, MeetsTheDenseFluidAtItsEdges)
{
    constexpr double kRelativeTolerance = 1e-6;
    struct Row {
        const char* name;
        double p, tOff, tOn;
    };
    const double p1 = SaturationPressure(371.35);
    const double pb = 22000000.0;
    const double tb = BoundaryTemperature(pb);
    const Row rows[] = {
        {"saturation line at 371.35 C", p1, 371.35, 371.35 + 1e-9},
        {"boundary isochore at 220 bar", pb, tb - 1e-6, tb + 1e-6},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_GT(BoundaryPressure(row.tOn), row.p);
        ASSERT_TRUE(row.tOff <= 371.35 || BoundaryPressure(row.tOff) <= row.p);
        const double vOff = LiquidVolume(row.p, row.tOff);
        const double vOn = LiquidVolume(row.p, row.tOn);
        EXPECT_NEAR(vOn, vOff, kRelativeTolerance * vOff);
        const double hOff = LiquidEnthalpy(row.p, row.tOff, vOff);
        EXPECT_NEAR(LiquidEnthalpy(row.p, row.tOn, vOn), hOff, kRelativeTolerance * hOff);
        const double sOff = LiquidEntropy(row.p, row.tOff, vOff);
        EXPECT_NEAR(LiquidEntropy(row.p, row.tOn, vOn), sOff, kRelativeTolerance * sOff);
    }
}

// ---- Vapour side ----

struct VapourState {
    double p, t, v;
};

TEST(VapourSide, SteamEquationUpTo550AndHotSteamFrom600)
{
    for (double p : {1e5, 1e7, 1e8}) {
        SCOPED_TRACE(p);
        const double v550 = SteamEquationVapourVolume(p, 550.0);
        EXPECT_EQ(VapourVolume(p, 550.0), v550);
        EXPECT_EQ(VapourEntropy(p, 550.0, v550), SteamEquationEntropy(p, 550.0, v550));
        EXPECT_EQ(VapourEnthalpy(p, 550.0, v550), SteamEquationEnthalpy(p, 550.0, v550));
        const double v600 = HotSteamEquationVolume(p, 600.0);
        EXPECT_EQ(VapourVolume(p, 600.0), v600);
        EXPECT_EQ(VapourEntropy(p, 600.0, v600), HotSteamEquationEntropy(p, 600.0, v600));
        EXPECT_EQ(VapourEnthalpy(p, 600.0, v600), HotSteamEquationEnthalpy(p, 600.0, v600));
    }
}

// The spline passes through its knots: exactly at 590 °C, and it joins the
// equations at 550 and 600 °C, each knot at its own volume.
TEST(VapourSide, SplineReproducesItsKnots)
{
    constexpr double kStep = 1e-9;
    constexpr double kRelativeTolerance = 1e-9;
    for (double p : {1e5, 1e7, 1e8}) {
        SCOPED_TRACE(p);
        const double v590 = HotSteamEquationVolume(p, 590.0);
        EXPECT_EQ(VapourVolume(p, 590.0), v590);
        EXPECT_EQ(VapourEntropy(p, 590.0, 1.0), HotSteamEquationEntropy(p, 590.0, v590));
        EXPECT_EQ(VapourEnthalpy(p, 590.0, 1.0), HotSteamEquationEnthalpy(p, 590.0, v590));

        const VapourState edges[] = {{p, 550.0, SteamEquationVapourVolume(p, 550.0)},
                                     {p, 600.0, HotSteamEquationVolume(p, 600.0)}};
        for (const auto& e : edges) {
            SCOPED_TRACE(e.t);
            const double inside = e.t == 550.0 ? e.t + kStep : e.t - kStep;
            const double v = VapourVolume(p, inside);
            EXPECT_NEAR(v, e.v, kRelativeTolerance * e.v);
            const double h = VapourEnthalpy(p, e.t, e.v);
            EXPECT_NEAR(VapourEnthalpy(p, inside, v), h, kRelativeTolerance * h);
            const double s = VapourEntropy(p, e.t, e.v);
            EXPECT_NEAR(VapourEntropy(p, inside, v), s, kRelativeTolerance * s);
        }
    }
}

TEST(VapourSide, SplineIgnoresTheCallersVolume)
{
    EXPECT_EQ(VapourEntropy(1e7, 575.0, 0.01), VapourEntropy(1e7, 575.0, 0.05));
    EXPECT_EQ(VapourEnthalpy(1e7, 575.0, 0.01), VapourEnthalpy(1e7, 575.0, 0.05));
}

// ---- Internal energy ----

// u = h − p·v with the caller's v in every branch, also where h ignores v.
TEST(SideFunctions, InternalEnergyIsEnthalpyMinusPressureTimesCallersVolume)
{
    struct Row {
        const char* name;
        double (*energy)(double, double, double);
        double (*enthalpy)(double, double, double);
        double p, t;
    };
    const Row rows[] = {
        {"liquid water", LiquidInternalEnergy, LiquidEnthalpy, 1e6, 100.0},
        {"liquid blend", LiquidInternalEnergy, LiquidEnthalpy, 2e7, 350.0},
        {"dense fluid", LiquidInternalEnergy, LiquidEnthalpy, 3e7, 400.0},
        {"near-critical correction", LiquidInternalEnergy, LiquidEnthalpy, 21900000.0, 373.0},
        {"steam", VapourInternalEnergy, VapourEnthalpy, 1e6, 300.0},
        {"vapour spline", VapourInternalEnergy, VapourEnthalpy, 1e7, 575.0},
        {"hot steam", VapourInternalEnergy, VapourEnthalpy, 1e7, 700.0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        for (double v : {0.002, 0.5}) {
            EXPECT_EQ(row.energy(row.p, row.t, v), row.enthalpy(row.p, row.t, v) - row.p * v);
        }
    }
}

// ---- Natural cubic spline ----

// Reference values from an exact rational solution of the natural spline system.
TEST(CubicSpline, MatchesExactNaturalSpline)
{
    constexpr double kRoundingTolerance = 1e-11;  // double arithmetic on values up to ~10
    const double xa[] = {545.0, 550.0, 590.0, 600.0};
    const double ya[] = {1.0, 3.0, 2.0, 5.0};
    const double xd[] = {600.0, 590.0, 550.0, 545.0};
    const double yd[] = {5.0, 2.0, 3.0, 1.0};
    const double x5[] = {0.0, 1.0, 3.0, 4.0, 7.0};
    const double y5[] = {2.0, -1.0, 4.0, 0.0, 1.0};
    const double x3[] = {0.0, 1.0, 2.0};
    const double y3[] = {0.0, 1.0, 0.0};
    struct Row {
        const char* name;
        int n;
        const double* x;
        const double* y;
        double x0, expected;
    };
    const Row rows[] = {
        {"four knots, middle interval", 4, xa, ya, 575.0, 2.43359375},
        {"four knots, first interval", 4, xa, ya, 547.0, 1.863},
        {"four knots, last interval", 4, xa, ya, 595.0, 3.265625},
        {"four knots, below the first knot", 4, xa, ya, 520.0, 13.5},
        {"four knots, above the last knot", 4, xa, ya, 610.0, 8.0},
        {"descending knots, middle interval", 4, xd, yd, 575.0, 2.43359375},
        {"descending knots, below the lowest knot", 4, xd, yd, 520.0, 13.5},
        {"descending knots, above the highest knot", 4, xd, yd, 610.0, 8.0},
        {"descending knots, first interval", 4, xd, yd, 595.0, 3.265625},
        {"five knots, 0.5", 5, x5, y5, 0.5, -0.05675},
        {"five knots, 2", 5, x5, y5, 2.0, 1.829},
        {"five knots, 3.5", 5, x5, y5, 3.5, 2.356},
        {"five knots, 5", 5, x5, y5, 5.0, -2.1822222222222223},
        {"five knots, -2", 5, x5, y5, -2.0, -0.908},
        {"five knots, 9", 5, x5, y5, 9.0, 4.182222222222222},
        {"three knots, hat", 3, x3, y3, 0.5, 0.6875},
        {"three knots, hat extended below", 3, x3, y3, -1.0, -1.0},
        {"three knots, hat extended above", 3, x3, y3, 3.0, -1.0},
        {"two knots, straight line", 2, xa, ya, 546.0, 1.4},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_NEAR(CubicSplineValue(row.n, row.x, row.y, row.x0), row.expected, kRoundingTolerance);
    }
}

TEST(CubicSpline, PassesThroughEveryKnot)
{
    const double x[] = {0.0, 1.0, 3.0, 4.0, 7.0};
    const double y[] = {2.0, -1.0, 4.0, 0.0, 1.0};
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(CubicSplineValue(5, x, y, x[k]), y[k], 1e-14);
    }
}

}  // namespace
