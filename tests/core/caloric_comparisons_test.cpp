// The comparisons of a caloric value with a target that the fast evaluation
// decides from estimates come out as the plain values decide them: the
// estimates' bounds hold along whole isobars, the comparisons agree at and
// around the plain value itself, and the temperature bisection of the p,h,
// p,u and p,s modes ends at the plain last midpoint.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

#include "sanitizer_build.h"
#include "fast/FastPhysics.h"
#include "calculation/StatePhysics.h"
#include "equations/HotSteamEquation.h"
#include "fast/KernelFamilies.h"
#include "fast/MagnitudeArithmetic.h"
#include "equations/ReducingConstants.h"
#include "equations/SaturationLine.h"
#include "equations/SteamEquations.h"
#include "fast/VapourEstimates.h"
#include "equations/VolumeSolvers.h"

namespace {

constexpr double kLowestPressure = 611.2;  // Pa, just above ps(0 °C)
constexpr Caloric kCalorics[3] = {Caloric::Entropy, Caloric::Enthalpy, Caloric::InternalEnergy};

std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }

struct Draw {
    std::mt19937_64 random{4417};
    double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); }
    double LogUniform(double lo, double hi) { return lo * std::pow(hi / lo, Uniform(0.0, 1.0)); }
    int Index(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
};

// The lowest temperature of the vapour side at p: the saturation temperature,
// above the critical pressure the boundary isochore.
double VapourSideStart(double p)
{
    return p < SaturationPressure(kCriticalTemperatureLimit) ? SaturationTemperature(p) : BoundaryTemperature(p);
}

TEST(SteamVapourEstimate, BoundHoldsFromTheSaturationLineTo550)
{
    // Every pressure up to the estimate's limit, temperatures from the
    // saturation line (where the isotherms come closest to a loop) to 550 °C.
    Draw d;
    int made = 0;
    for (int k = 0; k < 1500 * kCaseScale; ++k) {
        const double p = d.LogUniform(1000.1, kVapourEstimatePressureLimit);
        const double ts = SaturationTemperature(p);
        const double t = k % 4 == 0 ? ts + d.Uniform(0.0, 0.01) : d.Uniform(ts, 550.0);
        const double v = SteamEquationVapourVolume(p, t);
        const double h = SteamEquationEnthalpy(p, t, v);
        const double plain[3] = {SteamEquationEntropy(p, t, v), h, h - p * v};
        for (const Caloric what : kCalorics) {
            SCOPED_TRACE(::testing::Message()
                         << "p " << p << " Pa, t " << t << " °C, property " << static_cast<int>(what));
            HelmholtzTemperatureTerms terms(ReducedTemperature(t));
            CaloricEstimate e{};
            ASSERT_TRUE(SteamVapourEstimate(what, p, terms, &e));
            EXPECT_LE(std::fabs(e.value - plain[static_cast<int>(what)]), e.error);
            // Useful: far below what a tenth of a millikelvin changes.
            EXPECT_LE(e.error, 1e-7 * std::fabs(plain[static_cast<int>(what)]));
            ++made;
        }
    }
    EXPECT_EQ(made, 3 * 1500 * kCaseScale);
}

TEST(HotSteamVapourEstimate, BoundHoldsFrom600To800AtEveryPressure)
{
    Draw d;
    for (int k = 0; k < 1500 * kCaseScale; ++k) {
        const double p = d.LogUniform(1000.1, 1e8);
        const double t = k % 4 == 0 ? 600.0 + d.Uniform(0.0, 0.01) : d.Uniform(600.0, 800.0);
        const double v = HotSteamEquationVolume(p, t);
        const double h = HotSteamEquationEnthalpy(p, t, v);
        const double plain[3] = {HotSteamEquationEntropy(p, t, v), h, h - p * v};
        for (const Caloric what : kCalorics) {
            SCOPED_TRACE(::testing::Message()
                         << "p " << p << " Pa, t " << t << " °C, property " << static_cast<int>(what));
            HotSteamTemperatureTerms terms(ReducedTemperature(t));
            CaloricEstimate e{};
            ASSERT_TRUE(HotSteamVapourEstimate(what, p, terms, &e));
            EXPECT_LE(std::fabs(e.value - plain[static_cast<int>(what)]), e.error);
            EXPECT_LE(e.error, 1e-7 * std::fabs(plain[static_cast<int>(what)]));
        }
    }
}

