// The hot-steam equation: its six kernels at one (χ, θ) with the powers of θ
// and χ, the virial coefficients, the band factor and the correction sums
// shared. The kernels are those of HotSteamTerms.h with the powers taken by
// IntegerPow and each part computed once.
#include <cmath>

#include "equations/HotSteamTerms.h"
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

// The shared powers of θ, as the virial coefficients take them.
struct ThetaPowers {
    using Number = double;
    HotSteamTemperatureTerms& terms;
    double ThetaInverse(int i) { return terms.ThetaPower(i); }
};

}  // namespace

// The family's parts as the kernels of HotSteamTerms.h ask for them.
struct HotSteamHelmholtzFamily::Terms {
    using Number = double;
    HotSteamHelmholtzFamily& family;

    double Theta() const { return family.m_temperature->Theta(); }
    double Chi() const { return family.m_chi; }
    double LogChi() { return family.LogChi(); }
    double ChiPower(int n) { return family.ChiPower(n); }
    double ChiInverse(int n) { return family.ChiInverse(n); }
    double Virial(int order, int n) { return family.m_temperature->Virial(order, n); }
    double Band(int order) { return family.m_temperature->Band(order); }
    double BandArgument() const { return HotSteamEquationData::BandArgument(Theta()); }

    double Part(int order) const { return HotSteamTerms::TemperaturePartByOrder(order, Theta()); }

    HotSteamTerms::CorrectionSums<double> Correction(int order)
    {
        const Sums s = family.Correction(order);
        return {s.c, s.d};
    }
};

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

// Bn and the θ-derivatives of θ·Bn for n = 1…5, per order.
double HotSteamTemperatureTerms::Virial(int order, int n)
{
    if (!m_computed.Has(kVirialBit + order)) {
        ThetaPowers powers{*this};
        for (int m = 1; m <= kVirialVolumeTerms; ++m)
            m_virial[order][m - 1] = HotSteamTerms::VirialCoefficientByOrder(order, powers, m);
        m_computed.Set(kVirialBit + order);
    }
    return m_virial[order][n - 1];
}

double HotSteamTemperatureTerms::Band(int order)
{
    if (!m_computed.Has(kBandBit + order)) {
        m_band[order] = HotSteamTerms::BandByOrder(order, m_theta);
        m_computed.Set(kBandBit + order);
    }
    return m_band[order];
}

HotSteamHelmholtzFamily::Sums HotSteamHelmholtzFamily::Correction(int order)
{
    if (!m_computed.Has(kCorrectionBit + order)) {
        Terms terms{*this};
        const HotSteamTerms::CorrectionSums<double> s = HotSteamTerms::CorrectionByOrder(order, terms);
        m_correction[order] = {s.c, s.d};
        m_computed.Set(kCorrectionBit + order);
    }
    return m_correction[order];
}

double HotSteamHelmholtzFamily::LogChi()
{
    if (!m_computed.Has(kLogBit)) {
        m_log = std::log(m_chi);
        m_computed.Set(kLogBit);
    }
    return m_log;
}

#define HOT_STEAM_KERNEL(name, index)                                                                                  \
    double HotSteamHelmholtzFamily::name()                                                                             \
    {                                                                                                                  \
        if (!m_computed.Has(kValueBit + (index))) {                                                                    \
            Terms terms{*this};                                                                                        \
            m_values[index] = HotSteamTerms::name(terms);                                                              \
            m_computed.Set(kValueBit + (index));                                                                       \
        }                                                                                                              \
        return m_values[index];                                                                                        \
    }

HOT_STEAM_KERNEL(Helmholtz, 0)
HOT_STEAM_KERNEL(HelmholtzT, 1)
HOT_STEAM_KERNEL(HelmholtzV, 2)
HOT_STEAM_KERNEL(HelmholtzTT, 3)
HOT_STEAM_KERNEL(HelmholtzVV, 4)
HOT_STEAM_KERNEL(HelmholtzVT, 5)

#undef HOT_STEAM_KERNEL
