#pragma once
// Replays of the two temperature bisections of SaturationLine.cpp, which
// invert a pressure that rises with temperature: SaturationTemperature over
// SaturationPressure on [0, 375] °C and BoundaryTemperature over
// BoundaryPressure on [370, 550] °C. The replay walks the same midpoints and
// returns the same last midpoint; a comparison curve(mid) < p is decided by
// the midpoint's position where it is certain (outside a band about the root,
// the curve rising on the whole bracket and its computed values lying within a
// relative error of the exact ones) and by evaluating the curve where not.
// Both curves rise on their brackets (shown by saturation_line_test and
// curve_replay_test).

// Where curve(mid) < p is decided by position: below a it holds, from b on it
// does not. The band may reach past the bracket.
struct RisingBand {
    double a;
    double b;
};

// The band for a curve rising on [lo, hi] whose computed values lie within
// relativeError of the exact ones (and are positive). curve(t) gives the
// computed value; low and high are its values at lo and hi. The root is
// sought by the secant rule on ln curve against 1/(t + 273.15).
template <class Curve>
RisingBand RisingCurveBand(Curve& curve, double p, double lo, double hi, double low, double high, double relativeError);
// The same, the root sought from a pair of points (tA, curve(tA)) and
// (tB, curve(tB)) about it inside the bracket.
template <class Curve>
RisingBand RisingCurveBand(Curve& curve, double p, double lo, double hi, double low, double high, double relativeError,
                           double tA, double valueA, double tB, double valueB);

// SaturationTemperature(p) and BoundaryTemperature(p), bit for bit, with the
// given evaluations of SaturationPressure and BoundaryPressure.
template <class Curve>
double ReplaySaturationTemperature(Curve& saturationPressure, double p);
template <class Curve>
double ReplayBoundaryTemperature(Curve& boundaryPressure, double p);

// Bounds of the relative rounding error of the plain SaturationPressure and
// BoundaryPressure: about 110 and 200 units of the last place at worst, with
// a margin of forty.
inline constexpr double kSaturationPressureError = 1e-12;
inline constexpr double kBoundaryPressureError = 1e-12;

// ---- Implementation ----

#include <cmath>
#include <limits>

#include "equations/CurveBisections.h"
#include "equations/FormulationLimits.h"

template <class Curve>
RisingBand RisingCurveBand(Curve& curve, double p, double lo, double hi, double low, double high, double relativeError)
{
    return RisingCurveBand(curve, p, lo, hi, low, high, relativeError, lo, low, hi, high);
}

template <class Curve>
RisingBand RisingCurveBand(Curve& curve, double p, double lo, double hi, double low, double high, double relativeError,
                           double tA, double valueA, double tB, double valueB)
{
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const double k = 3.0 * relativeError;
    // Every midpoint lies in (lo, hi): above the root when the curve reaches p
    // already at lo, below it when the curve stays under p at hi.
    if (low * (1.0 - k) >= p)
        return {-kInfinity, lo};
    if (high * (1.0 + k) < p)
        return {hi, kInfinity};
    if (!(p > 0.0) || !(low > 0.0) || !(high >= low))
        return {kInfinity, -kInfinity};  // nothing is decided by position
    double root = low >= p ? lo : high < p ? hi : 0.5 * (lo + hi);
    if (low < p && high >= p) {
        // Secant rule on ln curve against u = 1/T, about linear for both
        // curves, kept inside the bracket the signs have shown.
        const auto u = [](double t) { return 1.0 / (t + 273.15); };
        const double target = std::log(p);
        double t0 = tA;
        double f0 = std::log(valueA) - target;
        double t1 = tB;
        double f1 = std::log(valueB) - target;
        double bracketLo = lo;
        double bracketHi = hi;
        for (int iteration = 0; iteration < 40; ++iteration) {
            const double u0 = u(t0);
            const double u1 = u(t1);
            double t = 1.0 / (u1 - f1 * (u1 - u0) / (f1 - f0)) - 273.15;
            if (!(t > bracketLo && t < bracketHi))
                t = 0.5 * (bracketLo + bracketHi);
            const double f = std::log(curve(t)) - target;
            if (f < 0.0)
                bracketLo = t;
            else
                bracketHi = t;
            root = t;
            if (std::fabs(t - t1) <= 1e-12 * (std::fabs(t) + 1.0) || f == 0.0)
                break;
            t0 = t1;
            f0 = f1;
            t1 = t;
            f1 = f;
        }
    }
    // The band about the root, widened until the curve lies beyond p by the
    // error bounds on both sides (a side past the bracket holds no midpoint).
    double delta = 1e-11 * (std::fabs(root) + 1.0);
    for (int attempt = 0; attempt < 16; ++attempt, delta *= 4.0) {
        const double a = root - delta;
        const double b = root + delta;
        const bool belowHolds = a <= lo || curve(a) * (1.0 + k) < p;
        const bool aboveHolds = b >= hi || curve(b) * (1.0 - k) >= p;
        if (belowHolds && aboveHolds)
            return {a, b};
    }
    return {kInfinity, -kInfinity};
}

template <class Curve>
double ReplaySaturationTemperature(Curve& saturationPressure, double p)
{
    // The line at 0, 12.5, … 375 °C, computed once: the two nodes about p
    // start the secant rule close to the root.
    constexpr int kNodes = 31;
    struct Nodes {
        double t[kNodes];
        double value[kNodes];
    };
    static const Nodes nodes = [&] {
        Nodes n{};
        for (int k = 0; k < kNodes; ++k) {
            n.t[k] = kSaturationBracketHigh * k / (kNodes - 1);
            n.value[k] = saturationPressure(n.t[k]);
        }
        return n;
    }();
    const double low = nodes.value[0];
    const double high = nodes.value[kNodes - 1];
    int k = 1;
    while (k < kNodes - 1 && nodes.value[k] < p)
        ++k;
    const RisingBand band = RisingCurveBand(saturationPressure, p, kMinimumTemperature, kSaturationBracketHigh, low,
                                            high, kSaturationPressureError, nodes.t[k - 1], nodes.value[k - 1],
                                            nodes.t[k], nodes.value[k]);
    return SaturationBisection(
        [&](double mid) { return mid <= band.a || mid >= band.b ? mid <= band.a : saturationPressure(mid) < p; });
}

template <class Curve>
double ReplayBoundaryTemperature(Curve& boundaryPressure, double p)
{
    static const double low = boundaryPressure(kBoundaryBracketLow);
    static const double high = boundaryPressure(kBoundaryBracketHigh);
    const RisingBand band = RisingCurveBand(boundaryPressure, p, kBoundaryBracketLow, kBoundaryBracketHigh, low, high,
                                            kBoundaryPressureError);
    return BoundaryBisection(
        [&](double mid) { return mid <= band.a || mid >= band.b ? mid <= band.a : boundaryPressure(mid) < p; });
}
