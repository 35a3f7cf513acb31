#pragma once
// The series table of the steam equation (A), its seventh temperature factor
// F6 and its six kernels over their terms: the plain kernels, the kernel
// family and the estimates are instances of these.
#include <array>
#include <cmath>
#include <cstddef>

#include "equations/HelmholtzCommon.h"
#include "equations/HelmholtzTerms.h"

namespace SteamEquationData {

constexpr std::size_t kSteamSeriesCount = 7;
using SteamFactors = std::array<double, kSteamSeriesCount>;

// C(j,i): rows j = 0…12, columns i = 0…6; series lengths Ji below the table.
// clang-format off
constexpr HelmholtzSeriesTable<13, kSteamSeriesCount> kSteamSeries = {
    {
        // C(j,0)       C(j,1)         C(j,2)          C(j,3)         C(j,4)           C(j,5)           C(j,6)
        {-2.001373,     -6.06014666,   -0.123276953,   -0.010805751,  0.0007376,       -0.00613230955,  -0.000144},       // j = 0
        {5.12720975,    11.5852903,    -1.8646787,     0,             -0.00536639835,  0.014261185,     -0.00440328348},  // j = 1
        {-0.781512938,  6.30307794,    -0.685599838,   0,             -0.00535101053,  0,               -0.0467109427},   // j = 2
        {0.109002991,   -3.12801635,   9.70503113,     0,             -0.490200663,    0,               -0.224091862},    // j = 3
        {-27.2167229,   37.9042814,    11.179275,      1.4467652,     7.49288364,      0,               22.5432968},      // j = 4
        {485.714855,    -653.891955,   228.402154,     -44.0796694,   -37.7423117,     0,               -472.941148},     // j = 5
        {-2709.98168,   3469.19458,    -1933.83549,    553.955573,    70.5626796,      0,               5790.05393},      // j = 6
        {1651.40998,    -843.519602,   7494.93063,     -3577.05388,   50.4850024,      0,               -42167.0974},     // j = 7
        {38289.9929,    -54072.448,    -17623.3383,    13998.4392,    -425.722577,     0,               187559.461},      // j = 8
        {-150485.553,   195687.685,    32904.1941,     -33182.6969,   674.611412,      0,               -516953.394},     // j = 9
        {225304.747,    -274108.988,   -50498.8558,    43101.936,     -449.740873,     0,               864604.791},      // j = 10
        {-123194.248,   139140.275,    36230.2407,     -23335.4536,   136.28507,       0,               -805926.247},     // j = 11
        {0,             0,             0,              0,             0,               0,               321860.137},      // j = 12
    },
    // J0 … J6
    {11, 11, 11, 11, 11, 1, 12},
};
// clang-format on
static_assert(SeriesLengthsFit(kSteamSeries));

// F6 = 1/D, D = θ^207 + d0
inline constexpr std::array<PowerTerm, 2> kFactor6Denominator = {{{1.0, 207}, {0.02382955, 0}}};

template <int Order, class T, class Powers>
[[gnu::always_inline]] inline T SteamFactor6Of(T theta, Powers& p)
{
    return ReciprocalDerivative<Order>(PowerSums<Order>(kFactor6Denominator, theta, p), p);
}

// F0…F6 or their θ-derivatives
template <int Order, class T, class Powers>
std::array<T, kSteamSeriesCount> SteamFactorsOf(T theta, Powers& p)
{
    const FactorsOf<T> f = TemperatureFactorsOf<Order>(theta, p);
    return {f[0], f[1], f[2], f[3], f[4], f[5], SteamFactor6Of<Order>(theta, p)};
}

inline double SteamFactor6(double theta)
{
    LibraryPowers p{theta};
    return SteamFactor6Of<0>(theta, p);
}
inline double SteamFactor6T(double theta)
{
    LibraryPowers p{theta};
    return SteamFactor6Of<1>(theta, p);
}
inline double SteamFactor6TT(double theta)
{
    LibraryPowers p{theta};
    return SteamFactor6Of<2>(theta, p);
}

// The six kernels over the terms t of one (χ, θ): t.Sum(order, factorOrder) =
// Σi Si^(order)(x)·Fi^(factorOrder)(θ), t.Part(order) the ideal part's,
// t.VolumeLog(order) L's, t.DensityV() and t.DensityVV() dx/dχ and d²x/dχ²,
// in the number type of the terms.
template <class Terms>
[[gnu::always_inline]] inline auto SteamHelmholtzOf(Terms& t)
{
    return t.Sum(0, 0) + (t.Part(0) - kReducedGasConstant * t.Theta() * t.VolumeLog(0));
}

template <class Terms>
[[gnu::always_inline]] inline auto SteamHelmholtzTOf(Terms& t)
{
    return t.Sum(0, 1) + t.Part(1) - kReducedGasConstant * t.VolumeLog(0);
}

template <class Terms>
[[gnu::always_inline]] inline auto SteamHelmholtzVOf(Terms& t)
{
    return t.DensityV() * t.Sum(1, 0) - kReducedGasConstant * t.Theta() * t.VolumeLog(1);
}

template <class Terms>
[[gnu::always_inline]] inline auto SteamHelmholtzTTOf(Terms& t)
{
    return t.Sum(0, 2) + t.Part(2);
}

template <class Terms>
[[gnu::always_inline]] inline auto SteamHelmholtzVVOf(Terms& t)
{
    return t.Square(t.DensityV()) * t.Sum(2, 0) + t.DensityVV() * t.Sum(1, 0) -
           kReducedGasConstant * t.Theta() * t.VolumeLog(2);
}

template <class Terms>
[[gnu::always_inline]] inline auto SteamHelmholtzVTOf(Terms& t)
{
    return t.DensityV() * t.Sum(1, 1) - kReducedGasConstant * t.VolumeLog(1);
}

}  // namespace SteamEquationData
