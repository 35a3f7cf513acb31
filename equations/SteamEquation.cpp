// The steam equation (A): ψ = Σ(i = 0…6) Si(x)·Fi(θ) + P(θ) + (0.658496 − 9.42826·θ)·ln θ − I·θ·L(χ).
#include <array>
#include <cmath>

#include "equations/HelmholtzCommon.h"
#include "equations/HelmholtzSeries.h"
#include "equations/ReducingConstants.h"
#include "equations/SteamEquationData.h"
#include "equations/SteamEquations.h"

using namespace SteamEquationData;

namespace {

SteamFactors WithFactor6(const CommonFactors& common, double f6)
{
    return {common[0], common[1], common[2], common[3], common[4], common[5], f6};
}

SteamFactors SteamFactorsAt(double theta) { return WithFactor6(TemperatureFactors(theta), SteamFactor6(theta)); }
SteamFactors SteamFactorsT(double theta) { return WithFactor6(TemperatureFactorsT(theta), SteamFactor6T(theta)); }
SteamFactors SteamFactorsTT(double theta) { return WithFactor6(TemperatureFactorsTT(theta), SteamFactor6TT(theta)); }

}  // namespace

double SteamHelmholtz(double chi, double theta)
{
    const double x = DensityVariableX(chi);
    const double common = HelmholtzTemperaturePart(theta) - kReducedGasConstant * theta * VolumeLog(chi);
    return SeriesSum(kSteamSeries, x, SteamFactorsAt(theta)) + common;
}

double SteamHelmholtzT(double chi, double theta)
{
    const double x = DensityVariableX(chi);
    return SeriesSum(kSteamSeries, x, SteamFactorsT(theta)) + HelmholtzTemperaturePartT(theta) -
           kReducedGasConstant * VolumeLog(chi);
}

double SteamHelmholtzV(double chi, double theta)
{
    const double x = DensityVariableX(chi);
    return DensityVariableV(chi) * SeriesSumX(kSteamSeries, x, SteamFactorsAt(theta)) -
           kReducedGasConstant * theta * VolumeLogV(chi);
}

double SteamHelmholtzTT(double chi, double theta)
{
    const double x = DensityVariableX(chi);
    return SeriesSum(kSteamSeries, x, SteamFactorsTT(theta)) + HelmholtzTemperaturePartTT(theta);
}

double SteamHelmholtzVV(double chi, double theta)
{
    const double x = DensityVariableX(chi);
    const SteamFactors f = SteamFactorsAt(theta);
    return std::pow(DensityVariableV(chi), 2.0) * SeriesSumXX(kSteamSeries, x, f) +
           DensityVariableVV(chi) * SeriesSumX(kSteamSeries, x, f) -
           kReducedGasConstant * theta * VolumeLogVV(chi);
}

double SteamHelmholtzVT(double chi, double theta)
{
    const double x = DensityVariableX(chi);
    return DensityVariableV(chi) * SeriesSumX(kSteamSeries, x, SteamFactorsT(theta)) -
           kReducedGasConstant * VolumeLogV(chi);
}

double SteamEquationEntropy(double /*p*/, double t, double v)
{
    return HelmholtzEntropy(SteamHelmholtzT(ReducedVolume(v), ReducedTemperature(t)));
}

double SteamEquationEnthalpy(double p, double t, double v)
{
    const double chi = ReducedVolume(v);
    const double theta = ReducedTemperature(t);
    return HelmholtzEnthalpy(SteamHelmholtz(chi, theta), chi, theta, ReducedPressure(p),
                             SteamEquationEntropy(p, t, v));
}
