#pragma once
// Machinery shared by the steam and dense-fluid equations: the density
// variables x and y, the logarithmic volume term L(χ), the temperature factors
// F0…F5(θ) with their derivatives, and the sums of the power series Si(x)
// weighted by those factors.
#include <array>
#include <cmath>
#include <cstddef>

// ρ/(1000 kg/m3) = 0.315457413/χ
inline constexpr double kDensityScale = 0.315457413;

// x = 0.43 − 0.315457413/χ
inline double DensityVariableX(double chi) { return 0.43 - kDensityScale / chi; }
// y = 0.73 − 0.315457413/χ
inline double DensityVariableY(double chi) { return 0.73 - kDensityScale / chi; }
// dx/dχ = dy/dχ = 0.315457413/χ²
inline double DensityVariableV(double chi) { return kDensityScale / std::pow(chi, 2.0); }
// d²x/dχ² = d²y/dχ² = −2·0.315457413/χ³
inline double DensityVariableVV(double chi) { return -2.0 * kDensityScale / std::pow(chi, 3.0); }

// L(χ) = ln χ − Σ(n = 1…4) cn·χ^(−n)
inline constexpr std::array<double, 4> kVolumeLogCorrection = {
    0.343922679,     // c1
    0.041560867,     // c2
    0.0047403416,    // c3
    0.00098267234,   // c4
};

inline double VolumeLog(double chi)
{
    double sum = 0.0;
    for (std::size_t k = 0; k < kVolumeLogCorrection.size(); ++k) {
        const double n = static_cast<double>(k + 1);
        sum += kVolumeLogCorrection[k] * std::pow(chi, -n);
    }
    return std::log(chi) - sum;
}

// L′(χ) = 1/χ + Σ n·cn·χ^(−n−1)
inline double VolumeLogV(double chi)
{
    double sum = 0.0;
    for (std::size_t k = 0; k < kVolumeLogCorrection.size(); ++k) {
        const double n = static_cast<double>(k + 1);
        sum += n * kVolumeLogCorrection[k] * std::pow(chi, -n - 1.0);
    }
    return 1.0 / chi + sum;
}

// L″(χ) = −1/χ² − Σ n·(n + 1)·cn·χ^(−n−2)
inline double VolumeLogVV(double chi)
{
    double sum = 0.0;
    for (std::size_t k = 0; k < kVolumeLogCorrection.size(); ++k) {
        const double n = static_cast<double>(k + 1);
        sum += n * (n + 1.0) * kVolumeLogCorrection[k] * std::pow(chi, -n - 2.0);
    }
    return -1.0 / std::pow(chi, 2.0) - sum;
}

// Temperature factors F0…F5 of both equations, F(i) multiplying series i.
inline constexpr std::size_t kCommonFactorCount = 6;
using CommonFactors = std::array<double, kCommonFactorCount>;

inline CommonFactors TemperatureFactors(double theta)
{
    const double f3 = -0.065231876 * std::pow(theta, 7.0) + 1.9419 * theta - 1.87 +
                      454.98995 * std::pow(theta, -1.0) - 2370.615 * std::pow(theta, -2.0) +
                      4544.9462 * std::pow(theta, -3.0) - 3795.8482 * std::pow(theta, -4.0) +
                      1166.534 * std::pow(theta, -5.0);
    const double f4 = (1.7 - 3.0153273 * std::pow(theta, 22.0)) / (0.3 + 1.0102442 * std::pow(theta, 44.0));
    const double f5 = 0.00213843 * std::pow(theta, 24.0) - 3.98559e-05 * std::pow(theta, 36.0);
    return {1.0, 1.0 / theta, std::pow(theta, -5.0), f3, f4, f5};
}

inline CommonFactors TemperatureFactorsT(double theta)
{
    const double f3 = -7.0 * 0.065231876 * std::pow(theta, 6.0) + 1.9419 -
                      454.98995 * std::pow(theta, -2.0) + 2.0 * 2370.615 * std::pow(theta, -3.0) -
                      3.0 * 4544.9462 * std::pow(theta, -4.0) + 4.0 * 3795.8482 * std::pow(theta, -5.0) -
                      5.0 * 1166.534 * std::pow(theta, -6.0);
    // F4 = N/D: F4′ = (N′·D − N·D′)/D²
    const double n = 1.7 - 3.0153273 * std::pow(theta, 22.0);
    const double d = 0.3 + 1.0102442 * std::pow(theta, 44.0);
    const double dn = -22.0 * 3.0153273 * std::pow(theta, 21.0);
    const double dd = 44.0 * 1.0102442 * std::pow(theta, 43.0);
    const double f4 = (dn * d - n * dd) / std::pow(d, 2.0);
    const double f5 = 24.0 * 0.00213843 * std::pow(theta, 23.0) - 36.0 * 3.98559e-05 * std::pow(theta, 35.0);
    return {0.0, -1.0 / std::pow(theta, 2.0), -5.0 * std::pow(theta, -6.0), f3, f4, f5};
}

