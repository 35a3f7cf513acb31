#include "fast/VapourEstimates.h"

#include <cmath>
#include <limits>

#include "equations/HelmholtzCommon.h"
#include "equations/HelmholtzSeries.h"
#include "fast/KernelFamilies.h"
#include "fast/MagnitudeArithmetic.h"
#include "equations/ReducingConstants.h"
#include "fast/RootCaloric.h"
#include "equations/SteamEquationData.h"

namespace {

using M = Magnitude;
using SteamEquationData::kSteamSeries;
constexpr int kSeriesCount = static_cast<int>(SteamEquationData::kSteamSeriesCount);

// The solver's bracket of volumes, m3/kg.
constexpr double kVolumeBracketLow = 0.0019;
constexpr double kVolumeBracketHigh = 400.0;
// θ at 550 °C, rounded up: the vapour side is the steam equation up to there.
constexpr double kSteamEquationThetaLimit = (550.0 + kCelsiusOffset) / kReducingTemperature * (1.0 + 1e-15);
// Neither these formulas nor the plain kernels take more than about a hundred
// rounded operations from the inputs to a result, so each lies within a
// hundred units of roundoff times the magnitude of the exact value; 450 units
// cover that four times over.
constexpr double kUnit = 1e-13;

// The temperature factors F0…F6 and F0′…F6′ of the steam equation and its
// temperature part, the plain kernels' own values: they add no difference
// between the estimate and the plain value.
struct TemperatureFactorEstimate {
    M f[kSeriesCount];
    M fT[kSeriesCount];
    M part;
    M partT;
};

TemperatureFactorEstimate FactorsFrom(HelmholtzTemperatureTerms& terms)
{
    TemperatureFactorEstimate e;
    const CommonFactors& f = terms.Factors();
    const CommonFactors& fT = terms.FactorsT();
    for (int i = 0; i < kSeriesCount; ++i) {
        const bool common = i < static_cast<int>(kCommonFactorCount);
        e.f[i] = Of(common ? f[i] : terms.SteamFactor6());
        e.fT[i] = Of(common ? fT[i] : terms.SteamFactor6T());
    }
    e.part = Of(terms.Part());
    e.partT = Of(terms.PartT());
    return e;
}

// Σ Fi·Si′(x) gathered into one polynomial Σ g[k]·x^k at this temperature,
// for Newton's method on the reduced pressure −∂ψ/∂χ in plain arithmetic.
struct GatheredIsotherm {
    double g[12] = {};
    double gas = 0.0;  // I·θ
};

GatheredIsotherm Gather(const TemperatureFactorEstimate& e, double theta)
{
    GatheredIsotherm iso;
    for (int i = 0; i < kSeriesCount; ++i)
        for (int j = 1; j <= kSteamSeries.length[i]; ++j)
            iso.g[j - 1] += e.f[i].v * (j * kSteamSeries.c[j][i]);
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
    const double inverse = 1.0 / chi;
    const double xV = kDensityScale * inverse * inverse;
    const double xVV = -2.0 * xV * inverse;
    double logV = inverse;
    double logVV = -inverse * inverse;
    double power = inverse;
    for (std::size_t k = 0; k < kVolumeLogCorrection.size(); ++k) {
        const double n = static_cast<double>(k + 1);
        power *= inverse;  // χ^(−n−1)
        logV += n * kVolumeLogCorrection[k] * power;
        logVV -= n * (n + 1.0) * kVolumeLogCorrection[k] * power * inverse;
    }
    const double psiV = xV * d - iso.gas * logV;
    const double psiVV = xV * xV * dX + xVV * d - iso.gas * logVV;
    return {-psiV, -psiVV};
}

}  // namespace

bool SteamVapourEstimate(Caloric what, double p, HelmholtzTemperatureTerms& terms, CaloricEstimate* estimate,
                         double* volumeHint)
{
    const double theta = terms.Theta();
    if (!(p > 1000.0 && p <= kVapourEstimatePressureLimit && theta <= kSteamEquationThetaLimit))
        return false;
    const double beta = ReducedPressure(p);
    const TemperatureFactorEstimate e = FactorsFrom(terms);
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
    if (!converged || !(v > 2.0 * kVolumeBracketLow && v < 0.99 * kVolumeBracketHigh))
        return false;

    // The terms at the root with their magnitudes.
    const M xM = Of(0.43) - kDensityScale / Of(chi);
    double xValue[13];      // x^j
    double xMagnitude[13];  // |x|^j with the magnitude of x
    xValue[0] = xMagnitude[0] = 1.0;
    for (int j = 1; j <= 12; ++j) {
        xValue[j] = xValue[j - 1] * xM.v;
        xMagnitude[j] = xMagnitude[j - 1] * xM.m;
    }
    M psi = e.part;
    M psiT = e.partT;
    M first = Of(0.0);    // Σ Fi·Si′
    double firstT = 0.0;  // Σ Fi′·Si′
    for (int i = 0; i < kSeriesCount; ++i) {
        M series = Of(0.0);
        M seriesX = Of(0.0);
        for (int j = 0; j <= kSteamSeries.length[i]; ++j) {
            const double c = kSteamSeries.c[j][i];
            series.v += c * xValue[j];
            series.m += std::fabs(c) * xMagnitude[j];
            if (j >= 1) {
                seriesX.v += (j * c) * xValue[j - 1];
                seriesX.m += std::fabs(j * c) * xMagnitude[j - 1];
            }
        }
        psi = psi + e.f[i] * series;
        psiT = psiT + e.fT[i] * series;
        first = first + e.f[i] * seriesX;
        firstT += e.fT[i].v * seriesX.v;
    }
    const M chiM = Of(chi);
    const M inverse = 1.0 / chiM;
    M volumeLog{std::log(chi), std::fabs(std::log(chi)) + 1.0};
    M volumeLogV = inverse;
    M power = Of(1.0);
    for (std::size_t k = 0; k < kVolumeLogCorrection.size(); ++k) {
        const double n = static_cast<double>(k + 1);
        power = power * inverse;
        volumeLog = volumeLog - kVolumeLogCorrection[k] * power;
        volumeLogV = volumeLogV + (n * kVolumeLogCorrection[k]) * (power * inverse);
    }
    const M xV = kDensityScale * (inverse * inverse);
    const M gas = kReducedGasConstant * Of(theta);
    psi = psi - gas * volumeLog;
    psiT = psiT - kReducedGasConstant * volumeLog;
    const M pressure = gas * volumeLogV - xV * first;  // −∂ψ/∂χ
    const double psiVT = xV.v * firstT - kReducedGasConstant * volumeLogV.v;

    const RootTerms root{chi, theta, psi, psiT, pressure, psiVT, -PressureAt(iso, chi).dBeta};
    if (!CaloricAtRoot(what, p, root, kUnit, estimate))
        return false;
    if (volumeHint)
        *volumeHint = v;
    return true;
}

