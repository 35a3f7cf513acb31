#include <gtest/gtest.h>

#include "reference_rows.h"

#include <cmath>
#include <initializer_list>

#include "calculation/DerivedProperties.h"
#include "equations/FormulationLimits.h"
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

// ---- The side rules, for every property of the sides ----

// An equation's own volume at (p, t): the steam equation's vapour root.
double OwnVolume(Equation e, double p, double t)
{
    switch (e) {
    case Equation::Liquid: return LiquidEquationVolume(p, t);
    case Equation::Steam: return SteamEquationVapourVolume(p, t);
    case Equation::Dense: return DenseEquationVolume(p, t);
    case Equation::HotSteam: break;
    }
    return HotSteamEquationVolume(p, t);
}

double EquationEntropy(Equation e, double p, double t, double v)
{
    switch (e) {
    case Equation::Liquid: return LiquidEquationEntropy(p, t);
    case Equation::Steam: return SteamEquationEntropy(p, t, v);
    case Equation::Dense: return DenseEquationEntropy(p, t, v);
    case Equation::HotSteam: break;
    }
    return HotSteamEquationEntropy(p, t, v);
}

double EquationEnthalpy(Equation e, double p, double t, double v)
{
    switch (e) {
    case Equation::Liquid: return LiquidEquationEnthalpy(p, t);
    case Equation::Steam: return SteamEquationEnthalpy(p, t, v);
    case Equation::Dense: return DenseEquationEnthalpy(p, t, v);
    case Equation::HotSteam: break;
    }
    return HotSteamEquationEnthalpy(p, t, v);
}

template <DerivedQuantity Q>
double EquationDerived(Equation e, double p, double t, double v)
{
    return EquationDerivative(Q, e, p, t, v);
}

// One property of both sides: the side functions at the side's own volume v,
// and one equation's value at v (the volume: the equation's own root).
struct Property {
    const char* name;
    double (*liquid)(double p, double t, double v);
    double (*vapour)(double p, double t, double v);
    double (*equation)(Equation e, double p, double t, double v);
    bool derived;                  // a derived quantity, steeper near the critical point
    bool takesVolume;              // the side functions read v somewhere
    bool nearCriticalReadsVolume;  // the near-critical correction scales at the caller's v
    double minimumCorrection;      // relative size of the correction at 374.1189 °C
};

constexpr Property kProperties[] = {
    {"v", [](double p, double t, double) { return LiquidVolume(p, t); },
     [](double p, double t, double) { return VapourVolume(p, t); },
     [](Equation e, double p, double t, double) { return OwnVolume(e, p, t); }, false, false, false, 1e-3},
    {"s", LiquidEntropy, VapourEntropy, EquationEntropy, false, true, false, 1e-4},
    {"h", LiquidEnthalpy, VapourEnthalpy, EquationEnthalpy, false, true, false, 1e-4},
    {"cp", LiquidCp, VapourCp, EquationDerived<DerivedQuantity::Cp>, true, true, false, 1e-4},
    {"dp/dv", LiquidDpDv, VapourDpDv, EquationDerived<DerivedQuantity::DpDv>, true, true, false, 1e-4},
    {"dp/dT", LiquidDpDt, VapourDpDt, EquationDerived<DerivedQuantity::DpDt>, true, true, false, 1e-4},
    {"dv/dp at s", LiquidDvDpS, VapourDvDpS, EquationDerived<DerivedQuantity::DvDpS>, true, true, true, 1e-4},
};

double Liquid(const Property& x, double p, double t) { return x.liquid(p, t, LiquidVolume(p, t)); }
double Vapour(const Property& x, double p, double t) { return x.vapour(p, t, VapourVolume(p, t)); }

// The side's value is that of one equation alone, at the side's volume.
void ExpectLiquidIs(Equation e, double p, double t)
{
    const double v = LiquidVolume(p, t);
    for (const Property& x : kProperties) {
        SCOPED_TRACE(x.name);
        EXPECT_EQ(x.liquid(p, t, v), x.equation(e, p, t, v));
    }
}

void ExpectVapourIs(Equation e, double p, double t)
{
    const double v = VapourVolume(p, t);
    for (const Property& x : kProperties) {
        SCOPED_TRACE(x.name);
        EXPECT_EQ(x.vapour(p, t, v), x.equation(e, p, t, v));
    }
}

struct State {
    const char* name;
    double p, t;
};

