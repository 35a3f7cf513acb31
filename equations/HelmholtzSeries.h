#pragma once
// The plain instances of the terms shared by the steam and dense-fluid
// equations (HelmholtzTerms.h), with the library's power function: the density
// variables x and y, the volume log L(χ), the temperature factors F0…F5(θ)
// and the sums of the power series Si(x) weighted by those factors.
#include <array>
#include <cmath>
#include <cstddef>

#include "equations/HelmholtzCommon.h"
#include "equations/HelmholtzTerms.h"

// ρ/(1000 kg/m3) = 0.315457413/χ
inline constexpr double kDensityScale = 0.315457413;
inline constexpr double kDensityOffsetX = 0.43;
inline constexpr double kDensityOffsetY = 0.73;

// x = 0.43 − 0.315457413/χ
inline double DensityVariableX(double chi) { return kDensityOffsetX - kDensityScale / chi; }
// y = 0.73 − 0.315457413/χ
inline double DensityVariableY(double chi) { return kDensityOffsetY - kDensityScale / chi; }
// dx/dχ = dy/dχ = 0.315457413/χ² and d²x/dχ² = d²y/dχ² = −2·0.315457413/χ³;
// p gives the powers of χ.
template <class Powers>
auto DensityVariableVOf(Powers& p)
{
    return kDensityScale / p(2);
}
template <class Powers>
auto DensityVariableVVOf(Powers& p)
{
    return -2.0 * kDensityScale / p(3);
}
inline double DensityVariableV(double chi)
{
    LibraryPowers p{chi};
    return DensityVariableVOf(p);
}
inline double DensityVariableVV(double chi)
{
    LibraryPowers p{chi};
    return DensityVariableVVOf(p);
}

// L(χ) and its χ-derivatives
inline double VolumeLog(double chi)
{
    LibraryPowers p{chi};
    return VolumeLogOf<0>(chi, p);
}
inline double VolumeLogV(double chi)
{
    LibraryPowers p{chi};
    return VolumeLogOf<1>(chi, p);
}
inline double VolumeLogVV(double chi)
{
    LibraryPowers p{chi};
    return VolumeLogOf<2>(chi, p);
}

// F0…F5 and their θ-derivatives
inline CommonFactors TemperatureFactors(double theta)
{
    LibraryPowers p{theta};
    return TemperatureFactorsOf<0>(theta, p);
}
inline CommonFactors TemperatureFactorsT(double theta)
{
    LibraryPowers p{theta};
    return TemperatureFactorsOf<1>(theta, p);
}
inline CommonFactors TemperatureFactorsTT(double theta)
{
    LibraryPowers p{theta};
    return TemperatureFactorsOf<2>(theta, p);
}

// Σi Si^(Order)(x)·f(i), each power x^j by the library's power function.
template <int Order, std::size_t Rows, std::size_t Count>
double SeriesSumOf(const HelmholtzSeriesTable<Rows, Count>& table, double x, const std::array<double, Count>& f)
{
    const auto xPower = [x](int j) { return std::pow(x, j); };
    return WeightedSum<double, Count>([&](std::size_t i) { return SeriesValue<Order, double>(table, i, xPower); },
                                      [&](std::size_t i) { return f[i]; });
}

// The dense-fluid kernels over a given series table. The public kernels pass
// kDenseSeries; a changed copy shows which kernels read which series.
using DenseSeriesTable = HelmholtzSeriesTable<13, kCommonFactorCount>;
extern const DenseSeriesTable kDenseSeries;
double DenseHelmholtz(const DenseSeriesTable& series, double chi, double theta);
double DenseHelmholtzV(const DenseSeriesTable& series, double chi, double theta);
double DenseHelmholtzVV(const DenseSeriesTable& series, double chi, double theta);
double DenseHelmholtzVT(const DenseSeriesTable& series, double chi, double theta);

// The terms of one plain kernel at (χ, θ), each formed when the kernel asks
// for it, the temperature factors once for each order. FactorsAt{}(order, θ)
// gives the factors of the equation.
template <std::size_t Rows, std::size_t Count, class FactorsAt>
class PlainHelmholtzTerms {
public:
    PlainHelmholtzTerms(const HelmholtzSeriesTable<Rows, Count>& series, double chi, double theta)
        : m_series(series), m_chi(chi), m_theta(theta), m_x(DensityVariableX(chi))
    {
    }
    double Chi() const { return m_chi; }
    double Theta() const { return m_theta; }
    // Σi Si^(order)(x)·Fi^(factorOrder)(θ)
    double Sum(int order, int factorOrder)
    {
        const std::array<double, Count>& f = Factors(factorOrder);
        return order == 0   ? SeriesSumOf<0>(m_series, m_x, f)
               : order == 1 ? SeriesSumOf<1>(m_series, m_x, f)
                            : SeriesSumOf<2>(m_series, m_x, f);
    }
    double Part(int order) const
    {
        return order == 0   ? HelmholtzTemperaturePart(m_theta)
               : order == 1 ? HelmholtzTemperaturePartT(m_theta)
                            : HelmholtzTemperaturePartTT(m_theta);
    }
    double VolumeLog(int order) const
    {
        return order == 0 ? ::VolumeLog(m_chi) : order == 1 ? VolumeLogV(m_chi) : VolumeLogVV(m_chi);
    }
    double DensityV() const { return DensityVariableV(m_chi); }
    double DensityVV() const { return DensityVariableVV(m_chi); }
    static double Square(double v) { return std::pow(v, 2.0); }

private:
    const std::array<double, Count>& Factors(int order)
    {
        if (!m_hasFactors[order]) {
            m_factors[order] = FactorsAt{}(order, m_theta);
            m_hasFactors[order] = true;
        }
        return m_factors[order];
    }

    const HelmholtzSeriesTable<Rows, Count>& m_series;
    double m_chi;
    double m_theta;
    double m_x;
    std::array<double, Count> m_factors[3];
    bool m_hasFactors[3] = {};
};