TEST(VapourEstimates, BoundHoldsAtAndBelowTheLowPressureFloorLimit)
{
    // At 1000 Pa and below the solvers' volume is at least the ideal-gas
    // floor; the estimates are made wherever the root lies below the bracket's
    // end, and must then bound the distance from the plain value there too.
    const auto steam = [](Caloric what, double p, double t, CaloricEstimate* e) {
        HelmholtzTemperatureTerms terms(ReducedTemperature(t));
        return SteamVapourEstimate(what, p, terms, e);
    };
    const auto hotSteam = [](Caloric what, double p, double t, CaloricEstimate* e) {
        HotSteamTemperatureTerms terms(ReducedTemperature(t));
        return HotSteamVapourEstimate(what, p, terms, e);
    };
    const auto steamPlain = [](Caloric what, double p, double t, double* v) {
        *v = SteamEquationVapourVolume(p, t);
        const double h = SteamEquationEnthalpy(p, t, *v);
        return what == Caloric::Entropy ? SteamEquationEntropy(p, t, *v) : what == Caloric::Enthalpy ? h : h - p * *v;
    };
    const auto hotSteamPlain = [](Caloric what, double p, double t, double* v) {
        *v = HotSteamEquationVolume(p, t);
        const double h = HotSteamEquationEnthalpy(p, t, *v);
        return what == Caloric::Entropy    ? HotSteamEquationEntropy(p, t, *v)
               : what == Caloric::Enthalpy ? h
                                           : h - p * *v;
    };
    const auto sweep = [&](auto estimate, auto plainValue, double p, double lo, double hi, double bracketHigh) {
        int made = 0;
        for (int k = 0; k <= 50 * kCaseScale; ++k) {
            const double t = lo + (hi - lo) * k / (50.0 * kCaseScale);
            for (const Caloric what : kCalorics) {
                SCOPED_TRACE(::testing::Message()
                             << "p " << p << " Pa, t " << t << " °C, property " << static_cast<int>(what));
                double v = 0.0;
                const double plain = plainValue(what, p, t, &v);
                CaloricEstimate e{};
                const bool estimated = estimate(what, p, t, &e);
                // Near the bracket's end no estimate need be made.
                if (v < 0.98 * bracketHigh) {
                    ASSERT_TRUE(estimated);
                }
                if (estimated) {
                    EXPECT_LE(std::fabs(e.value - plain), e.error);
                    ++made;
                }
            }
        }
        EXPECT_GT(made, 0);
    };
    for (const double p : {611.5, 700.0, 850.0, 999.9, 1000.0}) {
        sweep(steam, steamPlain, p, SaturationTemperature(p), 550.0, 400.0);
        // Below some 850 Pa the hot-steam root lies above its bracket everywhere.
        if (p >= 850.0)
            sweep(hotSteam, hotSteamPlain, p, 600.0, 800.0, 500.0);
    }
}

TEST(VapourEstimates, TakeTheRootOnlyWhereTheLowPressureFloorLeavesIt)
{
    // At 1000 Pa and below the solvers return the larger of their last
    // midpoint (within 1e-9 of the root) and the ideal-gas floor 461·T/p.
    const double theta = ReducedTemperature(300.0);
    const double floorAt1000 = 461.0 * (300.0 + kCelsiusOffset) / 1000.0;
    const struct {
        const char* name;
        double p;
        double v;
        bool taken;
    } rows[] = {
        {"above 1000 Pa the floor never applies", 1000.1, 0.5 * floorAt1000, true},
        {"a root well above the floor", 1000.0, 1.001 * floorAt1000, true},
        {"a root within the solver's tolerance of the floor", 1000.0, (1.0 + 1e-8) * floorAt1000, false},
        {"a root below the floor", 1000.0, 0.999 * floorAt1000, false},
        {"the floor of a lower pressure", 500.0, 1.001 * floorAt1000, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FloorBelowRoot(row.p, theta, row.v), row.taken);
    }
}

