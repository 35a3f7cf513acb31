// The hot-steam equation's caloric values at its vapour root found by
// Newton's method, with a bound of their distance from the plain values.
#include <cmath>

#include "equations/HelmholtzCommon.h"
#include "equations/HotSteamEquationData.h"
#include "fast/KernelFamilies.h"
#include "fast/MagnitudeArithmetic.h"
#include "equations/ReducingConstants.h"
#include "fast/RootCaloric.h"
#include "fast/VapourEstimates.h"

using namespace HotSteamEquationData;

namespace {

using M = Magnitude;

// As the steam equation's estimate (VapourEstimates.cpp): the solver's
// bracket, and the unit of the magnitudes.
constexpr double kVolumeBracketHigh = 500.0;  // m3/kg
constexpr double kUnit = 1e-13;
// θ at 600 °C, rounded down: the vapour side is the hot-steam equation from there.
constexpr double kHotSteamThetaStart = (600.0 + kCelsiusOffset) / kReducingTemperature * (1.0 - 1e-15);

// pe/pc = q·(I·θ + Σ k[n]·q^n), q = 1/χ, with the plain kernel's terms.
struct HotIsotherm {
    double k[kCorrectionVolumeTerms + 1] = {};
    double gas = 0.0;

    void Pressure(double q, double* beta, double* dBetaDq) const
    {
        double sum = 0.0;
        double slope = 0.0;
        for (int n = kCorrectionVolumeTerms; n >= 1; --n) {
            sum = (sum + k[n]) * q;
            slope = (slope + (n + 1) * k[n]) * q;
        }
        *beta = q * (gas + sum);
        *dBetaDq = gas + slope;
    }
};

}  // namespace

bool HotSteamVapourEstimate(Caloric what, double p, HotSteamTemperatureTerms& terms, CaloricEstimate* estimate,
                            double* volumeHint)
{
    const double theta = terms.Theta();
    if (!(p > 1000.0 && theta >= kHotSteamThetaStart))
        return false;
    const double beta = ReducedPressure(p);
    const double band = terms.Band(0);
    const double bandT = terms.Band(1);
    const double w = BandArgument(theta);

    HotIsotherm iso;
    iso.gas = kI * theta;
    for (int n = 1; n <= kCorrectionVolumeTerms; ++n) {
        const double b = n <= kVirialVolumeTerms ? terms.Virial(0, n) : 0.0;
        iso.k[n] = iso.gas * b + band * iso.gas * kCorrection[n - 1].cPrime -
                   band * kBandWeight * w * n * kCorrection[n - 1].d;
    }

    // Newton's method on q = 1/χ from the hint or the ideal gas, with one more
    // step once the steps fall below 1e-10 of q.
    double q = volumeHint && *volumeHint > 0.0 ? 1.0 / ReducedVolume(*volumeHint) : beta / iso.gas;
    bool converged = false;
    for (int iteration = 0, last = 0; iteration < 30 && !converged; ++iteration) {
        double value = 0.0;
        double slope = 0.0;
        iso.Pressure(q, &value, &slope);
        if (!(slope > 0.0))
            return false;
        const double step = (value - beta) / slope;
        q -= step;
        if (!(q > 0.0))
            return false;
        converged = last;
        last = std::fabs(step) <= 1e-10 * q;
    }
    const double chi = 1.0 / q;
    const double v = chi * kReducingVolume;
    if (!converged || !(v < 0.99 * kVolumeBracketHigh))
        return false;

    // The terms at the root with their magnitudes: q^n, the virial sums, the
    // correction sums c = Σ c′n·q^n/n, d = Σ dn·q^n and their χ-derivatives.
    const M qM = 1.0 / Of(chi);
    M qPower[kCorrectionVolumeTerms + 2];
    qPower[0] = Of(1.0);
    for (int n = 1; n <= kCorrectionVolumeTerms + 1; ++n)
        qPower[n] = qPower[n - 1] * qM;
    M virial = Of(0.0);
    M virialT = Of(0.0);
    M virialV = Of(0.0);  // Σ Bn·q^(n+1)
    double virialVT = 0.0;
    for (int n = 1; n <= kVirialVolumeTerms; ++n) {
        const M b = Of(terms.Virial(0, n));
        const M bT = Of(terms.Virial(1, n));
        virial = virial + b * qPower[n] * Of(1.0 / n);
        virialT = virialT + bT * qPower[n] * Of(1.0 / n);
        virialV = virialV + b * qPower[n + 1];
        virialVT += bT.v * qPower[n + 1].v;
    }
    M c = Of(0.0);
    M d = Of(0.0);
    M cV = Of(0.0);
    M dV = Of(0.0);
    for (int n = 1; n <= kCorrectionVolumeTerms; ++n) {
        c = c + (kCorrection[n - 1].cPrime / n) * qPower[n];
        d = d + kCorrection[n - 1].d * qPower[n];
        cV = cV - kCorrection[n - 1].cPrime * qPower[n + 1];
        dV = dV - (n * kCorrection[n - 1].d) * qPower[n + 1];
    }
    const double logValue = std::log(chi);
    const M logChi{logValue, std::fabs(logValue) + 1.0};
    const M gas = kI * Of(theta);
    const M bandM = Of(band);
    const M bandTM = Of(bandT);
    const M wM = Of(w);
    const auto bandTerm = [&](M cs, M ds) { return gas * cs - kBandWeight * (wM * ds); };
    const auto bandTermT = [&](M cs, M ds) { return kI * cs - (kBandWeight * kBandSlope) * ds; };

    const M psi = Of(HelmholtzTemperaturePart(theta)) - gas * logChi + gas * virial + bandM * bandTerm(c, d);
    const M psiT = Of(HelmholtzTemperaturePartT(theta)) - kI * logChi + kI * virialT + bandTM * bandTerm(c, d) +
                   bandM * bandTermT(c, d);
    const M pressure = gas * qM + gas * virialV - bandM * bandTerm(cV, dV);  // −∂ψ/∂χ
    const double psiVT = -kI * qM.v - kI * virialVT + bandT * bandTerm(cV, dV).v + band * bandTermT(cV, dV).v;

    // dβ/dχ = −q²·dβ/dq
    double atRoot = 0.0;
    double slopeQ = 0.0;
    iso.Pressure(q, &atRoot, &slopeQ);
    const RootTerms root{chi, theta, psi, psiT, pressure, psiVT, slopeQ * q * q};
    if (!CaloricAtRoot(what, p, root, kUnit, estimate))
        return false;
    if (volumeHint)
        *volumeHint = v;
    return true;
}