// ---- Liquid side: which equation serves a state, and the blend ----

TEST(LiquidSide, OneEquationAloneOutsideTheBlend)
{
    const double p1 = SaturationPressure(kNearCriticalStart);
    const State liquidWater[] = {{"20 C", 2e7, 20.0}, {"200 C", 2e7, 200.0}, {"340 C exactly", 2e7, kLiquidOnlyLimit}};
    const State denseFluid[] = {
        {"360 C exactly", 2e7, kDenseOnlyLimit},
        {"supercritical, 300 bar 400 C", 3e7, 400.0},
        {"above the boundary in the near-critical window, 220 bar 373 C", 2.2e7, 373.0},
        {"371.35 C exactly on the saturation line, lower limit exclusive", p1, kNearCriticalStart},
        {"371.35 C exactly below the boundary isochore", 0.5 * (p1 + BoundaryPressure(kNearCriticalStart)),
         kNearCriticalStart},
        {"just past the critical limit below the boundary isochore", 22200000.0, 374.119},
    };
    for (const State& s : liquidWater) {
        SCOPED_TRACE(s.name);
        ExpectLiquidIs(Equation::Liquid, s.p, s.t);
    }
    for (const State& s : denseFluid) {
        SCOPED_TRACE(s.name);
        ExpectLiquidIs(Equation::Dense, s.p, s.t);
    }
}

// Between 340 and 360 °C the dense fluid weighs (t − 340)/20, liquid water the rest.
TEST(LiquidSide, BlendIsTheLinearMixtureOfBothEquations)
{
    const double p = 2e7;
    const struct {
        double t, denseWeight;
    } points[] = {{345.0, 0.25}, {kLiquidBlendMiddle, 0.5}, {355.0, 0.75}};
    const double roundingTolerance = 1e-12;  // relative
    for (const Property& x : kProperties) {
        for (const auto& point : points) {
            SCOPED_TRACE(testing::Message() << x.name << " at " << point.t);
            const double v = LiquidVolume(p, point.t);
            const double mixture = point.denseWeight * x.equation(Equation::Dense, p, point.t, v) +
                                   (1 - point.denseWeight) * x.equation(Equation::Liquid, p, point.t, v);
            if (point.t == kLiquidBlendMiddle)
                EXPECT_DOUBLE_EQ(x.liquid(p, point.t, v), mixture);
            else
                EXPECT_NEAR(x.liquid(p, point.t, v) / mixture, 1.0, roundingTolerance);
        }
    }
}

// Approaching each end of the blend from both sides gives the same value; a
// reversed weight would jump by the difference of the two equations (1e-4 to
// 1e-1 of the value).
TEST(LiquidSide, ContinuousAcrossTheEndsOfTheBlend)
{
    const double p = 2e7;
    const struct {
        double step, relativeTolerance;
    } steps[] = {{1e-9, 1e-8}, {1e-6, 1e-6}};
    for (const Property& x : kProperties) {
        for (double edge : {kLiquidOnlyLimit, kDenseOnlyLimit}) {
            for (const auto& s : steps) {
                SCOPED_TRACE(testing::Message() << x.name << " at " << edge << " ± " << s.step);
                const double below = Liquid(x, p, edge - s.step);
                EXPECT_NEAR(Liquid(x, p, edge + s.step) / below, 1.0, s.relativeTolerance);
            }
        }
    }
}

// ---- Liquid side: near-critical correction ----

TEST(NearCriticalCorrection, AppliesUpTo374_1189Inclusive)
{
    const double t = kCriticalTemperatureLimit;
    const State states[] = {
        {"below the boundary pressure (22354212 Pa)", 22200000.0, t},
        {"on the saturation line", SaturationPressure(t), t},
    };
    for (const State& s : states) {
        ASSERT_GT(BoundaryPressure(s.t), s.p);
        const double v = LiquidVolume(s.p, s.t);
        const double vDense = DenseEquationVolume(s.p, s.t);
        for (const Property& x : kProperties) {
            SCOPED_TRACE(testing::Message() << s.name << ": " << x.name);
            const double dense = x.equation(Equation::Dense, s.p, s.t, vDense);
            EXPECT_GT(std::fabs(x.liquid(s.p, s.t, v) - dense), x.minimumCorrection * std::fabs(dense));
        }
    }
}