TEST(SteamVapourEstimate, RefusedOutsideItsRange)
{
    const struct {
        const char* name;
        double p;
        double t;
    } rows[] = {
        {"at 700 Pa with the root above the bracket, where the low-pressure floor sets the volume", 700.0, 350.0},
        {"above the pressure limit", kVapourEstimatePressureLimit * 1.0001, 500.0},
        {"above 550 °C", 1e6, 550.01},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        HelmholtzTemperatureTerms terms(ReducedTemperature(row.t));
        CaloricEstimate e{};
        EXPECT_FALSE(SteamVapourEstimate(Caloric::Enthalpy, row.p, terms, &e));
    }
}

// A double constant in Magnitude arithmetic counts as Of(constant): its
// absolute value goes into the magnitude whatever the signs.
TEST(MagnitudeArithmetic, ConstantsAreTheirMagnitudes)
{
    const Magnitude values[] = {{-1.5, 2.0}, {0.75, 0.75}, {2.0, 3.5}};
    const double constants[] = {-2.5, 0.0, 3.0};
    const auto same = [](Magnitude a, Magnitude b) { return a.v == b.v && a.m == b.m; };
    for (const Magnitude a : values) {
        for (const double c : constants) {
            SCOPED_TRACE(testing::Message() << "a = " << a.v << ", c = " << c);
            EXPECT_TRUE(same(c + a, Of(c) + a));
            EXPECT_TRUE(same(a + c, a + Of(c)));
            EXPECT_TRUE(same(c - a, Of(c) - a));
            EXPECT_TRUE(same(a - c, a - Of(c)));
            EXPECT_TRUE(same(a * c, Of(c) * a));
            if (c != 0.0) {
                // By the reciprocal: within a rounding of the quotient.
                const Magnitude quotient = a / c;
                EXPECT_DOUBLE_EQ(quotient.v, a.v / c);
                EXPECT_DOUBLE_EQ(quotient.m, a.m / std::fabs(c));
            }
        }
    }
}

TEST(CaloricComparison, FastDecidesAsThePlainValueAtAndAroundIt)
{
    Draw d;
    PlainPhysics plain;
    for (int k = 0; k < 300 * kCaseScale; ++k) {
        const bool liquid = k % 4 == 0;
        const double p = d.LogUniform(kLowestPressure, 1e8);
        const double start = VapourSideStart(p);
        const double t = liquid
                             ? d.Uniform(0.0, std::min(start, 340.0))
                             : (k % 3 == 0 ? std::min(start + d.Uniform(0.0, 0.01), 800.0) : d.Uniform(start, 800.0));
        const PlaneSide side = liquid ? PlaneSide::Liquid : PlaneSide::Vapour;
        const Caloric what = kCalorics[d.Index(3)];
        const double value = plain.CaloricValue(side, what, p, t, plain.Volume(side, p, t));
        const double targets[] = {value,
                                  std::nextafter(value, -INFINITY),
                                  std::nextafter(value, INFINITY),
                                  value * (1.0 + 1e-12),
                                  value * (1.0 - 1e-12),
                                  value + 1e-3,
                                  value - 1e-3,
                                  value * 1.001,
                                  value * 0.999,
                                  NAN};
        for (double target : targets) {
            SCOPED_TRACE(::testing::Message() << "p " << p << " Pa, t " << t << " °C, target " << target);
            FastPhysics fast;
            EXPECT_EQ(plain.CompareCaloric(side, what, p, t, target), fast.CompareCaloric(side, what, p, t, target));
        }
        if (HasFailure())
            return;
    }
}

