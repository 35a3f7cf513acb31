// The hot-steam equation: its six kernels at one (χ, θ) with the powers of θ
// and χ, the virial coefficients, the band factor and the correction sums
// shared. The kernel bodies are those of HotSteamEquation.cpp.
#include <cmath>

#include "equations/HelmholtzCommon.h"
#include "equations/HotSteamEquationData.h"
#include "fast/IntegerPower.h"
#include "fast/KernelFamilies.h"

using namespace HotSteamEquationData;

namespace {

enum TemperatureBit : int {
    kThetaPowerBit = 0,  // θ^(−i), i = 1…7
    kVirialBit = 8,      // Bn and its derivatives, per order
    kBandBit = 11,       // E, E′, E″
};

enum VolumeBit : int {
    kChiPowerBit = 0,     // χ^n, n = 2…7
    kChiInverseBit = 8,   // χ^(−n), n = 1…9
    kCorrectionBit = 18,  // the correction sums and their χ-derivatives
    kLogBit = 21,         // ln χ
    kValueBit = 22,       // the six kernels
};

CorrectionSums AsCorrectionSums(double c, double d) { return CorrectionSums{c, d}; }

}  // namespace

HotSteamHelmholtzFamily::HotSteamHelmholtzFamily(double chi, HotSteamTemperatureTerms& temperature)
    : m_chi(Opaque(chi)), m_temperature(&temperature)
{
}

// θ^(−i) where the virial coefficients take it with a variable exponent.
double HotSteamTemperatureTerms::ThetaPower(int i)
{
    if (i == 0)
        return 1.0;
    if (!m_computed.Has(kThetaPowerBit)) {
        IntegerPowRun(m_theta, -1, -7, m_thetaPowers + 1);
        m_computed.Set(kThetaPowerBit);
    }
    return m_thetaPowers[i];
}

// Each run of powers whole at its first use: the kernels take most of them.
double HotSteamHelmholtzFamily::ChiPower(int n)
{
    if (n == 1)
        return m_chi;
    if (!m_computed.Has(kChiPowerBit)) {
        IntegerPowRun(m_chi, 2, 7, m_chiPowers + 2);
        m_computed.Set(kChiPowerBit);
    }
    return m_chiPowers[n];
}

double HotSteamHelmholtzFamily::ChiInverse(int n)
{
    if (!m_computed.Has(kChiInverseBit)) {
        IntegerPowRun(m_chi, -1, -9, m_chiInverse + 1);
        m_computed.Set(kChiInverseBit);
    }
    return m_chiInverse[n];
}

// As VirialCoefficient, VirialCoefficientT and VirialCoefficientTT, for n = 1…5.
double HotSteamTemperatureTerms::Virial(int order, int n)
{
    if (!m_computed.Has(kVirialBit + order)) {
        for (int m = 1; m <= kVirialVolumeTerms; ++m) {
            double sum = 0.0;
            for (int i = 0; i < kVirialTemperatureTerms; ++i) {
                if (order == 0)
                    sum += kVirial[i][m - 1] * ThetaPower(i);
                else if (order == 1)
                    sum += (1 - i) * kVirial[i][m - 1] * ThetaPower(i);
                else
                    sum += i * (i - 1) * kVirial[i][m - 1] * ThetaPower(i + 1);
            }
            m_virial[order][m - 1] = sum;
        }
        m_computed.Set(kVirialBit + order);
    }
    return m_virial[order][n - 1];
}

double HotSteamTemperatureTerms::Band(int order)
{
    if (!m_computed.Has(kBandBit + order)) {
        m_band[order] = order == 0   ? HotSteamEquationData::Band(m_theta)
                        : order == 1 ? BandT(m_theta)
                                     : BandTT(m_theta);
        m_computed.Set(kBandBit + order);
    }
    return m_band[order];
}

// As Correction, CorrectionV and CorrectionVV.
HotSteamHelmholtzFamily::Sums HotSteamHelmholtzFamily::Correction(int order)
{
    if (!m_computed.Has(kCorrectionBit + order)) {
        Sums s{0.0, 0.0};
        if (order == 0) {
            for (int n = 1; n <= kCorrectionVolumeTerms; ++n) {
                s.c += kCorrection[n - 1].cPrime / (n * ChiPower(n));
                s.d += kCorrection[n - 1].d * ChiInverse(n);
            }
        } else if (order == 1) {
            double c = 0.0;
            double d = 0.0;
            for (int n = 1; n <= kCorrectionVolumeTerms; ++n) {
                c += kCorrection[n - 1].cPrime * ChiInverse(n + 1);
                d += n * kCorrection[n - 1].d * ChiInverse(n + 1);
            }
            s = {-c, -d};
        } else {
            for (int n = 1; n <= kCorrectionVolumeTerms; ++n) {
                s.c += (n + 1) * kCorrection[n - 1].cPrime * ChiInverse(n + 2);
                s.d += n * (n + 1) * kCorrection[n - 1].d * ChiInverse(n + 2);
            }
        }
        m_correction[order] = s;
        m_computed.Set(kCorrectionBit + order);
    }
    return m_correction[order];
}

