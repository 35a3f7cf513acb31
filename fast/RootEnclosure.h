#pragma once
// An enclosure of the temperature at which a caloric property along an isobar
// reaches a target: two temperatures, low and high, about the root. Along the
// isobar the plain value lies within PlainSpread of a function that rises at
// least at LeastCaloricSlope (the exact property: cp and, for u,
// cp − p·(∂v/∂T)p bounded below), so one value near the root, plain or an
// estimate with its bound, shows every temperature at or below low to have a
// plain value at most the target and every one at or above high a value above
// it: each midpoint of the bisection outside (low, high) is decided by its
// position.
// The root is found on values without a bound, from the tables' guess
// (fast/BackwardGuess.h).
#include <algorithm>
#include <cmath>
#include <limits>

#include "calculation/StatePhysics.h"
#include "equations/EquationNames.h"
#include "equations/ReducingConstants.h"
#include "fast/CaloricEstimates.h"

// The bound of the plain value's distance from the exact one, some ten times
// the largest noise of rounding and of the volume roots' 1e-9 tolerance seen
// along the isobars: 2e-9 of the largest enthalpy (5e6 J/kg) or entropy
// (1.2e4 J/(kg·K)) of the range of states.
inline double PlainSpread(Caloric what) { return what == Caloric::Entropy ? 2.4e-5 : 1e-2; }

// A bound below the slope of the exact s, h or u along an isobar of the side,
// at temperatures up to highest °C: 0.8 of the least cp (liquid 3818, vapour
// 1864 J/(kg·K), at the corners of 0 °C with 100 MPa or the lowest pressure)
// and of the least cp − p·(∂v/∂T)p (liquid 3802, vapour 1401) seen on 200,000
// states of each side; for s that over the highest absolute temperature.
inline double LeastCaloricSlope(PlaneSide side, Caloric what, double highest)
{
    const bool liquid = side == PlaneSide::Liquid;
    const double energy = what == Caloric::InternalEnergy ? (liquid ? 3040.0 : 1120.0) : (liquid ? 3050.0 : 1490.0);
    return what == Caloric::Entropy ? energy / (highest + kCelsiusOffset) : energy;
}

struct RootEnclosure {
    double low = -std::numeric_limits<double>::infinity();  // at or below: value at most the target
    double high = std::numeric_limits<double>::infinity();  // at or above: value above the target
};

// A value of the side less the target at one temperature, with the slope
// along the isobar where the evaluation gives it (else not a number).
struct RootProbe {
    double f;
    double slope;
};

// The temperature in [lo, hi] at which probe(t).f comes within tolerance of
// zero, or the end of a step taken from within 4096 tolerances: from start,
// by Newton steps where the probe gives a slope and secant steps otherwise
// (the first with firstSlope), kept inside the bracket known from the signs,
// by regula falsi where a step leaves it. *slope receives the slope there.
// False where no such temperature is found.
template <class Probe>
bool FindRoot(Probe probe, double lo, double hi, double start, double firstSlope, double tolerance, double* root,
              double* slope)
{
    constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();
    double a = lo, fa = kUnknown;  // f(a) < 0 where known
    double b = hi, fb = kUnknown;  // f(b) > 0 where known
    double lastT = kUnknown, lastF = kUnknown;
    double t = start;
    for (int iteration = 0; iteration < 40; ++iteration) {
        const RootProbe here = probe(t);
        if (!std::isfinite(here.f))
            return false;
        const double secant = std::isfinite(lastT) ? (here.f - lastF) / (t - lastT) : firstSlope;
        *slope = here.slope > 0.0 && std::isfinite(here.slope) ? here.slope : secant;
        // At or beyond an end of the bracket the root is that end.
        if (std::fabs(here.f) <= tolerance || (t == lo && here.f > 0.0) || (t == hi && here.f < 0.0)) {
            *root = t;
            return true;
        }
        if (here.f < 0.0) {
            a = t;
            fa = here.f;
        } else {
            b = t;
            fb = here.f;
        }
        if (!(b - a > 1e-12 * (std::fabs(a) + 1.0))) {
            *root = 0.5 * (a + b);
            return true;
        }
        double next = *slope > 0.0 ? t - here.f / *slope : kUnknown;
        // A Newton or secant step from within 4096 tolerances mostly lands
        // within one of the root: it is taken without a probe at its end.
        // Where it does not, the enclosure's ends move out (EncloseRoot).
        if (next > a && next < b && std::fabs(here.f) <= 4096.0 * tolerance) {
            *root = next;
            return true;
        }
        if (!(next > a && next < b)) {
            // Outside the bracket: an end not yet evaluated, else regula
            // falsi between the ends, else their middle.
            if (!std::isfinite(fb))
                next = b;
            else if (!std::isfinite(fa))
                next = a;
            else
                next = a - fa * (b - a) / (fb - fa);
            if (!(next >= a && next <= b) || next == t)
                next = 0.5 * (a + b);
        }
        lastT = t;
        lastF = here.f;
        t = next;
    }
    return false;
}

// probe(t): the side's value less the target at t (RootProbe), from values
// close to the plain ones (to some units in the tenth digit); bounded(t): the
// side's plain value at t or an estimate of it with a bound of its distance
// from the plain value; leastSlope(t): a bound below the exact property's
// slope along the isobar at temperatures up to t (LeastCaloricSlope). The
// root is sought from start, and the one bounded value there places both
// ends: the exact property lies within the estimate's bound and a spread of
// it, and rises at least at leastSlope on either side. False where no root is
// found within [lo, hi], or the value there lies over 1024 spreads from the
// target.
template <class Probe, class Bounded, class LeastSlope>
bool EncloseRoot(Probe probe, Bounded bounded, double lo, double hi, double start, double target, double spread,
                 double firstSlope, LeastSlope leastSlope, RootEnclosure* enclosure)
{
    double root = 0.0;
    double slope = 0.0;
    if (!(lo < hi) || !std::isfinite(target) ||
        !FindRoot(probe, lo, hi, start, firstSlope, 0.25 * spread, &root, &slope))
        return false;
    const CaloricEstimate e = bounded(root);
    // A root the values without a bound placed wrongly.
    if (!(std::fabs(e.value - target) <= 1024.0 * spread))
        return false;
    // Below low the exact value lies under target − spread, above high over
    // target + spread; a sixty-fourth more covers the roundings. The slope's
    // bound is taken up to a kelvin above the root, where the ends mostly
    // lie, else up to hi.
    const double rise = (std::fabs(e.value - target) + e.error + 2.0 * spread) * (1.0 + 1.0 / 64.0);
    const double reach = std::min(hi, root + 1.0);
    double distance = rise / leastSlope(reach);
    if (!(distance <= reach - root))
        distance = rise / leastSlope(hi);
    if (!std::isfinite(distance))
        return false;
    RootEnclosure found;
    if (root - distance > lo)
        found.low = root - distance;
    if (root + distance < hi)
        found.high = root + distance;
    *enclosure = found;
    return true;
}
