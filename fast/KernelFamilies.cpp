// The steam and dense-fluid equations: their kernels at one (χ, θ) with the
// temperature factors, the powers of x and χ and the series sums shared. The
// kernel bodies are those of SteamEquation.cpp and DenseEquation.cpp.
#include "fast/KernelFamilies.h"

#include <cmath>
#include <iterator>

#include "equations/DenseEquationData.h"
#include "equations/HelmholtzCommon.h"
#include "fast/IntegerPower.h"
#include "equations/SteamEquationData.h"
#include "equations/SteamEquations.h"

double Opaque(double x)
{
    volatile double value = x;
    return value;
}

// ---- Temperature terms ----

namespace {

enum TemperatureBit : int {
    kFactorsBit = 0,  // F, F′, F″: bits 0…2
    kValuesBit = 3,   // F6, F6′, F6″, P, P′, P″, D, D′, D″, θ^200, θ^201, θ^202
    kInverseBit = 15,   // θ^−1 … θ^−7
    kPositiveBit = 16,  // the powers of kPositiveExponents
};

// Every constant exponent of the temperature factors: −1 … −7 and these.
constexpr int kInverseCount = 7;
constexpr int kPositiveExponents[] = {2, 3, 5, 6, 7, 20, 21, 22, 23, 24, 34, 35, 36, 42, 43, 44, 205, 206, 207};
constexpr int kPositiveCount = static_cast<int>(std::size(kPositiveExponents));
static_assert(kInverseCount + kPositiveCount == HelmholtzTemperatureTerms::kPowerSlots);
constexpr PowerChain kPositiveChain(kPositiveExponents);

// The slot of each positive exponent.
struct PositiveSlots {
    signed char slot[208] = {};
    constexpr PositiveSlots()
    {
        for (int e = 0; e < 208; ++e)
            slot[e] = -1;
        for (int k = 0; k < kPositiveCount; ++k)
            slot[kPositiveExponents[k]] = static_cast<signed char>(kInverseCount + k);
    }
};
constexpr PositiveSlots kPositiveSlots;

}  // namespace

// θ^e where the factors take a power with a constant exponent; the powers of
// one sign all at once, each formed from others (the factors take most).
double HelmholtzTemperatureTerms::P(int e)
{
    if (e < 0) {
        if (!m_computed.Has(kInverseBit)) {
            IntegerPowRun(m_theta, -1, -kInverseCount, m_powers);
            m_computed.Set(kInverseBit);
        }
        return m_powers[-e - 1];
    }
    if (!m_computed.Has(kPositiveBit)) {
        IntegerPowChain(m_theta, kPositiveChain, m_powers + kInverseCount);
        m_computed.Set(kPositiveBit);
    }
    return m_powers[kPositiveSlots.slot[e]];
}

// The bodies of TemperatureFactors, TemperatureFactorsT and TemperatureFactorsTT.
const CommonFactors& HelmholtzTemperatureTerms::Factors()
{
    if (!m_computed.Has(kFactorsBit)) {
        const double theta = m_theta;
        m_factors[0] = [&]() -> CommonFactors {
            const double f3 = -0.065231876 * P(7) + 1.9419 * theta - 1.87 +
                              454.98995 * P(-1) - 2370.615 * P(-2) +
                              4544.9462 * P(-3) - 3795.8482 * P(-4) +
                              1166.534 * P(-5);
            const double f4 = (1.7 - 3.0153273 * P(22)) / (0.3 + 1.0102442 * P(44));
            const double f5 = 0.00213843 * P(24) - 3.98559e-05 * P(36);
            return {1.0, 1.0 / theta, P(-5), f3, f4, f5};
        }();
        m_computed.Set(kFactorsBit);
    }
    return m_factors[0];
}

const CommonFactors& HelmholtzTemperatureTerms::FactorsT()
{
    if (!m_computed.Has(kFactorsBit + 1)) {
        m_factors[1] = [&]() -> CommonFactors {
            const double f3 = -7.0 * 0.065231876 * P(6) + 1.9419 -
                              454.98995 * P(-2) + 2.0 * 2370.615 * P(-3) -
                              3.0 * 4544.9462 * P(-4) + 4.0 * 3795.8482 * P(-5) -
                              5.0 * 1166.534 * P(-6);
            // F4 = N/D: F4′ = (N′·D − N·D′)/D²
            const double n = 1.7 - 3.0153273 * P(22);
            const double d = 0.3 + 1.0102442 * P(44);
            const double dn = -22.0 * 3.0153273 * P(21);
            const double dd = 44.0 * 1.0102442 * P(43);
            const double f4 = (dn * d - n * dd) / IntegerPow(d, 2);
            const double f5 = 24.0 * 0.00213843 * P(23) - 36.0 * 3.98559e-05 * P(35);
            return {0.0, -1.0 / P(2), -5.0 * P(-6), f3, f4, f5};
        }();
        m_computed.Set(kFactorsBit + 1);
    }
    return m_factors[1];
}