#define HOT_STEAM_KERNEL(name, index, body)                    \
    double HotSteamHelmholtzFamily::name()                     \
    {                                                          \
        if (!m_computed.Has(kValueBit + (index))) {            \
            const double chi = m_chi;                          \
            const double theta = m_temperature->Theta();       \
            static_cast<void>(chi);                            \
            static_cast<void>(theta);                          \
            body                                               \
            m_computed.Set(kValueBit + (index));               \
        }                                                      \
        return m_values[index];                                \
    }

double HotSteamHelmholtzFamily::LogChi()
{
    if (!m_computed.Has(kLogBit)) {
        m_log = std::log(m_chi);
        m_computed.Set(kLogBit);
    }
    return m_log;
}

// The bodies of HotSteamHelmholtz … HotSteamHelmholtzVT.
HOT_STEAM_KERNEL(Helmholtz, 0, {
    double virial = 0.0;
    for (int n = 1; n <= kVirialVolumeTerms; ++n)
        virial += 1.0 / (n * ChiPower(n)) * m_temperature->Virial(0, n);
    const Sums s = Correction(0);
    m_values[0] = HelmholtzTemperaturePart(theta) - kI * theta * LogChi() + kI * theta * virial +
                  m_temperature->Band(0) * BandTerm(AsCorrectionSums(s.c, s.d), theta);
})

HOT_STEAM_KERNEL(HelmholtzT, 1, {
    double virial = 0.0;
    for (int n = 1; n <= kVirialVolumeTerms; ++n)
        virial += 1.0 / (n * ChiPower(n)) * m_temperature->Virial(1, n);
    const Sums c = Correction(0);
    const CorrectionSums s = AsCorrectionSums(c.c, c.d);
    const double band = m_temperature->Band(0);
    const double bandT = m_temperature->Band(1);
    m_values[1] = HelmholtzTemperaturePartT(theta) - kI * LogChi() + kI * virial + bandT * BandTerm(s, theta) +
                  band * BandTermT(s);
})

HOT_STEAM_KERNEL(HelmholtzV, 2, {
    double virial = 0.0;
    for (int n = 1; n <= kVirialVolumeTerms; ++n)
        virial += m_temperature->Virial(0, n) * ChiInverse(n + 1);
    const Sums s = Correction(1);
    const double band = m_temperature->Band(0);
    m_values[2] = -kI * theta / chi - kI * theta * virial + band * BandTerm(AsCorrectionSums(s.c, s.d), theta);
})

HOT_STEAM_KERNEL(HelmholtzTT, 3, {
    double virial = 0.0;
    for (int n = 1; n <= kVirialVolumeTerms; ++n)
        virial += 1.0 / (n * ChiPower(n)) * m_temperature->Virial(2, n);
    const Sums c = Correction(0);
    const CorrectionSums s = AsCorrectionSums(c.c, c.d);
    m_values[3] = HelmholtzTemperaturePartTT(theta) + kI * virial + m_temperature->Band(2) * BandTerm(s, theta) +
                  2.0 * m_temperature->Band(1) * BandTermT(s);
})

HOT_STEAM_KERNEL(HelmholtzVV, 4, {
    double virial = 0.0;
    for (int n = 1; n <= kVirialVolumeTerms; ++n)
        virial += (n + 1) * m_temperature->Virial(0, n) * ChiInverse(n + 2);
    const Sums s = Correction(2);
    m_values[4] = kI * theta / IntegerPow(chi, 2) + kI * theta * virial +
                  m_temperature->Band(0) * BandTerm(AsCorrectionSums(s.c, s.d), theta);
})

HOT_STEAM_KERNEL(HelmholtzVT, 5, {
    double virial = 0.0;
    for (int n = 1; n <= kVirialVolumeTerms; ++n)
        virial += m_temperature->Virial(1, n) * ChiInverse(n + 1);
    const Sums c = Correction(1);
    const CorrectionSums s = AsCorrectionSums(c.c, c.d);
    const double band = m_temperature->Band(0);
    const double bandT = m_temperature->Band(1);
    m_values[5] = -kI / chi - kI * virial + bandT * BandTerm(s, theta) + band * BandTermT(s);
})

#undef HOT_STEAM_KERNEL
