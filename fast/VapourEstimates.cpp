#include "fast/VapourEstimates.h"

#include <cmath>

#include "equations/HelmholtzCommon.h"
#include "equations/HelmholtzSeries.h"
#include "fast/KernelFamilies.h"
#include "fast/MagnitudeArithmetic.h"
#include "equations/ReducingConstants.h"
#include "fast/RootCaloric.h"
#include "fast/SteamEstimateTerms.h"
#include "equations/SteamEquationData.h"
#include "equations/VolumeSolvers.h"

namespace {

using M = Magnitude;
using SteamEquationData::kSteamSeries;
constexpr int kSeriesCount = static_cast<int>(SteamEquationData::kSteamSeriesCount);

// The solver's bracket of volumes, m3/kg.
constexpr double kVolumeBracketLow = kSteamVapourBracketLow;
constexpr double kVolumeBracketHigh = kSteamVapourBracketHigh;
// θ at 550 °C, rounded up: the vapour side is the steam equation up to there.
constexpr double kSteamEquationThetaLimit = (kSteamOnlyLimit + kCelsiusOffset) / kReducingTemperature * (1.0 + 1e-15);
// Neither these formulas nor the plain kernels take more than about a hundred
// rounded operations from the inputs to a result, so each lies within a
// hundred units of roundoff times the magnitude of the exact value; 450 units
// cover that four times over.
constexpr double kUnit = 1e-13;

// Σ Fi·Si′(x) gathered into one polynomial Σ g[k]·x^k at this temperature,
// for Newton's method on the reduced pressure −∂ψ/∂χ in plain arithmetic.
struct GatheredIsotherm {
    double g[12] = {};
    double gas = 0.0;  // I·θ
};

GatheredIsotherm Gather(const SteamFactorValues<double>& e, double theta)
{
    GatheredIsotherm iso;
    for (int i = 0; i < kSeriesCount; ++i)
        for (int j = 1; j <= kSteamSeries.length[i]; ++j)
            iso.g[j - 1] += e.f[0][i] * SeriesCoefficient<1>(kSteamSeries, j, i);
    iso.gas = kReducedGasConstant * theta;
    return iso;
}

struct PressureSlope {
    double beta;   // −∂ψ/∂χ
    double dBeta;  // its derivative with respect to χ
};

PressureSlope PressureAt(const GatheredIsotherm& iso, double chi)
{
    const double x = DensityVariableX(chi);
    double d = 0.0;
    double dX = 0.0;
    for (int k = 11; k >= 0; --k) {
        dX = dX * x + d;
        d = d * x + iso.g[k];
    }
    const MultipliedPowers<double> powers(chi, 6);  // χ^(−6) … χ^(−1), χ², χ³
    const double xV = DensityVariableVOf(powers);
    const double xVV = DensityVariableVVOf(powers);
    const double psiV = xV * d - iso.gas * VolumeLogOf<1>(chi, powers);
    const double psiVV = xV * xV * dX + xVV * d - iso.gas * VolumeLogOf<2>(chi, powers);
    return {-psiV, -psiVV};
}

// The root χ of −∂ψ/∂χ = β from the hint or the ideal-gas volume.
bool VolumeRoot(const GatheredIsotherm& iso, double beta, const double* volumeHint, double* chi)
{
    *chi = volumeHint && *volumeHint > 0.0 ? ReducedVolume(*volumeHint) : iso.gas / beta;
    const auto pressure = [&](double x, double* value, double* slope) {
        const PressureSlope ps = PressureAt(iso, x);
        *value = ps.beta;
        *slope = ps.dBeta;
    };
    return NewtonRoot(pressure, beta, -1.0, chi);
}

}  // namespace

bool SteamVapourEstimate(Caloric what, double p, HelmholtzTemperatureTerms& terms, CaloricEstimate* estimate,
                         double* volumeHint)
{
    const double theta = terms.Theta();
    if (!(p > 0.0 && p <= kVapourEstimatePressureLimit && theta <= kSteamEquationThetaLimit))
        return false;
    const double beta = ReducedPressure(p);
    const SteamFactorValues<double> e = SteamFactorValuesOf(terms);
    const GatheredIsotherm iso = Gather(e, theta);

    double chi = 0.0;
    if (!VolumeRoot(iso, beta, volumeHint, &chi))
        return false;
    const double v = chi * kReducingVolume;
    if (!(v > 2.0 * kVolumeBracketLow && v < 0.99 * kVolumeBracketHigh) || !FloorBelowRoot(p, theta, v))
        return false;

    // The kernels at the root with their magnitudes.
    const M chiM = Of(chi);
    SteamEstimateTerms<M> atRoot(Of(kDensityOffsetX) - kDensityScale / chiM, chiM, theta, WithMagnitudes(e));
    const M psi = SteamEquationData::SteamHelmholtzOf(atRoot);
    const M psiT = SteamEquationData::SteamHelmholtzTOf(atRoot);
    const M pressure = -SteamEquationData::SteamHelmholtzVOf(atRoot);  // −∂ψ/∂χ
    const double psiVT = SteamEquationData::SteamHelmholtzVTOf(atRoot).v;

    const RootTerms root{chi, theta, psi, psiT, pressure, psiVT, -PressureAt(iso, chi).dBeta};
    if (!CaloricAtRoot(what, p, root, kUnit, estimate))
        return false;
    if (volumeHint)
        *volumeHint = v;
    return true;
}
