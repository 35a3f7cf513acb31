#include "fast/VapourEstimates.h"

#include <cmath>
#include <limits>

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

    // Newton's method on χ from the hint or the ideal-gas volume, with one more
    // step once the steps fall below 1e-10 of χ; what the root is still off by
    // enters the bound.
    double chi = volumeHint && *volumeHint > 0.0 ? ReducedVolume(*volumeHint) : kReducedGasConstant * theta / beta;
    bool converged = false;
    int iterations = 0;
    for (bool last = false; iterations < 30 && !converged; ++iterations) {
        const PressureSlope ps = PressureAt(iso, chi);
        if (!(ps.dBeta < 0.0))
            return false;
        const double step = (ps.beta - beta) / ps.dBeta;
        chi -= step;
        if (!(chi > 0.0))
            return false;
        converged = last;
        last = std::fabs(step) <= 1e-10 * chi;
    }
    const double v = chi * kReducingVolume;
    if (!converged || !(v > 2.0 * kVolumeBracketLow && v < 0.99 * kVolumeBracketHigh) || !FloorBelowRoot(p, theta, v))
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

namespace {

// The powers of θ the factors F0…F6 and F0′…F6′ take, by repeated
// multiplication: the large ones each from earlier ones, once.
class ApproximationPowers {
public:
    explicit ApproximationPowers(double theta) : m_small(theta)
    {
        const double t7 = m_small(7);
        m_t21 = t7 * t7 * t7;
        m_t22 = m_t21 * theta;
        m_t23 = m_t22 * theta;
        m_t24 = m_t23 * theta;
        m_t35 = m_t21 * t7 * t7;
        m_t36 = m_t35 * theta;
        m_t43 = m_t36 * t7;
        m_t44 = m_t43 * theta;
        const double t88 = m_t44 * m_t44;
        m_t206 = t88 * t88 * m_t22 * t7 * theta;  // 176 + 22 + 7 + 1
        m_t207 = m_t206 * theta;
    }
    double operator()(int e) const
    {
        switch (e) {
        case 21: return m_t21;
        case 22: return m_t22;
        case 23: return m_t23;
        case 24: return m_t24;
        case 35: return m_t35;
        case 36: return m_t36;
        case 43: return m_t43;
        case 44: return m_t44;
        case 206: return m_t206;
        case 207: return m_t207;
        default: return m_small(e);
        }
    }
    double Log() const { return m_small.Log(); }
    static double Power(double y, int n) { return MultipliedPower(y, n); }
    static double Constant(double c) { return c; }

private:
    MultipliedPowers<double> m_small;
    double m_t21, m_t22, m_t23, m_t24, m_t35, m_t36, m_t43, m_t44, m_t206, m_t207;
};

// The temperature factors and part by repeated multiplication, for the
// approximation only.
SteamFactorValues<double> ApproximateFactors(double theta)
{
    const ApproximationPowers powers(theta);
    const SteamEquationData::SteamFactors f = SteamEquationData::SteamFactorsOf<0>(theta, powers);
    const SteamEquationData::SteamFactors fT = SteamEquationData::SteamFactorsOf<1>(theta, powers);
    SteamFactorValues<double> e;
    for (int i = 0; i < kSeriesCount; ++i) {
        e.f[0][i] = f[i];
        e.f[1][i] = fT[i];
    }
    e.part[0] = IdealPartOf<0>(theta, powers);
    e.part[1] = IdealPartOf<1>(theta, powers);
    return e;
}

}  // namespace

double SteamVapourApproximation(Caloric what, double p, double t, double* volumeHint)
{
    const double theta = ReducedTemperature(t);
    const double beta = ReducedPressure(p);
    const SteamFactorValues<double> e = ApproximateFactors(theta);
    const GatheredIsotherm iso = Gather(e, theta);
    double chi = volumeHint && *volumeHint > 0.0 ? ReducedVolume(*volumeHint) : kReducedGasConstant * theta / beta;
    for (int iteration = 0; iteration < 30; ++iteration) {
        const PressureSlope ps = PressureAt(iso, chi);
        if (!(ps.dBeta < 0.0))
            return std::numeric_limits<double>::quiet_NaN();
        const double step = (ps.beta - beta) / ps.dBeta;
        chi -= step;
        if (!(chi > 0.0))
            return std::numeric_limits<double>::quiet_NaN();
        if (std::fabs(step) <= 1e-12 * chi)
            break;
    }
    SteamEstimateTerms<double> terms(DensityVariableX(chi), chi, theta, e);
    const double psi = SteamEquationData::SteamHelmholtzOf(terms);
    const double psiT = SteamEquationData::SteamHelmholtzTOf(terms);
    const double v = chi * kReducingVolume;
    if (volumeHint)
        *volumeHint = v;
    constexpr double kPcVc = kReducingPressure * kReducingVolume;
    if (what == Caloric::Entropy)
        return -(kPcVc / kReducingTemperature) * psiT;
    const double u = kPcVc * (psi - theta * psiT);
    return what == Caloric::Enthalpy ? u + p * v : u;
}