inline CommonFactors TemperatureFactorsTT(double theta)
{
    const double f3 = -42.0 * 0.065231876 * std::pow(theta, 5.0) + 2.0 * 454.98995 * std::pow(theta, -3.0) -
                      6.0 * 2370.615 * std::pow(theta, -4.0) + 12.0 * 4544.9462 * std::pow(theta, -5.0) -
                      20.0 * 3795.8482 * std::pow(theta, -6.0) + 30.0 * 1166.534 * std::pow(theta, -7.0);
    // F4″ = (N″·D − N·D″)/D² − 2·D′·(N′·D − N·D′)/D³
    const double n = 1.7 - 3.0153273 * std::pow(theta, 22.0);
    const double d = 0.3 + 1.0102442 * std::pow(theta, 44.0);
    const double dn = -22.0 * 3.0153273 * std::pow(theta, 21.0);
    const double dd = 44.0 * 1.0102442 * std::pow(theta, 43.0);
    const double ddn = -22.0 * 21.0 * 3.0153273 * std::pow(theta, 20.0);
    const double ddd = 44.0 * 43.0 * 1.0102442 * std::pow(theta, 42.0);
    const double f4 = (ddn * d - n * ddd) / std::pow(d, 2.0) - 2.0 * dd * (dn * d - n * dd) / std::pow(d, 3.0);
    const double f5 = 24.0 * 23.0 * 0.00213843 * std::pow(theta, 22.0) -
                      36.0 * 35.0 * 3.98559e-05 * std::pow(theta, 34.0);
    return {0.0, 2.0 / std::pow(theta, 3.0), 30.0 * std::pow(theta, -7.0), f3, f4, f5};
}

// Coefficients C(j,i) in rows j and columns i, with the length Ji of each
// series i: Si(x) = Σ(j = 0…Ji) C(j,i)·x^j. Rows past Ji are never read.
template <std::size_t Rows, std::size_t Count>
struct HelmholtzSeriesTable {
    double c[Rows][Count];
    int length[Count];
};

template <std::size_t Rows, std::size_t Count>
constexpr bool SeriesLengthsFit(const HelmholtzSeriesTable<Rows, Count>& table)
{
    for (std::size_t i = 0; i < Count; ++i)
        if (table.length[i] < 0 || static_cast<std::size_t>(table.length[i]) >= Rows)
            return false;
    return true;
}

// Σi Si(x)·f(i)
template <std::size_t Rows, std::size_t Count>
double SeriesSum(const HelmholtzSeriesTable<Rows, Count>& table, double x, const std::array<double, Count>& f)
{
    double sum = 0.0;
    for (std::size_t i = 0; i < Count; ++i) {
        double s = 0.0;
        for (int j = 0; j <= table.length[i]; ++j)
            s += table.c[j][i] * std::pow(x, j);
        sum += s * f[i];
    }
    return sum;
}

// Σi Si′(x)·f(i), Si′ = Σ(j = 1…Ji) j·C(j,i)·x^(j−1); a series of length 0 adds nothing.
template <std::size_t Rows, std::size_t Count>
double SeriesSumX(const HelmholtzSeriesTable<Rows, Count>& table, double x, const std::array<double, Count>& f)
{
    double sum = 0.0;
    for (std::size_t i = 0; i < Count; ++i) {
        double s = 0.0;
        for (int j = 1; j <= table.length[i]; ++j)
            s += j * table.c[j][i] * std::pow(x, j - 1);
        sum += s * f[i];
    }
    return sum;
}

// Σi Si″(x)·f(i), Si″ = Σ(j = 2…Ji) j·(j − 1)·C(j,i)·x^(j−2)
template <std::size_t Rows, std::size_t Count>
double SeriesSumXX(const HelmholtzSeriesTable<Rows, Count>& table, double x, const std::array<double, Count>& f)
{
    double sum = 0.0;
    for (std::size_t i = 0; i < Count; ++i) {
        double s = 0.0;
        for (int j = 2; j <= table.length[i]; ++j)
            s += j * (j - 1) * table.c[j][i] * std::pow(x, j - 2);
        sum += s * f[i];
    }
    return sum;
}

// The dense-fluid kernels over a given series table. The public kernels pass
// kDenseSeries; a changed copy shows which kernels read which series.
using DenseSeriesTable = HelmholtzSeriesTable<13, kCommonFactorCount>;
extern const DenseSeriesTable kDenseSeries;
double DenseHelmholtz(const DenseSeriesTable& series, double chi, double theta);
double DenseHelmholtzV(const DenseSeriesTable& series, double chi, double theta);
double DenseHelmholtzVV(const DenseSeriesTable& series, double chi, double theta);
double DenseHelmholtzVT(const DenseSeriesTable& series, double chi, double theta);