const CommonFactors& HelmholtzTemperatureTerms::FactorsTT()
{
    if (!m_computed.Has(kFactorsBit + 2)) {
        m_factors[2] = [&]() -> CommonFactors {
            const double f3 = -42.0 * 0.065231876 * P(5) + 2.0 * 454.98995 * P(-3) -
                              6.0 * 2370.615 * P(-4) + 12.0 * 4544.9462 * P(-5) -
                              20.0 * 3795.8482 * P(-6) + 30.0 * 1166.534 * P(-7);
            // F4″ = (N″·D − N·D″)/D² − 2·D′·(N′·D − N·D′)/D³
            const double n = 1.7 - 3.0153273 * P(22);
            const double d = 0.3 + 1.0102442 * P(44);
            const double dn = -22.0 * 3.0153273 * P(21);
            const double dd = 44.0 * 1.0102442 * P(43);
            const double ddn = -22.0 * 21.0 * 3.0153273 * P(20);
            const double ddd = 44.0 * 43.0 * 1.0102442 * P(42);
            const double f4 = (ddn * d - n * ddd) / IntegerPow(d, 2) - 2.0 * dd * (dn * d - n * dd) / IntegerPow(d, 3);
            const double f5 = 24.0 * 23.0 * 0.00213843 * P(22) -
                              36.0 * 35.0 * 3.98559e-05 * P(34);
            return {0.0, 2.0 / P(3), 30.0 * P(-7), f3, f4, f5};
        }();
        m_computed.Set(kFactorsBit + 2);
    }
    return m_factors[2];
}

#define TEMPERATURE_TERM(name, index, expression)      \
    double HelmholtzTemperatureTerms::name()           \
    {                                                  \
        if (!m_computed.Has(kValuesBit + (index))) {   \
            const double theta = m_theta;              \
            static_cast<void>(theta);                  \
            m_values[index] = (expression);            \
            m_computed.Set(kValuesBit + (index));      \
        }                                              \
        return m_values[index];                        \
    }

// The bodies of SteamFactor6, SteamFactor6T and SteamFactor6TT.
TEMPERATURE_TERM(SteamFactor6, 0, 1.0 / (P(207) + 0.02382955))
TEMPERATURE_TERM(SteamFactor6T, 1, -207.0 * P(206) / IntegerPow(P(207) + 0.02382955, 2))
TEMPERATURE_TERM(SteamFactor6TT, 2,
                 -207.0 * 206.0 * P(205) / IntegerPow(P(207) + 0.02382955, 2) +
                     2.0 * IntegerPow(207.0 * P(206), 2) / IntegerPow(P(207) + 0.02382955, 3))
TEMPERATURE_TERM(Part, 3, HelmholtzTemperaturePart(theta))
TEMPERATURE_TERM(PartT, 4, HelmholtzTemperaturePartT(theta))
TEMPERATURE_TERM(PartTT, 5, HelmholtzTemperaturePartTT(theta))
TEMPERATURE_TERM(DenseD, 6, DenseEquationData::DTerm(theta))
TEMPERATURE_TERM(DenseDT, 7, DenseEquationData::DTermT(theta))
TEMPERATURE_TERM(DenseDTT, 8, DenseEquationData::DTermTT(theta))

#undef TEMPERATURE_TERM

double HelmholtzTemperatureTerms::PowTheta(int which)
{
    if (!m_computed.Has(kValuesBit + 9 + which)) {
        m_values[9 + which] = IntegerPow(m_theta, static_cast<int>(DenseEquationData::kDenseYTemperatureExponent) + which);
        m_computed.Set(kValuesBit + 9 + which);
    }
    return m_values[9 + which];
}

// ---- Volume terms ----

namespace {

enum VolumeBit : int {
    kXPowerBit = 0,     // x^j, bits 0…12
    kChiPowerBit = 13,  // χ^(−k), bits 14…19 (k = 1…6)
    kLogBit = 20,       // L, L′, L″
    kDensityBit = 23,   // dx/dχ, d²x/dχ²
};

}  // namespace

