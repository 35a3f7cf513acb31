// The hot-steam equation's caloric values at its vapour root found by
// Newton's method, with a bound of their distance from the plain values.
#include <cmath>

#include "equations/HotSteamTerms.h"
#include "fast/KernelFamilies.h"
#include "fast/MagnitudeArithmetic.h"
#include "equations/ReducingConstants.h"
#include "fast/RootCaloric.h"
#include "fast/VapourEstimates.h"
#include "equations/VolumeSolvers.h"

using namespace HotSteamEquationData;

namespace {

using M = Magnitude;

// As the steam equation's estimate (VapourEstimates.cpp): the solver's
// bracket, and the unit of the magnitudes.
constexpr double kVolumeBracketHigh = kHotSteamBracketHigh;  // m3/kg
constexpr double kUnit = 1e-13;
// θ at 600 °C, rounded down: the vapour side is the hot-steam equation from there.
constexpr double kHotSteamThetaStart = (kHotSteamOnlyLimit + kCelsiusOffset) / kReducingTemperature * (1.0 - 1e-15);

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

// The terms at the root with their magnitudes: those of θ alone as the
// temperature terms hold them, the powers of χ and of q = 1/χ by repeated
// multiplication.
class MagnitudeTerms {
public:
    using Number = M;

    MagnitudeTerms(HotSteamTemperatureTerms& temperature, double chi) : m_temperature(temperature), m_chi(chi)
    {
        // ln χ to within its own rounding and that of χ.
        const double log = std::log(chi);
        m_log = {log, std::fabs(log) + 1.0};
        const M q = 1.0 / Of(chi);
        m_chiPower[0] = m_chiInverse[0] = Of(1.0);
        for (int n = 1; n < kPowers; ++n) {
            m_chiPower[n] = m_chiPower[n - 1] * Of(chi);
            m_chiInverse[n] = m_chiInverse[n - 1] * q;
        }
    }

    M Theta() const { return Of(m_temperature.Theta()); }
    M Chi() const { return Of(m_chi); }
    M LogChi() const { return m_log; }
    M ChiPower(int n) const { return m_chiPower[n]; }
    M ChiInverse(int n) const { return m_chiInverse[n]; }
    M Virial(int order, int n) { return Of(m_temperature.Virial(order, n)); }
    M Band(int order) { return Of(m_temperature.Band(order)); }
    M BandArgument() const { return Of(HotSteamEquationData::BandArgument(m_temperature.Theta())); }

    M Part(int order) const { return Of(HotSteamTerms::TemperaturePartByOrder(order, m_temperature.Theta())); }

    HotSteamTerms::CorrectionSums<M> Correction(int order)
    {
        if (!m_haveCorrection[order]) {
            m_correction[order] = HotSteamTerms::CorrectionByOrder(order, *this);
            m_haveCorrection[order] = true;
        }
        return m_correction[order];
    }

private:
    static constexpr int kPowers = kCorrectionVolumeTerms + 3;  // χ^(±n) up to n = 9
    HotSteamTemperatureTerms& m_temperature;
    double m_chi;
    M m_log;
    M m_chiPower[kPowers];
    M m_chiInverse[kPowers];
    HotSteamTerms::CorrectionSums<M> m_correction[3];
    bool m_haveCorrection[3] = {};
};

}  // namespace

bool HotSteamVapourEstimate(Caloric what, double p, HotSteamTemperatureTerms& terms, CaloricEstimate* estimate,
                            double* volumeHint)
{
    const double theta = terms.Theta();
    if (!(p > 0.0 && theta >= kHotSteamThetaStart))
        return false;
    const double beta = ReducedPressure(p);
    const double band = terms.Band(0);
    const double w = BandArgument(theta);

    HotIsotherm iso;
    iso.gas = kI * theta;
    for (int n = 1; n <= kCorrectionVolumeTerms; ++n) {
        const double b = n <= kVirialVolumeTerms ? terms.Virial(0, n) : 0.0;
        iso.k[n] = HotSteamTerms::PressureCoefficient(n, iso.gas, b, band, w);
    }

    // Newton's method on q = 1/χ from the hint or the ideal gas.
    double q = volumeHint && *volumeHint > 0.0 ? 1.0 / ReducedVolume(*volumeHint) : beta / iso.gas;
    const bool converged =
        NewtonRoot([&](double x, double* value, double* slope) { iso.Pressure(x, value, slope); }, beta, 1.0, &q);
    const double chi = 1.0 / q;
    const double v = chi * kReducingVolume;
    if (!converged || !(v < 0.99 * kVolumeBracketHigh) || !FloorBelowRoot(p, theta, v))
        return false;

    MagnitudeTerms at(terms, chi);
    const M psi = HotSteamTerms::Helmholtz(at);
    const M psiT = HotSteamTerms::HelmholtzT(at);
    const M pressure = -HotSteamTerms::HelmholtzV(at);  // −∂ψ/∂χ
    const double psiVT = HotSteamTerms::HelmholtzVT(at).v;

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
