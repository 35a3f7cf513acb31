#pragma once
// The temperature bisections that invert the saturation line and the boundary
// isochore, each written once. below(mid) says whether the curve's pressure at
// the midpoint lies below the pressure sought: the plain functions ask the
// curve itself, the fast evaluation's replays decide by position where that is
// certain. Both walk the same midpoints and stop at the same one.
#include <cmath>

#include "equations/ChooseBits.h"
#include "equations/FormulationLimits.h"

// ts(p) on [0, 375] °C: the last midpoint. Outside the bracket the result runs
// to its nearest end (375 above ps(375); towards 0 below ps(0), where the
// additive 1e-200 bounds the count of halvings).
template <class Below>
double SaturationBisection(Below below)
{
    double lo = kMinimumTemperature;
    double hi = kSaturationBracketHigh;
    double current = kSaturationBracketHigh;
    double previous = 0.0;
    while (!(std::fabs(previous - current) <= 1e-9 * current + 1e-200)) {
        previous = current;
        const double mid = (lo + hi) * 0.5;
        const bool lower = below(mid);
        lo = Choose(lower, mid, lo);
        hi = Choose(lower, hi, mid);
        current = mid;
    }
    return current;
}

// tb(p) on [370, 550] °C: the last midpoint, 370 below the boundary pressure
// at 370 °C and 550 above that at 550 °C.
template <class Below>
double BoundaryBisection(Below below)
{
    double lo = kBoundaryBracketLow;
    double hi = kBoundaryBracketHigh;
    double previous = 0.0;
    for (;;) {
        const double mid = (lo + hi) * 0.5;
        const bool lower = below(mid);
        lo = Choose(lower, mid, lo);
        hi = Choose(lower, hi, mid);
        if (1e-9 * mid + 1e-200 > std::fabs(previous - mid))
            return mid;
        previous = mid;
    }
}