// The correction scales the steam equation's liquid root at its own volume
// (∂v/∂p at s: at the caller's).
TEST(NearCriticalCorrection, IgnoresTheCallersVolume)
{
    const double p = 21900000.0;
    const double t = 373.0;
    for (const Property& x : kProperties) {
        if (!x.takesVolume || x.nearCriticalReadsVolume)
            continue;
        SCOPED_TRACE(x.name);
        EXPECT_EQ(x.liquid(p, t, 0.002), x.liquid(p, t, 0.003));
    }
}

// The correction meets the dense fluid where its window begins: on the
// saturation line at 371.35 °C and on the boundary isochore at tb(p). Without
// its interpolation towards tb the volume there would be off by about 1e-4.
TEST(NearCriticalCorrection, MeetsTheDenseFluidAtItsEdges)
{
    struct Row {
        const char* name;
        double pOff, tOff;                          // the dense fluid alone
        double pOn, tOn;                            // corrected
        double caloricTolerance, derivedTolerance;  // relative
    };
    const double p1 = SaturationPressure(kNearCriticalStart);
    const double pJustPast = SaturationPressure(kNearCriticalStart + 1e-5);
    const double tb220 = BoundaryTemperature(22000000.0);
    const double tb219 = BoundaryTemperature(21900000.0);
    const Row rows[] = {
        {"saturation line at 371.35 C", p1, kNearCriticalStart, p1, kNearCriticalStart + 1e-9, 1e-6, 1e-6},
        {"along the saturation line past 371.35 C", p1, kNearCriticalStart, pJustPast, SaturationTemperature(pJustPast),
         1e-6, 1e-4},
        {"boundary isochore at 220 bar", 22000000.0, tb220 - 1e-6, 22000000.0, tb220 + 1e-6, 1e-6, 1e-5},
        {"boundary isochore at 219 bar", 21900000.0, tb219 - 1e-5, 21900000.0, tb219 + 1e-5, 1e-5, 1e-4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_GT(row.tOn, kNearCriticalStart);
        ASSERT_GT(BoundaryPressure(row.tOn), row.pOn);
        ExpectLiquidIs(Equation::Dense, row.pOff, row.tOff);
        for (const Property& x : kProperties) {
            SCOPED_TRACE(x.name);
            const double tolerance = x.derived ? row.derivedTolerance : row.caloricTolerance;
            EXPECT_NEAR(Liquid(x, row.pOn, row.tOn) / Liquid(x, row.pOff, row.tOff), 1.0, tolerance);
        }
    }
}

// ---- Vapour side ----

TEST(VapourSide, SteamEquationUpTo550AndHotSteamFrom600)
{
    for (double p : {1e5, 1e7, 1e8}) {
        SCOPED_TRACE(p);
        ExpectVapourIs(Equation::Steam, p, kSteamOnlyLimit);
        ExpectVapourIs(Equation::HotSteam, p, kHotSteamOnlyLimit);
    }
}

// The spline passes through its knots: exactly at 590 °C, each knot at its own
// volume whatever the caller's, and it joins the equations at 550 and 600 °C.
TEST(VapourSide, SplineReproducesItsKnots)
{
    const struct {
        double step, relativeTolerance;
    } steps[] = {{1e-9, 1e-9}, {1e-6, 1e-6}};
    for (double p : {1e5, 1e7, 1e8}) {
        const double t = kVapourKnotTemperatures[2];
        const double v590 = HotSteamEquationVolume(p, t);
        for (const Property& x : kProperties) {
            SCOPED_TRACE(testing::Message() << p << " Pa: " << x.name);
            EXPECT_EQ(x.vapour(p, t, 1.0), x.equation(Equation::HotSteam, p, t, v590));
            for (double edge : {kSteamOnlyLimit, kHotSteamOnlyLimit}) {
                for (const auto& s : steps) {
                    SCOPED_TRACE(testing::Message() << edge << " ± " << s.step);
                    const double inside = edge == kSteamOnlyLimit ? edge + s.step : edge - s.step;
                    EXPECT_NEAR(Vapour(x, p, inside) / Vapour(x, p, edge), 1.0, s.relativeTolerance);
                }
            }
        }
    }
}

TEST(VapourSide, SplineIgnoresTheCallersVolume)
{
    const double p = 1e7;
    const double t = 575.0;
    for (const Property& x : kProperties) {
        SCOPED_TRACE(x.name);
        EXPECT_EQ(x.vapour(p, t, 0.01), x.vapour(p, t, 0.05));
    }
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
