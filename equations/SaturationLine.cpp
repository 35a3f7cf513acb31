#include "equations/SaturationLine.h"

#include <array>
#include <cmath>

#include "equations/FormulationLimits.h"
#include "equations/CurveBisections.h"
#include "equations/ReducingConstants.h"
#include "equations/SteamEquations.h"

namespace {

// Chebyshev coefficients a0…a11 of ln(ps/pc) in z.
constexpr int kSaturationTerms = 12;
constexpr std::array<double, kSaturationTerms> kSaturationSeries = {
    -4.0596821,      // a0
    5.1322555,       // a1
    -1.1842407,      // a2
    0.11779592,      // a3
    -0.005157642,    // a4
    -0.0014689537,   // a5
    0.00053622818,   // a6
    0.00012455399,   // a7
    -4.9154288e-05,  // a8
    4.6302565e-05,   // a9
    1.5301334e-05,   // a10
    -2.095453e-05,   // a11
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

double SaturationTemperature(double p)
{
    return SaturationBisection([p](double mid) { return SaturationPressure(mid) < p; });
}

double BoundaryPressure(double t)
{
    return -kReducingPressure * DenseHelmholtzV(kBoundaryReducedVolume, ReducedTemperature(t));
}

double BoundaryTemperature(double p)
{
    return BoundaryBisection([p](double mid) { return BoundaryPressure(mid) < p; });
}
