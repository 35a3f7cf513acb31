#pragma once
// The terms of the steam equation's kernels (SteamEquationData.h) for the
// vapour estimate, in Magnitude arithmetic for its bound: the temperature
// factors and ideal part given, the powers of x and of χ by repeated
// multiplication.
// Sums of the series and their first x-derivatives with factors of order 0
// and 1: enough for ψ, ∂ψ/∂θ, ∂ψ/∂χ and ∂²ψ/∂χ∂θ.
#include <cstddef>

#include "equations/HelmholtzSeries.h"
#include "equations/SteamEquationData.h"
#include "fast/KernelFamilies.h"
#include "fast/MagnitudeArithmetic.h"

template <class T>
struct SteamFactorValues {
    T f[2][SteamEquationData::kSteamSeriesCount];  // F0…F6 and F0′…F6′
    T part[2];                                     // the ideal part and its θ-derivative
};

// The temperature factors F0…F6, F0′…F6′ and the ideal part of the terms,
// the plain kernels' own values: they add no difference between the estimate
// and the plain value.
inline SteamFactorValues<double> SteamFactorValuesOf(HelmholtzTemperatureTerms& terms)
{
    SteamFactorValues<double> e;
    const CommonFactors& f = terms.Factors();
    const CommonFactors& fT = terms.FactorsT();
    for (std::size_t i = 0; i < kCommonFactorCount; ++i) {
        e.f[0][i] = f[i];
        e.f[1][i] = fT[i];
    }
    e.f[0][kCommonFactorCount] = terms.SteamFactor6();
    e.f[1][kCommonFactorCount] = terms.SteamFactor6T();
    e.part[0] = terms.Part();
    e.part[1] = terms.PartT();
    return e;
}

inline SteamFactorValues<Magnitude> WithMagnitudes(const SteamFactorValues<double>& values)
{
    SteamFactorValues<Magnitude> e;
    for (int order = 0; order < 2; ++order) {
        for (int i = 0; i < static_cast<int>(SteamEquationData::kSteamSeriesCount); ++i)
            e.f[order][i] = Of(values.f[order][i]);
        e.part[order] = Of(values.part[order]);
    }
    return e;
}

template <class T>
class SteamEstimateTerms {
public:
    static constexpr std::size_t kCount = SteamEquationData::kSteamSeriesCount;

    // x as the caller bounds it, at the reduced volume chi.
    SteamEstimateTerms(T x, T chi, double theta, const SteamFactorValues<T>& factors)
        : m_chi(chi), m_chiPowers(chi, 5), m_theta(theta), m_factors(factors)
    {
        m_xPower[0] = MultipliedPower(x, 0);
        m_xPower[1] = x;
        for (int j = 2; j <= 12; ++j)
            m_xPower[j] = m_xPower[j - 1] * x;
    }
    double Theta() const { return m_theta; }
    T Sum(int order, int factorOrder)
    {
        const T* s = Series(order);
        return WeightedSum<T, kCount>([s](std::size_t i) { return s[i]; },
                                      [&](std::size_t i) { return m_factors.f[factorOrder][i]; });
    }
    T Part(int order) const { return m_factors.part[order]; }
    T VolumeLog(int order)
    {
        if (!m_hasLog[order]) {
            m_log[order] = order == 0 ? VolumeLogOf<0>(m_chi, m_chiPowers) : VolumeLogOf<1>(m_chi, m_chiPowers);
            m_hasLog[order] = true;
        }
        return m_log[order];
    }
    T DensityV() const { return DensityVariableVOf(m_chiPowers); }

private:
    // Si or Si′ of every series, at the first use.
    const T* Series(int order)
    {
        if (!m_hasSeries[order]) {
            const auto power = [this](int j) { return m_xPower[j]; };
            for (std::size_t i = 0; i < kCount; ++i)
                m_series[order][i] = order == 0 ? SeriesValue<0, T>(SteamEquationData::kSteamSeries, i, power)
                                                : SeriesValue<1, T>(SteamEquationData::kSteamSeries, i, power);
            m_hasSeries[order] = true;
        }
        return m_series[order];
    }

    T m_chi;
    MultipliedPowers<T> m_chiPowers;
    double m_theta;
    SteamFactorValues<T> m_factors;
    T m_xPower[13];
    T m_series[2][kCount];
    bool m_hasSeries[2] = {};
    T m_log[2];
    bool m_hasLog[2] = {};
};