HelmholtzVolumeTerms::HelmholtzVolumeTerms(double chi) : m_chi(Opaque(chi)), m_x(DensityVariableX(m_chi)) {}

// Where the series take x^j with a variable exponent: x^0 = 1 and x^1 = x exactly.
double HelmholtzVolumeTerms::XPower(int j)
{
    if (j == 0)
        return 1.0;
    if (j == 1)
        return m_x;
    if (!m_computed.Has(kXPowerBit + j)) {
        m_xPowers[j] = IntegerPow(m_x, j);
        m_computed.Set(kXPowerBit + j);
    }
    return m_xPowers[j];
}

const double* HelmholtzVolumeTerms::XPowers()
{
    constexpr int kAllBit = kXPowerBit + 1;  // bit 1 is not used by XPower: all powers are set
    if (!m_computed.Has(kAllBit)) {
        m_xPowers[0] = 1.0;
        m_xPowers[1] = m_x;
        IntegerPowRun(m_x, 2, 12, m_xPowers + 2);
        for (int j = 2; j <= 12; ++j)
            m_computed.Set(kXPowerBit + j);
        m_computed.Set(kAllBit);
    }
    return m_xPowers;
}

// All six at the first use: the logarithm's sums take most of them.
double HelmholtzVolumeTerms::ChiPower(int k)
{
    if (!m_computed.Has(kChiPowerBit)) {
        IntegerPowRun(m_chi, -1, -6, m_chiPowers + 1);
        m_computed.Set(kChiPowerBit);
    }
    return m_chiPowers[k];
}

// As VolumeLog, VolumeLogV and VolumeLogVV of HelmholtzSeries.h.
double HelmholtzVolumeTerms::VolumeLog()
{
    if (!m_computed.Has(kLogBit)) {
        double sum = 0.0;
        for (std::size_t k = 0; k < kVolumeLogCorrection.size(); ++k)
            sum += kVolumeLogCorrection[k] * ChiPower(static_cast<int>(k + 1));
        m_logs[0] = std::log(m_chi) - sum;
        m_computed.Set(kLogBit);
    }
    return m_logs[0];
}

double HelmholtzVolumeTerms::VolumeLogV()
{
    if (!m_computed.Has(kLogBit + 1)) {
        double sum = 0.0;
        for (std::size_t k = 0; k < kVolumeLogCorrection.size(); ++k) {
            const double n = static_cast<double>(k + 1);
            sum += n * kVolumeLogCorrection[k] * ChiPower(static_cast<int>(k + 2));
        }
        m_logs[1] = 1.0 / m_chi + sum;
        m_computed.Set(kLogBit + 1);
    }
    return m_logs[1];
}

double HelmholtzVolumeTerms::VolumeLogVV()
{
    if (!m_computed.Has(kLogBit + 2)) {
        double sum = 0.0;
        for (std::size_t k = 0; k < kVolumeLogCorrection.size(); ++k) {
            const double n = static_cast<double>(k + 1);
            sum += n * (n + 1.0) * kVolumeLogCorrection[k] * ChiPower(static_cast<int>(k + 3));
        }
        m_logs[2] = -1.0 / IntegerPow(m_chi, 2) - sum;
        m_computed.Set(kLogBit + 2);
    }
    return m_logs[2];
}

double HelmholtzVolumeTerms::DensityV()
{
    if (!m_computed.Has(kDensityBit)) {
        m_density[0] = DensityVariableV(m_chi);
        m_computed.Set(kDensityBit);
    }
    return m_density[0];
}

double HelmholtzVolumeTerms::DensityVV()
{
    if (!m_computed.Has(kDensityBit + 1)) {
        m_density[1] = DensityVariableVV(m_chi);
        m_computed.Set(kDensityBit + 1);
    }
    return m_density[1];
}

// ---- Series of the steam and dense-fluid equations ----

