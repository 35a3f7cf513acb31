#pragma once
// All kernels of one equation of state at one point, evaluated in one pass:
// every power that two kernels share is computed once. Each kernel keeps the
// arithmetic of its plain function operation for operation, so each value is
// the plain kernel's value bit for bit; only repeated work is saved. A kernel
// is computed when first asked for.
#include <cstdint>

#include "equations/HelmholtzSeries.h"
#include "equations/LiquidGibbsTerms.h"

// A value the compiler cannot see, so that no library function is evaluated
// at compile time on a constant argument (possibly with other bits than the
// library gives at run time).
double Opaque(double x);

// Which values of a family have been computed.
class ComputedFlags {
public:
    bool Has(int bit) const { return (m_bits >> bit) & 1u; }
    void Set(int bit) { m_bits |= std::uint64_t{1} << bit; }

private:
    std::uint64_t m_bits = 0;
};

// The liquid-water equation at (θ, β): ζ and its five derivatives, the terms
// of LiquidGibbsTerms.h with each power read from a table filled when first asked.
class LiquidGibbsFamily {
public:
    LiquidGibbsFamily(double theta, double beta);
    double Theta() const { return m_theta; }
    double Beta() const { return m_beta; }
    double Gibbs();
    double GibbsT();
    double GibbsP();
    double GibbsTT();
    double GibbsPP();
    double GibbsTP();

    enum Power : int;  // the powers with constant exponents
    static constexpr int kPowerSlots = 31;

private:
    struct Powers;  // the table as the powers policy of the terms

    // Flag bits: the powers, the series powers θ^k, ln θ, then the six kernels.
    static constexpr int kSeriesBit = kPowerSlots;
    static constexpr int kLogBit = kSeriesBit + 10;
    static constexpr int kValueBit = kLogBit + 1;

    double m_theta;
    double m_beta;
    LiquidWaterEquation::GibbsAuxiliary<double> m_aux;
    double m_powers[kPowerSlots];
    double m_seriesPowers[10];
    double m_log = 0.0;
    double m_values[6];
    ComputedFlags m_computed;
};

// The parts of the steam and dense-fluid kernels that depend on θ alone.
class HelmholtzTemperatureTerms {
public:
    explicit HelmholtzTemperatureTerms(double theta) : m_theta(Opaque(theta)) {}
    double Theta() const { return m_theta; }
    const CommonFactors& Factors();   // F0…F5
    const CommonFactors& FactorsT();  // their θ-derivatives
    const CommonFactors& FactorsTT();
    double SteamFactor6();
    double SteamFactor6T();
    double SteamFactor6TT();
    double Part();  // P(θ) + (0.658496 − 9.42826·θ)·ln θ
    double PartT();
    double PartTT();
    double DenseD();  // D(θ) of the dense-fluid equation
    double DenseDT();
    double DenseDTT();
    double PowTheta(int which);  // θ^200, θ^201, θ^202 for which = 0, 1, 2

    static constexpr int kPowerSlots = 26;

private:
    struct Powers;
    double P(int e);
    template <int Order>
    const CommonFactors& FactorsOfOrder();

    double m_theta;
    CommonFactors m_factors[3];
    double m_values[12];
    double m_powers[kPowerSlots];
    ComputedFlags m_computed;
};

// The volume parts shared by the steam and dense-fluid kernels at one χ.
class HelmholtzVolumeTerms {
public:
    explicit HelmholtzVolumeTerms(double chi);
    double Chi() const { return m_chi; }
    double X() const { return m_x; }
    double XPower(int j);     // x^j, j = 0…12
    const double* XPowers();  // all of them
    double VolumeLog();       // L(χ) and its χ-derivatives
    double VolumeLogV();
    double VolumeLogVV();
    double DensityV();  // dx/dχ and d²x/dχ², as DensityVariableV and DensityVariableVV
    double DensityVV();

private:
    struct Powers;
    double ChiPower(int k);  // χ^(−k), k = 1…6
    template <int Order>
    double VolumeLogOfOrder();

