// The steam and dense-fluid equations: their kernels at one (χ, θ) with the
// temperature factors, the powers of x and χ and the series sums shared. The
// terms and kernels are the templates that the plain kernels instantiate,
// with certified integer powers in place of the library's power function.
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
    kFactorsBit = 0,    // F, F′, F″: bits 0…2
    kValuesBit = 3,     // F6, F6′, F6″, P, P′, P″, D, D′, D″, θ^200, θ^201, θ^202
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

// The powers of the factors: θ^e from the tables above, other powers by IntegerPow.
struct HelmholtzTemperatureTerms::Powers {
    HelmholtzTemperatureTerms* terms;
    double operator()(int e) const { return terms->P(e); }
    static double Power(double y, int n) { return IntegerPow(y, n); }
    static double Constant(double c) { return c; }
};

// The factors of HelmholtzTerms.h, as TemperatureFactors, TemperatureFactorsT
// and TemperatureFactorsTT form them.
template <int Order>
const CommonFactors& HelmholtzTemperatureTerms::FactorsOfOrder()
{
    if (!m_computed.Has(kFactorsBit + Order)) {
        Powers powers{this};
        m_factors[Order] = TemperatureFactorsOf<Order>(m_theta, powers);
        m_computed.Set(kFactorsBit + Order);
    }
    return m_factors[Order];
}

const CommonFactors& HelmholtzTemperatureTerms::Factors() { return FactorsOfOrder<0>(); }
const CommonFactors& HelmholtzTemperatureTerms::FactorsT() { return FactorsOfOrder<1>(); }
const CommonFactors& HelmholtzTemperatureTerms::FactorsTT() { return FactorsOfOrder<2>(); }

#define TEMPERATURE_TERM(name, index, expression)                                                                      \
    double HelmholtzTemperatureTerms::name()                                                                           \
    {                                                                                                                  \
        if (!m_computed.Has(kValuesBit + (index))) {                                                                   \
            const double theta = m_theta;                                                                              \
            Powers powers{this};                                                                                       \
            static_cast<void>(theta);                                                                                  \
            static_cast<void>(powers);                                                                                 \
            m_values[index] = (expression);                                                                            \
            m_computed.Set(kValuesBit + (index));                                                                      \
        }                                                                                                              \
        return m_values[index];                                                                                        \
    }

// F6 as SteamFactor6, SteamFactor6T and SteamFactor6TT form it, with these powers.
TEMPERATURE_TERM(SteamFactor6, 0, SteamEquationData::SteamFactor6Of<0>(theta, powers))
TEMPERATURE_TERM(SteamFactor6T, 1, SteamEquationData::SteamFactor6Of<1>(theta, powers))
TEMPERATURE_TERM(SteamFactor6TT, 2, SteamEquationData::SteamFactor6Of<2>(theta, powers))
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
        m_values[9 + which] =
            IntegerPow(m_theta, static_cast<int>(DenseEquationData::kDenseYTemperatureExponent) + which);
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

// The powers of χ that L(χ) takes: χ^(−k) from the table, χ² by IntegerPow.
struct HelmholtzVolumeTerms::Powers {
    HelmholtzVolumeTerms* terms;
    double operator()(int e) const { return e < 0 ? terms->ChiPower(-e) : IntegerPow(terms->m_chi, e); }
    double Log() const { return std::log(terms->m_chi); }
};

// L(χ) of HelmholtzTerms.h, as VolumeLog, VolumeLogV and VolumeLogVV form it.
template <int Order>
double HelmholtzVolumeTerms::VolumeLogOfOrder()
{
    if (!m_computed.Has(kLogBit + Order)) {
        Powers powers{this};
        m_logs[Order] = VolumeLogOf<Order>(m_chi, powers);
        m_computed.Set(kLogBit + Order);
    }
    return m_logs[Order];
}

double HelmholtzVolumeTerms::VolumeLog() { return VolumeLogOfOrder<0>(); }
double HelmholtzVolumeTerms::VolumeLogV() { return VolumeLogOfOrder<1>(); }
double HelmholtzVolumeTerms::VolumeLogVV() { return VolumeLogOfOrder<2>(); }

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

constexpr DerivedSeriesTable kSteamDerived(SteamEquationData::kSteamSeries);

const DerivedSeriesTable<13, kCommonFactorCount>& DenseDerived()
{
    static const DerivedSeriesTable<13, kCommonFactorCount> table(kDenseSeries);
    return table;
}

// Si, Si′ or Si″ at x for every series of a table, as the plain kernels form them.
template <std::size_t Rows, std::size_t Count>
void SeriesAt(const DerivedSeriesTable<Rows, Count>& table, HelmholtzVolumeTerms& volume, int order, double* series)
{
    const double* xPower = volume.XPowers();
    const auto power = [xPower](int j) { return xPower[j]; };
    for (std::size_t i = 0; i < Count; ++i)
        series[i] = order == 0   ? SeriesValue<0, double>(table, i, power)
                    : order == 1 ? SeriesValue<1, double>(table, i, power)
                                 : SeriesValue<2, double>(table, i, power);
}

const CommonFactors& FactorsOfOrder(HelmholtzTemperatureTerms& t, int order)
{
    return order == 0 ? t.Factors() : order == 1 ? t.FactorsT() : t.FactorsTT();
}

enum FamilyBit : int {
    kSeriesBit = 0,  // Si, Si′, Si″
    kSumBit = 3,     // Σ series(order)·factors(order′): bits 3…11
    kYBit = 12,      // Y, Y′, Y″ (dense fluid)
    kValueBit = 15,  // the six kernels
};

}  // namespace