TEST(TemperatureBisection, FastEndsAtThePlainLastMidpoint)
{
    // Vapour-side bisections from the saturation line or the boundary isochore
    // to 800 °C, for targets over the whole range and for the values at
    // temperatures near the saturation line and near 550 °C.
    Draw d;
    PlainPhysics plain;
    for (int k = 0; k < 150 * kCaseScale; ++k) {
        const double p = k % 5 == 0 ? d.Uniform(1e6, kVapourEstimatePressureLimit * 1.2)
                                    : d.LogUniform(kLowestPressure, 1e8);
        const double lo = VapourSideStart(p);
        const Caloric what = kCalorics[k % 3];
        const auto value = [&](double t) {
            return plain.CaloricValue(PlaneSide::Vapour, what, p, t, plain.Volume(PlaneSide::Vapour, p, t));
        };
        const double t = k % 4 == 0   ? lo + d.Uniform(0.0, 0.05)
                         : k % 4 == 1 ? d.Uniform(549.9, 550.1)
                                      : d.Uniform(lo, 800.0);
        const double target = value(t);
        SCOPED_TRACE(::testing::Message() << "p " << p << " Pa, from " << lo << " °C, value at " << t << " °C");
        FastPhysics fast;
        EXPECT_EQ(Bits(plain.BisectTemperature(PlaneSide::Vapour, what, p, target, lo, 800.0)),
                  Bits(fast.BisectTemperature(PlaneSide::Vapour, what, p, target, lo, 800.0)));
        if (HasFailure())
            return;
    }
}

TEST(TemperatureBisection, VapourSideEndsAtThePlainLastMidpointNearTheFloorLimit)
{
    // The lowest pressures, where the solvers' volume may be the ideal-gas
    // floor: targets from the values along each isobar and the next doubles.
    PlainPhysics plain;
    for (const double p : {611.5, 700.0, 999.9, 1000.0, 1000.1}) {
        const double lo = VapourSideStart(p);
        for (const Caloric what : kCalorics) {
            for (const double t : {lo + 0.001, 100.0, 300.0, 540.0, 575.0, 650.0, 799.9}) {
                const double value =
                    plain.CaloricValue(PlaneSide::Vapour, what, p, t, plain.Volume(PlaneSide::Vapour, p, t));
                for (const double target : {value, std::nextafter(value, -INFINITY), std::nextafter(value, INFINITY)}) {
                    SCOPED_TRACE(::testing::Message()
                                 << "p " << p << " Pa, value at " << t << " °C, property " << static_cast<int>(what));
                    FastPhysics fast;
                    EXPECT_EQ(Bits(plain.BisectTemperature(PlaneSide::Vapour, what, p, target, lo, 800.0)),
                              Bits(fast.BisectTemperature(PlaneSide::Vapour, what, p, target, lo, 800.0)));
                }
            }
        }
    }
}

TEST(TemperatureBisection, LiquidSideEndsAtThePlainLastMidpoint)
{
    // Liquid-side bisections from 0 °C to the saturation line or the boundary
    // isochore, for values near 0 °C, near 340 °C where the liquid-water
    // equation's stretch ends, near the bracket's top and over the whole
    // bracket, and for the next doubles about them.
    Draw d;
    PlainPhysics plain;
    for (int k = 0; k < 100 * kCaseScale; ++k) {
        const double p = d.LogUniform(kLowestPressure, 1e8);
        const double hi = p < plain.SaturationPressure(374.1189) ? plain.SaturationTemperature(p)
                                                                 : plain.BoundaryTemperature(p);
        const Caloric what = kCalorics[k % 3];
        const double t = k % 4 == 0   ? d.Uniform(0.0, 0.01)
                         : k % 4 == 1 ? std::min(hi, d.Uniform(339.99, 340.01))
                         : k % 4 == 2 ? hi - d.Uniform(0.0, 0.01)
                                      : d.Uniform(0.0, hi);
        const double value = plain.CaloricValue(PlaneSide::Liquid, what, p, t, plain.Volume(PlaneSide::Liquid, p, t));
        for (const double target : {value, std::nextafter(value, -INFINITY), std::nextafter(value, INFINITY)}) {
            SCOPED_TRACE(::testing::Message() << "p " << p << " Pa, up to " << hi << " °C, value at " << t << " °C");
            FastPhysics fast;
            EXPECT_EQ(Bits(plain.BisectTemperature(PlaneSide::Liquid, what, p, target, 0.0, hi)),
                      Bits(fast.BisectTemperature(PlaneSide::Liquid, what, p, target, 0.0, hi)));
        }
        if (HasFailure())
            return;
    }
}

