#pragma once
// Two temperatures on either side of the root of a bisection for the
// temperature at which a caloric property along an isobar reaches a target.
// The exact property rises with temperature over [lo, hi] (cp > 0), and the
// plain functions' value lies within a bound E of it there; where an
// estimate shows the exact value at the lower anchor at most target − E, and
// at the upper one above target + E, each midpoint below the lower or above
// the upper anchor compares with the target as the anchor does, without any
// evaluation. E is taken as kSpreadMargin times the largest bound of the
// plain value's distance from the exact one (the estimates' spread) at lo
// and about the root: along an isobar that bound stays within a quarter of
// the margin times its value at lo (a test sweeps the isobars), and it lies
// far above the plain value's real distance.
#include <algorithm>
#include <cmath>
#include <limits>

#include "fast/CaloricEstimates.h"

inline constexpr double kSpreadMargin = 64.0;

struct CaloricAnchors {
    bool valid = false;
    double lo = 0.0;  // the interval on which the anchors decide
    double hi = 0.0;
    double low = -std::numeric_limits<double>::infinity();  // at or below: value at most the target
    double high = std::numeric_limits<double>::infinity();  // at or above: value above the target

    bool Decides(double t, bool* atMost) const
    {
        if (!valid || t < lo || t > hi || (t > low && t < high))
            return false;
        *atMost = t <= low;
        return true;
    }
};

// estimate(t, &e) gives an estimate with a bound of its distance from the plain
// value at t in [lo, hi], or false; approximate(t) the value without a bound
// (not a number where it has none), for finding the root.
template <class Estimate, class Approximate>
CaloricAnchors FindCaloricAnchors(Estimate estimate, Approximate approximate, double lo, double hi, double target)
{
    CaloricAnchors anchors;
    CaloricEstimate atLo{};
    if (!(lo < hi) || !estimate(lo, &atLo))
        return anchors;
    const double endSpread = atLo.spread;
    if (!(atLo.value < target)) {
        // The root lies below lo: every midpoint in [lo, hi] is above the
        // target where the value at lo is, with the bound E.
        if (atLo.value - atLo.error - atLo.spread - kSpreadMargin * endSpread > target) {
            anchors.lo = lo;
            anchors.hi = hi;
            anchors.high = lo;
            anchors.valid = true;
        }
        return anchors;
    }
    const double valueAtHi = approximate(hi);
    if (!std::isfinite(valueAtHi))
        return anchors;
    if (!(valueAtHi > target)) {
        // The root lies above hi: every midpoint in [lo, hi] is at most the
        // target where the value at hi is, with the bound E.
        CaloricEstimate atHi{};
        if (estimate(hi, &atHi) &&
            atHi.value + atHi.error + atHi.spread + kSpreadMargin * std::max(endSpread, atHi.spread) <= target) {
            anchors.lo = lo;
            anchors.hi = hi;
            anchors.low = hi;
            anchors.valid = true;
        }
        return anchors;
    }

    // The root by the secant method from the ends, to a tenth of the distance
    // the anchors will keep from it.
    const double tolerance = std::max(1e-7, 0.15 * kSpreadMargin * endSpread * (hi - lo) / (valueAtHi - atLo.value));
    double t0 = lo;
    double h0 = atLo.value;
    double t1 = hi;
    double h1 = valueAtHi;
    // A step below the tolerance leaves the root far closer than that: it is
    // taken without evaluating there.
    double root = 0.0;
    for (int iteration = 0;; ++iteration) {
        if (iteration == 16 || !(h1 != h0))
            return anchors;
        const double next = std::clamp(t1 - (h1 - target) * (t1 - t0) / (h1 - h0), lo, hi);
        if (std::fabs(next - t1) <= tolerance) {
            root = next;
            break;
        }
        const double value = approximate(next);
        if (!std::isfinite(value))
            return anchors;
        t0 = t1;
        h0 = h1;
        t1 = next;
        h1 = value;
    }
    const double slope = (h1 - h0) / (t1 - t0);
    if (!(slope > 0.0))
        return anchors;

    anchors.lo = lo;
    anchors.hi = hi;
    double delta = std::max(1.1 * kSpreadMargin * endSpread / slope, 1e-6);
    for (int attempt = 0; attempt < 4; ++attempt, delta *= 4.0) {
        // An anchor beyond an end is not needed: no midpoint lies there.
        const double a = root - delta;
        const double b = root + delta;
        CaloricEstimate below{};
        CaloricEstimate above{};
        if ((a > lo && !estimate(a, &below)) || (b < hi && !estimate(b, &above)))
            return anchors;
        const double bound = kSpreadMargin * std::max({endSpread, below.spread, above.spread});
        const bool lowOk = a <= lo || below.value + below.error + below.spread + bound <= target;
        const bool highOk = b >= hi || above.value - above.error - above.spread - bound > target;
        if (lowOk && highOk) {
            anchors.low = a > lo ? a : -std::numeric_limits<double>::infinity();
            anchors.high = b < hi ? b : std::numeric_limits<double>::infinity();
            anchors.valid = true;
            return anchors;
        }
    }
    anchors = CaloricAnchors{};
    return anchors;
}
