#pragma once
// The terms of the hot-steam equation (C) written once, for every evaluation:
// the plain kernels (std::pow), the kernel families (shared certified powers)
// and the vapour estimate (values with magnitudes, powers by repeated
// multiplication) are instances of these templates.
//
// A source S gives, in its number type S::Number:
//   Theta(), Chi(), LogChi()   θ, χ, ln χ
//   Part(order)                P(θ) + (0.658496 − 9.42826·θ)·ln θ and its θ-derivatives
//   Virial(order, n)           Bn(θ), d(θ·Bn)/dθ, d²(θ·Bn)/dθ², n = 1…5
//   Band(order), BandArgument()  E, E′, E″ and w of the band around 550 °C
//   Correction(order)          the correction sums and their χ-derivatives
//   ChiPower(n), ChiInverse(n) χ^n and χ^(−n)
// and, for the parts it forms itself, ThetaInverse(i) = θ^(−i).
// Sums are written as s = s + term so that they read alike for every number type.
#include "equations/HelmholtzCommon.h"
#include "equations/HotSteamEquationData.h"

namespace HotSteamTerms {

using namespace HotSteamEquationData;

// c = Σ c′(n)/(n·χ^n), d = Σ d(n)·χ^(−n), or their χ-derivatives.
template <class T>
struct CorrectionSums {
    T c;
    T d;
};

// Bn(θ) = Σi b(i,n)·θ^(−i) (order 0), d(θ·Bn)/dθ (1), d²(θ·Bn)/dθ² (2).
template <int order, class S>
typename S::Number VirialCoefficient(S& s, int n)
{
    typename S::Number sum{};
    for (int i = 0; i < kVirialTemperatureTerms; ++i) {
        if constexpr (order == 0)
            sum = sum + kVirial[i][n - 1] * s.ThetaInverse(i);
        else if constexpr (order == 1)
            sum = sum + (1 - i) * kVirial[i][n - 1] * s.ThetaInverse(i);
        else
            sum = sum + i * (i - 1) * kVirial[i][n - 1] * s.ThetaInverse(i + 1);
    }
    return sum;
}

// The correction sums (order 0) and their first and second χ-derivatives.
template <int order, class S>
CorrectionSums<typename S::Number> Correction(S& s)
{
    using T = typename S::Number;
    T c{};
    T d{};
    for (int n = 1; n <= kCorrectionVolumeTerms; ++n) {
        const CorrectionRow& k = kCorrection[n - 1];
        if constexpr (order == 0) {
            c = c + k.cPrime / (n * s.ChiPower(n));
            d = d + k.d * s.ChiInverse(n);
        } else if constexpr (order == 1) {
            c = c + k.cPrime * s.ChiInverse(n + 1);
            d = d + n * k.d * s.ChiInverse(n + 1);
        } else {
            c = c + (n + 1) * k.cPrime * s.ChiInverse(n + 2);
            d = d + n * (n + 1) * k.d * s.ChiInverse(n + 2);
        }
    }
    if constexpr (order == 1)
        return {-c, -d};
    else
        return {c, d};
}

// The same with the order given at run time.
template <class S>
typename S::Number VirialCoefficientByOrder(int order, S& s, int n)
{
    return order == 0   ? VirialCoefficient<0>(s, n)
           : order == 1 ? VirialCoefficient<1>(s, n)
                        : VirialCoefficient<2>(s, n);
}

template <class S>
CorrectionSums<typename S::Number> CorrectionByOrder(int order, S& s)
{
    return order == 0 ? Correction<0>(s) : order == 1 ? Correction<1>(s) : Correction<2>(s);
}

// P(θ) + (0.658496 − 9.42826·θ)·ln θ and its θ-derivatives, by order.
inline double TemperaturePartByOrder(int order, double theta)
{
    return order == 0   ? HelmholtzTemperaturePart(theta)
           : order == 1 ? HelmholtzTemperaturePartT(theta)
                        : HelmholtzTemperaturePartTT(theta);
}

// E, E′, E″
inline double BandByOrder(int order, double theta)
{
    return order == 0 ? Band(theta) : order == 1 ? BandT(theta) : BandTT(theta);
}

// The bracket multiplied by E: I·θ·c − 0.001732515·w·d, and its θ-derivative.
template <class S>
typename S::Number BandTerm(S& s, CorrectionSums<typename S::Number> sums)
{
    return kI * s.Theta() * sums.c - kBandWeight * s.BandArgument() * sums.d;
}

template <class T>
T BandTermT(CorrectionSums<T> sums)
{
    return kI * sums.c - kBandWeight * kBandSlope * sums.d;
}

// Σn 1/(n·χ^n) · (Bn or its θ-derivatives of θ·Bn, by order).
template <int order, class S>
typename S::Number VirialSum(S& s)
{
    typename S::Number sum{};
    for (int n = 1; n <= kVirialVolumeTerms; ++n)
        sum = sum + 1.0 / (n * s.ChiPower(n)) * s.Virial(order, n);
    return sum;
}

// Σn (Bn or d(θ·Bn)/dθ)·χ^(−n−1): the χ-derivative of the virial sum, negated.
template <int order, class S>
typename S::Number VirialSumV(S& s)
{
    typename S::Number sum{};
    for (int n = 1; n <= kVirialVolumeTerms; ++n)
        sum = sum + s.Virial(order, n) * s.ChiInverse(n + 1);
    return sum;
}

// ψ
template <class S>
typename S::Number Helmholtz(S& s)
{
    const auto theta = s.Theta();
    const auto virial = VirialSum<0>(s);
    return s.Part(0) - kI * theta * s.LogChi() + kI * theta * virial + s.Band(0) * BandTerm(s, s.Correction(0));
}

// ∂ψ/∂θ
template <class S>
typename S::Number HelmholtzT(S& s)
{
    const auto virial = VirialSum<1>(s);
    const auto sums = s.Correction(0);
    return s.Part(1) - kI * s.LogChi() + kI * virial + s.Band(1) * BandTerm(s, sums) + s.Band(0) * BandTermT(sums);
}

// ∂ψ/∂χ
template <class S>
typename S::Number HelmholtzV(S& s)
{
    const auto theta = s.Theta();
    const auto virial = VirialSumV<0>(s);
    return -kI * theta / s.Chi() - kI * theta * virial + s.Band(0) * BandTerm(s, s.Correction(1));
}

// ∂²ψ/∂θ²; the bracket is linear in θ, so its second θ-derivative vanishes.
template <class S>
typename S::Number HelmholtzTT(S& s)
{
    const auto virial = VirialSum<2>(s);
    const auto sums = s.Correction(0);
    return s.Part(2) + kI * virial + s.Band(2) * BandTerm(s, sums) + 2.0 * s.Band(1) * BandTermT(sums);
}

// ∂²ψ/∂χ²
template <class S>
typename S::Number HelmholtzVV(S& s)
{
    const auto theta = s.Theta();
    typename S::Number virial{};
    for (int n = 1; n <= kVirialVolumeTerms; ++n)
        virial = virial + (n + 1) * s.Virial(0, n) * s.ChiInverse(n + 2);
    return kI * theta / s.ChiPower(2) + kI * theta * virial + s.Band(0) * BandTerm(s, s.Correction(2));
}

// ∂²ψ/∂χ∂θ
template <class S>
typename S::Number HelmholtzVT(S& s)
{
    const auto virial = VirialSumV<1>(s);
    const auto sums = s.Correction(1);
    return -kI / s.Chi() - kI * virial + s.Band(1) * BandTerm(s, sums) + s.Band(0) * BandTermT(sums);
}

// The reduced pressure −∂ψ/∂χ as a polynomial in q = 1/χ:
// I·θ·q + Σn k[n]·q^(n+1), n = 1…7; here k[n] from gas = I·θ, Bn (0 past
// n = 5), E and w.
template <class T>
T PressureCoefficient(int n, T gas, T virial, T band, T w)
{
    return gas * virial + band * gas * kCorrection[n - 1].cPrime - band * kBandWeight * w * n * kCorrection[n - 1].d;
}

}  // namespace HotSteamTerms