namespace {

// The temperature factors and part by repeated multiplication, for the
// approximation only.
TemperatureFactorEstimate ApproximateFactors(double theta)
{
    double up[8];    // θ^k
    double down[8];  // θ^(−k)
    up[0] = down[0] = 1.0;
    const double inverse = 1.0 / theta;
    for (int k = 1; k < 8; ++k) {
        up[k] = up[k - 1] * theta;
        down[k] = down[k - 1] * inverse;
    }
    const double t21 = up[7] * up[7] * up[7];
    const double t22 = t21 * theta;
    const double t35 = t21 * up[7] * up[7];
    const double t43 = t35 * up[7] * theta;
    const double t44 = t43 * theta;
    const double t88 = t44 * t44;
    const double t206 = t88 * t88 * t22 * up[7] * theta;  // 176 + 22 + 7 + 1 = 206
    const double t207 = t206 * theta;
    const double n4 = 1.7 - 3.0153273 * t22;
    const double d4 = 0.3 + 1.0102442 * t44;
    const double d6 = t207 + 0.02382955;
    const double f[kSeriesCount] = {
        1.0,
        inverse,
        down[5],
        -0.065231876 * up[7] + 1.9419 * theta - 1.87 + 454.98995 * down[1] - 2370.615 * down[2] +
            4544.9462 * down[3] - 3795.8482 * down[4] + 1166.534 * down[5],
        n4 / d4,
        0.00213843 * t22 * up[2] - 3.98559e-05 * t35 * theta,
        1.0 / d6,
    };
    const double fT[kSeriesCount] = {
        0.0,
        -down[2],
        -5.0 * down[6],
        (-7.0 * 0.065231876) * up[6] + 1.9419 - 454.98995 * down[2] + (2.0 * 2370.615) * down[3] -
            (3.0 * 4544.9462) * down[4] + (4.0 * 3795.8482) * down[5] - (5.0 * 1166.534) * down[6],
        ((-22.0 * 3.0153273) * t21 * d4 - n4 * (44.0 * 1.0102442) * t43) / (d4 * d4),
        (24.0 * 0.00213843) * t22 * theta - (36.0 * 3.98559e-05) * t35,
        -207.0 * t206 / (d6 * d6),
    };
    TemperatureFactorEstimate e;
    for (int i = 0; i < kSeriesCount; ++i) {
        e.f[i] = Of(f[i]);
        e.fT[i] = Of(fT[i]);
    }
    const double logTheta = std::log(theta);
    e.part = Of(30.71788 - 35.66832 * theta - 2.264825 * up[2] + (0.658496 - 9.42826 * theta) * logTheta);
    e.partT = Of(-35.66832 - (2.0 * 2.264825) * theta - 9.42826 * logTheta + (0.658496 - 9.42826 * theta) / theta);
    return e;
}

}  // namespace

double SteamVapourApproximation(Caloric what, double p, double t, double* volumeHint)
{
    const double theta = ReducedTemperature(t);
    const double beta = ReducedPressure(p);
    const TemperatureFactorEstimate e = ApproximateFactors(theta);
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
    const double x = DensityVariableX(chi);
    double psi = e.part.v;
    double psiT = e.partT.v;
    for (int i = 0; i < kSeriesCount; ++i) {
        double series = 0.0;
        for (int j = kSteamSeries.length[i]; j >= 0; --j)
            series = series * x + kSteamSeries.c[j][i];
        psi += e.f[i].v * series;
        psiT += e.fT[i].v * series;
    }
    double logChi = std::log(chi);
    double power = 1.0;
    for (double c : kVolumeLogCorrection) {
        power /= chi;
        logChi -= c * power;
    }
    psi -= kReducedGasConstant * theta * logChi;
    psiT -= kReducedGasConstant * logChi;
    const double v = chi * kReducingVolume;
    if (volumeHint)
        *volumeHint = v;
    constexpr double kPcVc = kReducingPressure * kReducingVolume;
    if (what == Caloric::Entropy)
        return -(kPcVc / kReducingTemperature) * psiT;
    const double u = kPcVc * (psi - theta * psiT);
    return what == Caloric::Enthalpy ? u + p * v : u;
}