    double m_chi;
    double m_x;
    double m_xPowers[13];
    double m_chiPowers[7];
    double m_logs[3];
    double m_density[2];
    ComputedFlags m_computed;
};

// The steam equation (A) at (χ, θ).
class SteamHelmholtzFamily {
public:
    SteamHelmholtzFamily(HelmholtzVolumeTerms& volume, HelmholtzTemperatureTerms& temperature);
    double Helmholtz();
    double HelmholtzT();
    double HelmholtzV();
    double HelmholtzTT();
    double HelmholtzVV();
    double HelmholtzVT();

private:
    template <class>
    friend struct HelmholtzFamilyTerms;
    static constexpr int kSeries = 7;
    const double* Series(int order);                 // the series Si, Si′ or Si″ at x
    double WeightedSum(int order, int factorOrder);  // Σi of series order × factors of factorOrder

    HelmholtzVolumeTerms* m_volume;
    HelmholtzTemperatureTerms* m_temperature;
    double m_series[3][kSeries];
    double m_sums[3][3];
    double m_values[6];
    ComputedFlags m_computed;
};

// The dense-fluid equation (B) at (χ, θ).
class DenseHelmholtzFamily {
public:
    DenseHelmholtzFamily(HelmholtzVolumeTerms& volume, HelmholtzTemperatureTerms& temperature);
    double Helmholtz();
    double HelmholtzT();
    double HelmholtzV();
    double HelmholtzTT();
    double HelmholtzVV();
    double HelmholtzVT();

private:
    template <class>
    friend struct HelmholtzFamilyTerms;
    static constexpr int kSeries = static_cast<int>(kCommonFactorCount);
    const double* Series(int order);
    double WeightedSum(int order, int factorOrder);
    double Y(int order);  // Y(y), dY/dy, d²Y/dy²

    HelmholtzVolumeTerms* m_volume;
    HelmholtzTemperatureTerms* m_temperature;
    double m_y;
    double m_series[3][kSeries];
    double m_sums[3][3];
    double m_yTerms[3];
    double m_values[6];
    ComputedFlags m_computed;
};

// The parts of the hot-steam kernels that depend on θ alone.
class HotSteamTemperatureTerms {
public:
    explicit HotSteamTemperatureTerms(double theta) : m_theta(Opaque(theta)) {}
    double Theta() const { return m_theta; }
    double ThetaPower(int i);         // θ^(−i), i = 0…7
    double Virial(int order, int n);  // Bn(θ) and the θ-derivatives of θ·Bn, n = 1…5
    double Band(int order);           // E(θ), E′, E″

private:
    double m_theta;
    double m_thetaPowers[8];
    double m_virial[3][5];
    double m_band[3];
    ComputedFlags m_computed;
};

// The hot-steam equation (C) at (χ, θ).
class HotSteamHelmholtzFamily {
public:
    HotSteamHelmholtzFamily(double chi, HotSteamTemperatureTerms& temperature);
    double Helmholtz();
    double HelmholtzT();
    double HelmholtzV();
    double HelmholtzTT();
    double HelmholtzVV();
    double HelmholtzVT();

private:
    struct Terms;              // the parts below as the kernels of HotSteamTerms.h take them
    double ChiPower(int n);    // χ^n, n = 1…7
    double ChiInverse(int n);  // χ^(−n), n = 1…9
    struct Sums {
        double c;
        double d;
    };
    Sums Correction(int order);  // the correction sums and their χ-derivatives
    double LogChi();

    double m_chi;
    HotSteamTemperatureTerms* m_temperature;
    double m_chiPowers[8];
    double m_chiInverse[10];
    Sums m_correction[3];
    double m_log = 0.0;
    double m_values[6];
    ComputedFlags m_computed;
};