namespace {

// A series table with its terms' factors of Si′ and Si″ taken in: j·C(j, i)
// and j·(j − 1)·C(j, i), the products SeriesSumX and SeriesSumXX form first.
template <std::size_t Rows, std::size_t Count>
struct ScaledSeries {
    double c[Rows][Count] = {};
    double first[Rows][Count] = {};
    double second[Rows][Count] = {};
    int length[Count] = {};
    constexpr explicit ScaledSeries(const HelmholtzSeriesTable<Rows, Count>& table)
    {
        for (std::size_t i = 0; i < Count; ++i) {
            length[i] = table.length[i];
            for (int j = 0; j <= table.length[i]; ++j) {
                c[j][i] = table.c[j][i];
                first[j][i] = j * table.c[j][i];
                second[j][i] = j * (j - 1) * table.c[j][i];
            }
        }
    }
};

constexpr ScaledSeries kSteamScaled(SteamEquationData::kSteamSeries);

const ScaledSeries<13, kCommonFactorCount>& DenseScaled()
{
    static const ScaledSeries<13, kCommonFactorCount> table(kDenseSeries);
    return table;
}

// Si, Si′ or Si″ at x for every series of a table, summed as SeriesSum,
// SeriesSumX and SeriesSumXX of HelmholtzSeries.h sum them.
template <std::size_t Rows, std::size_t Count>
void SeriesAt(const ScaledSeries<Rows, Count>& table, HelmholtzVolumeTerms& volume, int order, double* series)
{
    const double* xPower = volume.XPowers();
    for (std::size_t i = 0; i < Count; ++i) {
        double s = 0.0;
        if (order == 0) {
            for (int j = 0; j <= table.length[i]; ++j)
                s += table.c[j][i] * xPower[j];
        } else if (order == 1) {
            for (int j = 1; j <= table.length[i]; ++j)
                s += table.first[j][i] * xPower[j - 1];
        } else {
            for (int j = 2; j <= table.length[i]; ++j)
                s += table.second[j][i] * xPower[j - 2];
        }
        series[i] = s;
    }
}

enum FamilyBit : int {
    kSeriesBit = 0,  // Si, Si′, Si″
    kSumBit = 3,     // Σ series(order)·factors(order′): bits 3…11
    kYBit = 12,      // Y, Y′, Y″ (dense fluid)
    kValueBit = 15,  // the six kernels
};

}  // namespace

// ---- Steam equation ----

SteamHelmholtzFamily::SteamHelmholtzFamily(HelmholtzVolumeTerms& volume, HelmholtzTemperatureTerms& temperature)
    : m_volume(&volume), m_temperature(&temperature)
{
}

const double* SteamHelmholtzFamily::Series(int order)
{
    if (!m_computed.Has(kSeriesBit + order)) {
        SeriesAt(kSteamScaled, *m_volume, order, m_series[order]);
        m_computed.Set(kSeriesBit + order);
    }
    return m_series[order];
}

double SteamHelmholtzFamily::WeightedSum(int order, int factorOrder)
{
    const int bit = kSumBit + 3 * order + factorOrder;
    if (!m_computed.Has(bit)) {
        const double* s = Series(order);
        const CommonFactors& f = factorOrder == 0   ? m_temperature->Factors()
                                 : factorOrder == 1 ? m_temperature->FactorsT()
                                                    : m_temperature->FactorsTT();
        const double f6 = factorOrder == 0   ? m_temperature->SteamFactor6()
                          : factorOrder == 1 ? m_temperature->SteamFactor6T()
                                             : m_temperature->SteamFactor6TT();
        double sum = 0.0;
        for (int i = 0; i < kSeries; ++i)
            sum += s[i] * (i < kSeries - 1 ? f[i] : f6);
        m_sums[order][factorOrder] = sum;
        m_computed.Set(bit);
    }
    return m_sums[order][factorOrder];
}

#define FAMILY_KERNEL(family, name, index, expression) \
    double family::name()                              \
    {                                                  \
        if (!m_computed.Has(kValueBit + (index))) {    \
            const double chi = m_volume->Chi();        \
            const double theta = m_temperature->Theta(); \
            static_cast<void>(chi);                    \
            static_cast<void>(theta);                  \
            m_values[index] = (expression);            \
            m_computed.Set(kValueBit + (index));       \
        }                                              \
        return m_values[index];                        \
    }

// The bodies of SteamHelmholtz … SteamHelmholtzVT.
FAMILY_KERNEL(SteamHelmholtzFamily, Helmholtz, 0,
              WeightedSum(0, 0) + (m_temperature->Part() - kReducedGasConstant * theta * m_volume->VolumeLog()))
FAMILY_KERNEL(SteamHelmholtzFamily, HelmholtzT, 1,
              WeightedSum(0, 1) + m_temperature->PartT() - kReducedGasConstant * m_volume->VolumeLog())
FAMILY_KERNEL(SteamHelmholtzFamily, HelmholtzV, 2,
              m_volume->DensityV() * WeightedSum(1, 0) - kReducedGasConstant * theta * m_volume->VolumeLogV())