// The terms the kernels of SteamEquationData.h and DenseEquationData.h ask
// for, from a family's shared values.
template <class Family>
struct HelmholtzFamilyTerms {
    Family* family;
    double Theta() const { return family->m_temperature->Theta(); }
    double Sum(int order, int factorOrder) { return family->WeightedSum(order, factorOrder); }
    double Part(int order)
    {
        HelmholtzTemperatureTerms& t = *family->m_temperature;
        return order == 0 ? t.Part() : order == 1 ? t.PartT() : t.PartTT();
    }
    double VolumeLog(int order)
    {
        HelmholtzVolumeTerms& v = *family->m_volume;
        return order == 0 ? v.VolumeLog() : order == 1 ? v.VolumeLogV() : v.VolumeLogVV();
    }
    double DensityV() { return family->m_volume->DensityV(); }
    double DensityVV() { return family->m_volume->DensityVV(); }
    static double Square(double v) { return IntegerPow(v, 2); }
    // The dense fluid's
    double Y(int order) { return family->Y(order); }
    double PowTheta(int k) { return family->m_temperature->PowTheta(k); }
    double D(int order)
    {
        HelmholtzTemperatureTerms& t = *family->m_temperature;
        return order == 0 ? t.DenseD() : order == 1 ? t.DenseDT() : t.DenseDTT();
    }
};

#define FAMILY_KERNEL(family, name, index, kernel)                                                                     \
    double family::name()                                                                                              \
    {                                                                                                                  \
        if (!m_computed.Has(kValueBit + (index))) {                                                                    \
            HelmholtzFamilyTerms<family> terms{this};                                                                  \
            m_values[index] = kernel(terms);                                                                           \
            m_computed.Set(kValueBit + (index));                                                                       \
        }                                                                                                              \
        return m_values[index];                                                                                        \
    }

// The six kernels of a family, each the template prefix…Of of its equation.
#define FAMILY_KERNELS(family, prefix)                                                                                 \
    FAMILY_KERNEL(family, Helmholtz, 0, prefix##Of)                                                                    \
    FAMILY_KERNEL(family, HelmholtzT, 1, prefix##TOf)                                                                  \
    FAMILY_KERNEL(family, HelmholtzV, 2, prefix##VOf)                                                                  \
    FAMILY_KERNEL(family, HelmholtzTT, 3, prefix##TTOf)                                                                \
    FAMILY_KERNEL(family, HelmholtzVV, 4, prefix##VVOf)                                                                \
    FAMILY_KERNEL(family, HelmholtzVT, 5, prefix##VTOf)

// ---- Steam equation ----

SteamHelmholtzFamily::SteamHelmholtzFamily(HelmholtzVolumeTerms& volume, HelmholtzTemperatureTerms& temperature)
    : m_volume(&volume), m_temperature(&temperature)
{
}

const double* SteamHelmholtzFamily::Series(int order)
{
    if (!m_computed.Has(kSeriesBit + order)) {
        SeriesAt(kSteamDerived, *m_volume, order, m_series[order]);
        m_computed.Set(kSeriesBit + order);
    }
    return m_series[order];
}

double SteamHelmholtzFamily::WeightedSum(int order, int factorOrder)
{
    const int bit = kSumBit + 3 * order + factorOrder;
    if (!m_computed.Has(bit)) {
        const double* s = Series(order);
        const CommonFactors& f = FactorsOfOrder(*m_temperature, factorOrder);
        const double f6 = factorOrder == 0   ? m_temperature->SteamFactor6()
                          : factorOrder == 1 ? m_temperature->SteamFactor6T()
                                             : m_temperature->SteamFactor6TT();
        m_sums[order][factorOrder] = ::WeightedSum<double, kSeries>(
            [s](std::size_t i) { return s[i]; }, [&](std::size_t i) { return i < kCommonFactorCount ? f[i] : f6; });
        m_computed.Set(bit);
    }
    return m_sums[order][factorOrder];
}

FAMILY_KERNELS(SteamHelmholtzFamily, SteamEquationData::SteamHelmholtz)

// ---- Dense-fluid equation ----

DenseHelmholtzFamily::DenseHelmholtzFamily(HelmholtzVolumeTerms& volume, HelmholtzTemperatureTerms& temperature)
    : m_volume(&volume), m_temperature(&temperature), m_y(DensityVariableY(volume.Chi()))
{
}

const double* DenseHelmholtzFamily::Series(int order)
{
    if (!m_computed.Has(kSeriesBit + order)) {
        SeriesAt(DenseDerived(), *m_volume, order, m_series[order]);
        m_computed.Set(kSeriesBit + order);
    }
    return m_series[order];
}

double DenseHelmholtzFamily::WeightedSum(int order, int factorOrder)
{
    const int bit = kSumBit + 3 * order + factorOrder;
    if (!m_computed.Has(bit)) {
        const double* s = Series(order);
        const CommonFactors& f = FactorsOfOrder(*m_temperature, factorOrder);
        m_sums[order][factorOrder] =
            ::WeightedSum<double, kSeries>([s](std::size_t i) { return s[i]; }, [&f](std::size_t i) { return f[i]; });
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

FAMILY_KERNELS(DenseHelmholtzFamily, DenseEquationData::DenseHelmholtz)

#undef FAMILY_KERNELS
#undef FAMILY_KERNEL
