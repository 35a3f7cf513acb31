// The enclosure of the temperature bisection's root and what it rests on:
// the tables' guess lands near the root and their values decide the modes'
// limits as the plain values do, the root search finds where a rising
// value reaches a target, the ends keep their margins or move out of the
// bracket, and along every isobar the plain caloric values lie within
// PlainSpread of a function that rises at least at LeastCaloricSlope.
#include "fast/RootEnclosure.h"

#include "fast/BackwardGuess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "sanitizer_build.h"
#include "calculation/StatePhysics.h"
#include "equations/FormulationLimits.h"
#include "equations/SaturationLine.h"
#include "equations/VolumeSolvers.h"
#include "fast/FastPhysics.h"

namespace {

constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();
constexpr Caloric kCalorics[3] = {Caloric::Entropy, Caloric::Enthalpy, Caloric::InternalEnergy};

// Rising functions of temperature on [0, 800], of the size and slope of an
// enthalpy, with and without their slope.
struct Curve {
    const char* name;
    double (*value)(double t);
    double (*slope)(double t);  // nullptr: the search takes secant steps
};

const Curve kCurves[] = {
    {"straight", [](double t) { return 1e6 + 4000.0 * t; }, [](double) { return 4000.0; }},
    {"straight, secant", [](double t) { return 1e6 + 4000.0 * t; }, nullptr},
    {"steep near 374", [](double t) { return 2e6 + 1e6 * std::atan((t - 374.0) / 2.0); },
     [](double t) { return 1e6 / 2.0 / (1.0 + (t - 374.0) * (t - 374.0) / 4.0); }},
    {"steep near 374, secant", [](double t) { return 2e6 + 1e6 * std::atan((t - 374.0) / 2.0); }, nullptr},
    {"curved", [](double t) { return 2.5e6 + 2000.0 * t + 1.5 * t * t; }, nullptr},
};

TEST(RootEnclosure, FindsTheRootOfRisingCurvesAndTheEndsBeyondThem)
{
    for (const Curve& curve : kCurves) {
        for (const double start : {0.0, 800.0}) {
            for (const double rootAt : {0.0, 1e-7, 0.3, 120.0, 373.9, 374.0001, 799.99, 800.0}) {
                SCOPED_TRACE(::testing::Message()
                             << curve.name << ", from " << start << " °C, value at " << rootAt << " °C");
                const double target = curve.value(rootAt);
                const auto probe = [&](double t) {
                    return RootProbe{curve.value(t) - target, curve.slope ? curve.slope(t) : kNotANumber};
                };
                double root = -1.0;
                double slope = 0.0;
                ASSERT_TRUE(FindRoot(probe, 0.0, 800.0, start, 2000.0, 1e-3, &root, &slope));
                // The last step, taken without a probe, lands close to the
                // root but not always within the tolerance where the curve
                // flattens.
                EXPECT_LE(std::fabs(curve.value(root) - target), 256 * 1e-3);
                EXPECT_GT(slope, 0.0);
            }
            // A target beyond an end: the root is that end.
            const auto beyond = [&](double target) {
                double root = -1.0;
                double slope = 0.0;
                const auto probe = [&](double t) { return RootProbe{curve.value(t) - target, kNotANumber}; };
                return FindRoot(probe, 0.0, 800.0, start, 2000.0, 1e-3, &root, &slope) ? root : kNotANumber;
            };
            EXPECT_EQ(beyond(curve.value(0.0) - 1.0), 0.0) << curve.name << ", from " << start;
            EXPECT_EQ(beyond(curve.value(800.0) + 1.0), 800.0) << curve.name << ", from " << start;
        }
    }
}

// The ends from the one bounded value at the root: every value at or below
// low lies a spread under the target, every one at or above high a spread
// over it, and both ends lie close about the root where the bound allows.
TEST(RootEnclosure, EndsKeepTheirMarginsOrMoveOutOfTheBracket)
{
    constexpr double kSpread = 1e-2;
    constexpr double kLeastSlope = 1500.0;  // below the curve's 2000
    const auto value = [](double t) { return 2.5e6 + 2000.0 * t; };
    const auto probe = [&](double t, double target) { return RootProbe{value(t) - target, 2000.0}; };
    const auto least = [](double) { return kLeastSlope; };
    struct Row {
        const char* name;
        double error;   // the bound the estimate carries
        double offset;  // how far the estimate lies from the value, as a share of its bound
        bool decides;   // whether the ends fall inside the bracket
    };
    const Row rows[] = {
        {"plain values", 0.0, 0.0, true},
        {"estimates within half their bound", 0.1, 0.5, true},
        {"estimates off by their whole bound, below", 0.2, -1.0, true},
        {"estimates off by their whole bound, above", 0.2, 1.0, true},
        // The ends move out of the bracket, and every midpoint is left to the
        // plain value.
        {"estimates whose bound outgrows the bracket", 1e10, 0.0, false},
    };
    for (const Row& row : rows) {
        for (const double rootAt : {0.0, 250.0, 250.000001, 800.0}) {
            SCOPED_TRACE(::testing::Message() << row.name << ", root at " << rootAt << " °C");
            const double target = value(rootAt);
            const auto bounded = [&](double t) {
                return CaloricEstimate{value(t) + row.offset * row.error, row.error};
            };
            RootEnclosure e;
            ASSERT_TRUE(EncloseRoot([&](double t) { return probe(t, target); }, bounded, 0.0, 800.0, 0.0, target,
                                    kSpread, 2000.0, least, &e));
            const double near = 1.1 * (2.0 * row.error + 2.0 * kSpread) / kLeastSlope + 1e-9;
            if (std::isfinite(e.low)) {
                EXPECT_LE(value(e.low) + kSpread, target);
                EXPECT_GE(e.low, rootAt - near);
            }
            if (std::isfinite(e.high)) {
                EXPECT_GT(value(e.high) - kSpread, target);
                EXPECT_LE(e.high, rootAt + near);
            }
            EXPECT_LT(e.low, e.high);
            if (rootAt > 0.0 && rootAt < 800.0) {
                EXPECT_EQ(std::isfinite(e.low) && std::isfinite(e.high), row.decides);
            }
        }
    }
    // No target, no enclosure.
    RootEnclosure e;
    EXPECT_FALSE(EncloseRoot([&](double t) { return probe(t, kNotANumber); },
                             [&](double t) {
                                 return CaloricEstimate{value(t), 0.0};
                             },
                             0.0, 800.0, 0.0, kNotANumber, kSpread, 2000.0, least, &e));
}

// The lower temperature of the vapour side at p, the upper of the liquid side.
double SideBoundary(PlainPhysics& plain, double p)
{
    bool onSaturationLine = false;
    return SideEdgeTemperature(plain, p, &onSaturationLine);
}

// The tables' guesses lie within the bracket near the root, the state's own
// temperature: for nine states in ten close enough that the root search's first probe ends it
// (within 4096 of its tolerances, a quarter of PlainSpread), and nowhere
// further than 5 K from the root. States drawn over both sides of every
// isobar, and just below and above the saturation line's end, where the
// bracket's edge changes from ts(p) to tb(p).
TEST(BackwardGuess, LandsNearTheRoot)
{
    std::mt19937_64 random(4099);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    PlainPhysics plain;
    const double lineEnd = plain.SaturationPressure(kCriticalTemperatureLimit);
    for (const PlaneSide side : {PlaneSide::Liquid, PlaneSide::Vapour}) {
        for (const Caloric what : kCalorics) {
            SCOPED_TRACE(::testing::Message()
                         << "side " << static_cast<int>(side) << ", property " << static_cast<int>(what));
            const int states = 400 * kCaseScale;
            int oneProbe = 0;
            for (int k = 0; k < states; ++k) {
                const double p = k % 8 == 0   ? lineEnd * (1.0 + (unit(random) - 0.5) * 1e-3)
                                 : k % 8 == 1 ? std::nextafter(lineEnd, 0.0)
                                              : 611.5 * std::pow(1e8 / 611.5, unit(random));
                const double edge = SideBoundary(plain, p);
                const double lo = side == PlaneSide::Liquid ? kMinimumTemperature : edge;
                const double hi = side == PlaneSide::Liquid ? edge : kMaximumTemperature;
                const double t = lo + (hi - lo) * (0.001 + 0.998 * unit(random));
                const double target = plain.CaloricValue(side, what, p, t, plain.Volume(side, p, t));
                // Next to the bracket's ends the tables may see the target
                // beyond them, and give no guess.
                BackwardGuess guess{};
                if (!GuessTemperature(side, what, p, target, lo, hi, &guess))
                    continue;
                EXPECT_GT(guess.t, lo);
                EXPECT_LT(guess.t, hi);
                EXPECT_GT(guess.slope, 0.0);
                EXPECT_NEAR(guess.t, t, 5.0) << p << " Pa, " << t << " °C";
                const double f = plain.CaloricValue(side, what, p, guess.t, plain.Volume(side, p, guess.t)) - target;
                oneProbe += std::fabs(f) <= 4096.0 * 0.25 * PlainSpread(what);
            }
            EXPECT_GE(oneProbe, states * 9 / 10);
        }
    }
    // Beyond the values at the bracket's ends, or below the lowest
    // pressure, there is no guess.
    BackwardGuess guess{};
    EXPECT_FALSE(GuessTemperature(PlaneSide::Vapour, Caloric::Enthalpy, 1e5, 1e8, 99.6, 800.0, &guess));
    EXPECT_FALSE(GuessTemperature(PlaneSide::Liquid, Caloric::Enthalpy, 1e5, -1e6, 0.0, 99.6, &guess));
    EXPECT_FALSE(GuessTemperature(PlaneSide::Liquid, Caloric::Enthalpy, 500.0, 1e4, 0.0, 0.01, &guess));
}

// The modes' limits, the liquid at 0 °C and the vapour at 800 °C, decided
// from the tables only as the plain value decides them: at pressures over
// the whole range, dense about the liquid's highest s and u and about the
// vapour's change of rule near 1000 Pa (where the root leaves the bracket),
// against targets at and about the value and across the range of values.
// Each side decides every target far from its value above 1000 Pa.
TEST(LimitOrder, DecidesOnlyAsThePlainValueDoes)
{
    std::mt19937_64 random(4127);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    PlainPhysics plain;
    const double lowest = plain.SaturationPressure(kMinimumTemperature);
    for (const PlaneSide side : {PlaneSide::Liquid, PlaneSide::Vapour}) {
        const bool liquid = side == PlaneSide::Liquid;
        const double t = liquid ? kMinimumTemperature : kMaximumTemperature;
        for (const Caloric what : kCalorics) {
            SCOPED_TRACE(::testing::Message()
                         << "side " << static_cast<int>(side) << ", property " << static_cast<int>(what));
            const double scale = what == Caloric::Entropy ? 1.0 : 1e3;  // of the values' size
            for (int k = 0; k < 1000 * kCaseScale; ++k) {
                const double u = unit(random);
                const double p = k % 4 == 0   ? 2e7 + 4e7 * u     // the liquid's highest s, u
                                 : k % 4 == 1 ? 950.0 + 60.0 * u  // about 1000 Pa
                                 : k == 2     ? std::nextafter(kLowPressureFloorLimit, 1e8)
                                 : k == 6     ? kMaximumPressure
                                              : lowest * std::pow(kMaximumPressure / lowest, u);
                const double value = plain.CaloricValue(side, what, p, t, plain.Volume(side, p, t));
                const double spread = PlainSpread(what);
                std::vector<double> targets = {value,
                                               std::nextafter(value, -INFINITY),
                                               std::nextafter(value, INFINITY),
                                               value + spread,
                                               value - spread,
                                               value + 3.0 * spread,
                                               value - 3.0 * spread,
                                               value * 1.003,
                                               value * 0.997,
                                               NAN};
                for (double x = 1e-3 * scale; x < 1e4 * scale; x *= 1.5)
                    targets.push_back(x);
                for (const double target : targets) {
                    SCOPED_TRACE(::testing::Message() << "p " << p << " Pa, target " << target);
                    const Ordering order = LimitOrder(side, what, p, target);
                    if (order != Ordering::Unordered) {
                        ASSERT_EQ(order, Compare(value, target));
                    }
                    FastPhysics fast;
                    ASSERT_EQ(fast.CompareCaloric(side, what, p, t, target), Compare(value, target));
                }
                // Far from the value the tables decide.
                if (liquid) {
                    EXPECT_EQ(LimitOrder(side, what, p, 1e4 * scale), Ordering::Less);
                } else if (p > kLowPressureFloorLimit) {
                    EXPECT_EQ(LimitOrder(side, what, p, 0.97 * value), Ordering::Greater);
                }
            }
        }
    }
}

// The plain values about a state: at nine temperatures 1e-8 K apart they lie
// within a quarter of PlainSpread of the line through them, so within it of
// the smooth function they round. Half the states at the high pressures of
// the dense fluid, where the volume roots' tolerance weighs most.
TEST(PlainSpread, BoundsTheNoiseOfThePlainValuesFourTimesOver)
{
    std::mt19937_64 random(2719);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    PlainPhysics plain;
    for (int k = 0; k < 1500 * kCaseScale; ++k) {
        const bool liquid = k % 2 == 0;
        const double lowest = k % 4 < 2 ? 611.5 : 3e7;
        const double p = lowest * std::pow(1e8 / lowest, unit(random));
        const double boundary = SideBoundary(plain, p);
        const double t = liquid ? boundary * unit(random) : boundary + (800.0 - boundary) * unit(random);
        const PlaneSide side = liquid ? PlaneSide::Liquid : PlaneSide::Vapour;
        const Caloric what = kCalorics[k % 3];
        constexpr int kPoints = 9;
        double f[kPoints];
        for (int i = 0; i < kPoints; ++i) {
            const double ti = liquid ? t - i * 1e-8 : t + i * 1e-8;
            f[i] = plain.CaloricValue(side, what, p, ti, plain.Volume(side, p, ti));
        }
        double mean = 0.0;
        for (const double x : f)
            mean += x / kPoints;
        double sxy = 0.0, sxx = 0.0;
        for (int i = 0; i < kPoints; ++i) {
            sxy += (i - 4) * (f[i] - mean);
            sxx += (i - 4) * (i - 4);
        }
        double residual = 0.0;
        for (int i = 0; i < kPoints; ++i)
            residual = std::max(residual, std::fabs(f[i] - mean - sxy / sxx * (i - 4)));
        ASSERT_LE(residual, 0.25 * PlainSpread(what))
            << "p " << p << " Pa, t " << t << " °C, side " << static_cast<int>(side) << ", property "
            << static_cast<int>(what);
    }
}

// Along every isobar of each side the plain values rise from one temperature
// to a higher one at least at LeastCaloricSlope, but for twice PlainSpread:
// over whole sides, and finely where the equations meet (340, 360, 550,
// 600 °C), about the near-critical correction and the end of the saturation
// line, and at the low-pressure floor.
TEST(PlainSpread, PlainValuesRiseAtLeastAtTheLeastSlopeAlongAnIsobar)
{
    PlainPhysics plain;
    const auto sweep = [&](PlaneSide side, double p, double from, double to, int steps) {
        for (const Caloric what : kCalorics) {
            SCOPED_TRACE(::testing::Message() << "p " << p << " Pa, side " << static_cast<int>(side) << ", " << from
                                              << " to " << to << " °C, property " << static_cast<int>(what));
            double before = kNotANumber;
            for (int i = 0; i <= steps; ++i) {
                const double t = from + (to - from) * i / steps;
                const double f = plain.CaloricValue(side, what, p, t, plain.Volume(side, p, t));
                ASSERT_TRUE(std::isfinite(f)) << t;
                if (i > 0) {
                    const double step = (to - from) / steps;
                    ASSERT_GE(f - before, LeastCaloricSlope(side, what, t) * step - 2.0 * PlainSpread(what)) << t;
                }
                before = f;
            }
        }
    };
    const int steps = 100 * kCaseScale;
    std::vector<double> pressures;
    for (double p = 611.5; p <= 1e8; p *= 1.0 + 2.4 / kCaseScale)
        pressures.push_back(p);
    const double criticalEnd = plain.SaturationPressure(kCriticalTemperatureLimit);
    const double correctionStart = plain.SaturationPressure(kNearCriticalStart);
    for (const double p : {700.0, 1000.0, 1e7, 1.3e7, 2.07e7, 2.1e7, correctionStart * (1.0 + 1e-5), 2.19e7, 2.21e7,
                           criticalEnd, 2.25e7, 2.6e7, 1e8})
        pressures.push_back(p);
    for (const double p : pressures) {
        const double boundary = SideBoundary(plain, p);
        sweep(PlaneSide::Liquid, p, 0.0, boundary, steps);
        sweep(PlaneSide::Vapour, p, boundary, kMaximumTemperature, steps);
        const int fine = steps / 4;
        sweep(PlaneSide::Vapour, p, boundary, std::min(boundary + 1.0, kMaximumTemperature), fine);
        sweep(PlaneSide::Liquid, p, std::max(0.0, boundary - 1.0), boundary, fine);
        for (const double join : {kLiquidOnlyLimit, kDenseOnlyLimit, kNearCriticalStart})
            if (join < boundary)
                sweep(PlaneSide::Liquid, p, join - 0.01, std::min(join + 0.01, boundary), fine);
        for (const double join : {kCriticalTemperatureLimit, kSteamOnlyLimit, kHotSteamOnlyLimit})
            if (join > boundary)
                sweep(PlaneSide::Vapour, p, std::max(join - 0.01, boundary), join + 0.01, fine);
    }
}

}  // namespace