FAMILY_KERNEL(SteamHelmholtzFamily, HelmholtzTT, 3, WeightedSum(0, 2) + m_temperature->PartTT())
FAMILY_KERNEL(SteamHelmholtzFamily, HelmholtzVV, 4,
              IntegerPow(m_volume->DensityV(), 2) * WeightedSum(2, 0) + m_volume->DensityVV() * WeightedSum(1, 0) -
                  kReducedGasConstant * theta * m_volume->VolumeLogVV())
FAMILY_KERNEL(SteamHelmholtzFamily, HelmholtzVT, 5,
              m_volume->DensityV() * WeightedSum(1, 1) - kReducedGasConstant * m_volume->VolumeLogV())

// ---- Dense-fluid equation ----

DenseHelmholtzFamily::DenseHelmholtzFamily(HelmholtzVolumeTerms& volume, HelmholtzTemperatureTerms& temperature)
    : m_volume(&volume), m_temperature(&temperature), m_y(DensityVariableY(volume.Chi()))
{
}

const double* DenseHelmholtzFamily::Series(int order)
{
    if (!m_computed.Has(kSeriesBit + order)) {
        SeriesAt(DenseScaled(), *m_volume, order, m_series[order]);
        m_computed.Set(kSeriesBit + order);
    }
    return m_series[order];
}

double DenseHelmholtzFamily::WeightedSum(int order, int factorOrder)
{
    const int bit = kSumBit + 3 * order + factorOrder;
    if (!m_computed.Has(bit)) {
        const double* s = Series(order);
        const CommonFactors& f = factorOrder == 0   ? m_temperature->Factors()
                                 : factorOrder == 1 ? m_temperature->FactorsT()
                                                    : m_temperature->FactorsTT();
        double sum = 0.0;
        for (int i = 0; i < kSeries; ++i)
            sum += s[i] * f[i];
        m_sums[order][factorOrder] = sum;
        m_computed.Set(bit);
    }
    return m_sums[order][factorOrder];
}

double DenseHelmholtzFamily::Y(int order)
{
    if (!m_computed.Has(kYBit + order)) {
        m_yTerms[order] = order == 0   ? DenseEquationData::YTerm(m_y)
                          : order == 1 ? DenseEquationData::YTermY(m_y)
                                       : DenseEquationData::YTermYY(m_y);
        m_computed.Set(kYBit + order);
    }
    return m_yTerms[order];
}

namespace {
constexpr double kN = DenseEquationData::kDenseYTemperatureExponent;  // 200
}  // namespace

// The bodies of DenseHelmholtz … DenseHelmholtzVT.
FAMILY_KERNEL(DenseHelmholtzFamily, Helmholtz, 0,
              WeightedSum(0, 0) + Y(0) / m_temperature->PowTheta(0) + m_temperature->DenseD() +
                  (m_temperature->Part() - kReducedGasConstant * theta * m_volume->VolumeLog()))
FAMILY_KERNEL(DenseHelmholtzFamily, HelmholtzT, 1,
              WeightedSum(0, 1) + m_temperature->PartT() - kReducedGasConstant * m_volume->VolumeLog() -
                  kN * Y(0) / m_temperature->PowTheta(1) + m_temperature->DenseDT())
FAMILY_KERNEL(DenseHelmholtzFamily, HelmholtzV, 2,
              m_volume->DensityV() * (WeightedSum(1, 0) + Y(1) / m_temperature->PowTheta(0)) -
                  kReducedGasConstant * theta * m_volume->VolumeLogV())
FAMILY_KERNEL(DenseHelmholtzFamily, HelmholtzTT, 3,
              WeightedSum(0, 2) + m_temperature->PartTT() + kN * (kN + 1.0) * Y(0) / m_temperature->PowTheta(2) +
                  m_temperature->DenseDTT())
FAMILY_KERNEL(DenseHelmholtzFamily, HelmholtzVV, 4,
              IntegerPow(m_volume->DensityV(), 2) * (WeightedSum(2, 0) + Y(2) / m_temperature->PowTheta(0)) +
                  m_volume->DensityVV() * (WeightedSum(1, 0) + Y(1) / m_temperature->PowTheta(0)) -
                  kReducedGasConstant * theta * m_volume->VolumeLogVV())
FAMILY_KERNEL(DenseHelmholtzFamily, HelmholtzVT, 5,
              m_volume->DensityV() * (WeightedSum(1, 1) - kN * Y(1) / m_temperature->PowTheta(1)) -
                  kReducedGasConstant * m_volume->VolumeLogV())

#undef FAMILY_KERNEL
