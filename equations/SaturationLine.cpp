#include "equations/SaturationLine.h"

#include <array>
#include <cmath>

#include "equations/FormulationLimits.h"
#include "equations/ReducingConstants.h"
#include "equations/SteamEquations.h"

namespace {

// Chebyshev coefficients a0…a11 of ln(ps/pc) in z.
constexpr int kSaturationTerms = 12;
constexpr std::array<double, kSaturationTerms> kSaturationSeries = {
    -4.0596821,     // a0
    5.1322555,      // a1
    -1.1842407,     // a2
    0.11779592,     // a3
    -0.005157642,   // a4
    -0.0014689537,  // a5
    0.00053622818,  // a6
    0.00012455399,  // a7
    -4.9154288e-05, // a8
    4.6302565e-05,  // a9
    1.5301334e-05,  // a10
    -2.095453e-05,  // a11
};

}  // namespace

double SaturationPressure(double t)
{
    const double theta = ReducedTemperature(t);
    const double tau = 1.0 / theta - 0.95;
    const double z = (2.0 * std::pow(tau, 0.4) - 1.45220717) / (-0.84878953);
    // T0 = 1, T1 = z, T(k+1) = 2·z·T(k) − T(k−1), summed from k = 0 upwards.
    double previous = 1.0;
    double current = z;
    double sum = kSaturationSeries[0] * previous + kSaturationSeries[1] * current;
    for (int k = 2; k < kSaturationTerms; ++k) {
        const double next = 2.0 * z * current - previous;
        previous = current;
        current = next;
        sum += kSaturationSeries[k] * current;
    }
    return kReducingPressure * std::exp(sum);
}

// Bisection on [0, 375] °C; returns the last midpoint. Outside the bracket the
// result runs to its nearest end (375 above ps(375); towards 0 below ps(0),
// where the additive 1e-200 bounds the count of halvings).
double SaturationTemperature(double p)
{
    double lo = kMinimumTemperature;
    double hi = kSaturationBracketHigh;
    double current = kSaturationBracketHigh;
    double previous = 0.0;
    while (!(std::fabs(previous - current) <= 1e-9 * current + 1e-200)) {
        previous = current;
        const double mid = (lo + hi) * 0.5;
        if (SaturationPressure(mid) < p)
            lo = mid;
        else
            hi = mid;
        current = mid;
    }
    return current;
}

double BoundaryPressure(double t)
{
    return -kReducingPressure * DenseHelmholtzV(kBoundaryReducedVolume, ReducedTemperature(t));
}

// Bisection on [370, 550] °C; returns the last midpoint, 370 below
// BoundaryPressure(370) and 550 above BoundaryPressure(550).
double BoundaryTemperature(double p)
{
    double lo = kBoundaryBracketLow;
    double hi = kBoundaryBracketHigh;
    double previous = 0.0;
    for (;;) {
        const double mid = (lo + hi) * 0.5;
        if (BoundaryPressure(mid) < p)
            lo = mid;
        else
            hi = mid;
        if (1e-9 * mid + 1e-200 > std::fabs(previous - mid))
            return mid;
        previous = mid;
    }
}
