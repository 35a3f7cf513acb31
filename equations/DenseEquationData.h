#pragma once
// The two terms of the dense-fluid equation (B) that the steam equation lacks,
// Y(y)/θ^200 and D(θ), with their derivatives, and its six kernels over their
// terms: the plain kernels and the kernel family are instances of these.
#include <array>
#include <cmath>
#include <cstddef>

#include "equations/HelmholtzCommon.h"

namespace DenseEquationData {

// Y(y) = Σ a(k)·y^m(k), entering ψ as Y(y)/θ^200.
constexpr std::size_t kDenseYTerms = 3;
constexpr std::array<double, kDenseYTerms> kDenseYExponents = {15.0, 21.0, 29.0};
constexpr std::array<double, kDenseYTerms> kDenseYCoefficients = {-24034.1897, 25326566.8, -84444612100.0};
constexpr double kDenseYTemperatureExponent = 200.0;

// D(θ) = Σ(k = 1…5) ek·θ^(−25k)
constexpr std::array<double, 5> kDenseD = {
    0.000352566925,  // e1
    -0.000580755,    // e2
    0.000313346,     // e3
    -5.00201e-05,    // e4
    2.82961e-06,     // e5
};
constexpr double kDenseDExponentStep = 25.0;

// Y(y)
inline double YTerm(double y)
{
    double sum = 0.0;
    for (std::size_t k = 0; k < kDenseYTerms; ++k)
        sum += kDenseYCoefficients[k] * std::pow(y, kDenseYExponents[k]);
    return sum;
}

// dY/dy
inline double YTermY(double y)
{
    double sum = 0.0;
    for (std::size_t k = 0; k < kDenseYTerms; ++k)
        sum += kDenseYExponents[k] * kDenseYCoefficients[k] * std::pow(y, kDenseYExponents[k] - 1.0);
    return sum;
}

// d²Y/dy²
inline double YTermYY(double y)
{
    double sum = 0.0;
    for (std::size_t k = 0; k < kDenseYTerms; ++k) {
        const double m = kDenseYExponents[k];
        sum += m * (m - 1.0) * kDenseYCoefficients[k] * std::pow(y, m - 2.0);
    }
    return sum;
}

// D(θ)
inline double DTerm(double theta)
{
    double sum = 0.0;
    for (std::size_t k = 0; k < kDenseD.size(); ++k) {
        const double n = kDenseDExponentStep * static_cast<double>(k + 1);
        sum += kDenseD[k] * std::pow(theta, -n);
    }
    return sum;
}

// D′(θ) = Σ −25k·ek·θ^(−25k−1)
inline double DTermT(double theta)
{
    double sum = 0.0;
    for (std::size_t k = 0; k < kDenseD.size(); ++k) {
        const double n = kDenseDExponentStep * static_cast<double>(k + 1);
        sum += -n * kDenseD[k] * std::pow(theta, -n - 1.0);
    }
    return sum;
}

// D″(θ) = Σ 25k·(25k + 1)·ek·θ^(−25k−2)
inline double DTermTT(double theta)
{
    double sum = 0.0;
    for (std::size_t k = 0; k < kDenseD.size(); ++k) {
        const double n = kDenseDExponentStep * static_cast<double>(k + 1);
        sum += n * (n + 1.0) * kDenseD[k] * std::pow(theta, -n - 2.0);
    }
    return sum;
}

// The six kernels over the terms t of one (χ, θ): those of the steam
// equation's kernels (SteamEquationData.h), with t.Y(order) = Y, dY/dy or
// d²Y/dy², t.PowTheta(k) = θ^(200 + k) and t.D(order) = D, D′ or D″.
template <class Terms>
double DenseHelmholtzOf(Terms& t)
{
    return t.Sum(0, 0) + t.Y(0) / t.PowTheta(0) + t.D(0) +
           (t.Part(0) - kReducedGasConstant * t.Theta() * t.VolumeLog(0));
}

template <class Terms>
double DenseHelmholtzTOf(Terms& t)
{
    constexpr double n = kDenseYTemperatureExponent;
    return t.Sum(0, 1) + t.Part(1) - kReducedGasConstant * t.VolumeLog(0) - n * t.Y(0) / t.PowTheta(1) + t.D(1);
}

template <class Terms>
double DenseHelmholtzVOf(Terms& t)
{
    return t.DensityV() * (t.Sum(1, 0) + t.Y(1) / t.PowTheta(0)) - kReducedGasConstant * t.Theta() * t.VolumeLog(1);
}

template <class Terms>
double DenseHelmholtzTTOf(Terms& t)
{
    constexpr double n = kDenseYTemperatureExponent;
    return t.Sum(0, 2) + t.Part(2) + n * (n + 1.0) * t.Y(0) / t.PowTheta(2) + t.D(2);
}

template <class Terms>
double DenseHelmholtzVVOf(Terms& t)
{
    return t.Square(t.DensityV()) * (t.Sum(2, 0) + t.Y(2) / t.PowTheta(0)) +
           t.DensityVV() * (t.Sum(1, 0) + t.Y(1) / t.PowTheta(0)) - kReducedGasConstant * t.Theta() * t.VolumeLog(2);
}

template <class Terms>
double DenseHelmholtzVTOf(Terms& t)
{
    constexpr double n = kDenseYTemperatureExponent;
    return t.DensityV() * (t.Sum(1, 1) - n * t.Y(1) / t.PowTheta(1)) - kReducedGasConstant * t.VolumeLog(1);
}

}  // namespace DenseEquationData