TEST(TemperatureBisection, NearTheCriticalPointEndsAtThePlainLastMidpoint)
{
    // Both sides about the end of the saturation line: the slice just above
    // 371.35 °C where the liquid side steps to the corrected steam equation,
    // the corrected liquid below the boundary isochore, the vapour side where
    // the steam equation's isotherms loop, and the dense fluid above the
    // critical pressure; targets from the values near the sides' boundary and
    // the next doubles about them.
    PlainPhysics plain;
    const double correctionStart = plain.SaturationPressure(kNearCriticalStart);
    const double sliceTop = plain.BoundaryPressure(kNearCriticalStart);
    const double criticalEnd = plain.SaturationPressure(kCriticalTemperatureLimit);
    for (const double p : {1.3e7, 2.07e7, 0.5 * (correctionStart + sliceTop), sliceTop * (1.0 + 1e-6), 2.19e7,
                           criticalEnd * (1.0 - 1e-9), criticalEnd, 2.25e7, 3e7}) {
        const double boundary = VapourSideStart(p);
        for (const PlaneSide side : {PlaneSide::Liquid, PlaneSide::Vapour}) {
            const double lo = side == PlaneSide::Liquid ? 0.0 : boundary;
            const double hi = side == PlaneSide::Liquid ? boundary : 800.0;
            const double sign = side == PlaneSide::Liquid ? -1.0 : 1.0;
            for (const double away : {1e-6, 0.003, 0.4, 3.0}) {
                const double t = boundary + sign * away;
                for (const Caloric what : kCalorics) {
                    const double value = plain.CaloricValue(side, what, p, t, plain.Volume(side, p, t));
                    for (const double target :
                         {value, std::nextafter(value, -INFINITY), std::nextafter(value, INFINITY)}) {
                        SCOPED_TRACE(::testing::Message()
                                     << "p " << p << " Pa, side " << static_cast<int>(side) << ", value at " << t
                                     << " °C, property " << static_cast<int>(what));
                        FastPhysics fast;
                        EXPECT_EQ(Bits(plain.BisectTemperature(side, what, p, target, lo, hi)),
                                  Bits(fast.BisectTemperature(side, what, p, target, lo, hi)));
                    }
                }
            }
        }
    }
}

TEST(TemperatureBisection, LeavesTheCallsLaterValuesThePlainOnes)
{
    // The root search of the liquid side takes the models' liquid-like roots
    // and remembers nothing meanwhile: after a bisection through the dense
    // fluid and the near-critical correction, the same call's volume,
    // caloric values and cp at the result and about it, and at the fixed
    // temperatures of the correction, are the plain ones.
    PlainPhysics plain;
    const double criticalEnd = plain.SaturationPressure(kCriticalTemperatureLimit);
    for (const double p : {1.8e7, 2.16e7, 2.19e7, criticalEnd * (1.0 - 1e-9), 2.5e7, 6e7, 1e8}) {
        const double hi = VapourSideStart(p);
        for (const Caloric what : kCalorics) {
            for (const double below : {0.002, 0.5, 6.0}) {
                const double at = hi - below;
                const double target =
                    plain.CaloricValue(PlaneSide::Liquid, what, p, at, plain.Volume(PlaneSide::Liquid, p, at));
                FastPhysics fast;
                const double t = fast.BisectTemperature(PlaneSide::Liquid, what, p, target, 0.0, hi);
                for (const double u : {t, at, hi, t + 1e-5, kNearCriticalStart, kLiquidOnlyLimit, kDenseOnlyLimit}) {
                    if (!(u <= hi))
                        continue;
                    SCOPED_TRACE(::testing::Message() << "p " << p << " Pa, result " << t << " °C, at " << u << " °C");
                    const double v = plain.Volume(PlaneSide::Liquid, p, u);
                    ASSERT_EQ(Bits(v), Bits(fast.Volume(PlaneSide::Liquid, p, u)));
                    for (const Caloric c : kCalorics)
                        EXPECT_EQ(Bits(plain.CaloricValue(PlaneSide::Liquid, c, p, u, v)),
                                  Bits(fast.CaloricValue(PlaneSide::Liquid, c, p, u, v)));
                    EXPECT_EQ(Bits(plain.Cp(PlaneSide::Liquid, p, u, v)), Bits(fast.Cp(PlaneSide::Liquid, p, u, v)));
                }
            }
        }
    }
}

}  // namespace
