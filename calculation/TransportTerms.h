#pragma once
// The viscosity and thermal-conductivity correlations, written once over how
// their integer powers are formed. The plain functions take every power by
// std::pow (TransportProperties.cpp); the fast evaluation takes them from runs
// of certified integer powers with the same bits (fast/FastPhysics.cpp). Both
// are instances of these templates, so both give the same results bit for bit.
//
// A powers policy P provides, for a base x and k = 0 … N − 1:
//   P::Ascending<N>(x)[k]  == std::pow(x, double(k))
//   P::Reciprocal<N>(x)[k] == std::pow(x, −double(k))
//   P::Pow(x, n)           == std::pow(x, double(n))
#include <cmath>
#include <cstddef>

#include "calculation/TransportConstants.h"

// The parts of both correlations at one reduced state, each formed when asked
// for: the dilute-gas parts μ0, λ0, the dense parts μ1, λ1 and the squares of
// the critical terms.
template <class Powers>
class TransportCorrelations {
public:
    explicit TransportCorrelations(TransportConstants::ReducedState s)
        : m_s(s), m_trReciprocal(s.tr), m_x(1.0 / s.tr - 1.0), m_y(s.rhoR - 1.0)
    {
    }

    double Tr() const { return m_s.tr; }
    double RhoR() const { return m_s.rhoR; }
    double ViscosityDilute() const { return DiluteGasPart(TransportConstants::kViscosityA); }
    double ViscosityDense() const { return DensePart(TransportConstants::kViscosityB); }
    double ConductivityDilute() const { return DiluteGasPart(TransportConstants::kConductivityL); }
    double ConductivityDense() const { return DensePart(TransportConstants::kConductivityC); }
    double TrSquare() const { return Powers::Pow(m_s.tr - 1.0, 2); }     // (Tr − 1)²
    double RhoFourth() const { return Powers::Pow(m_s.rhoR - 1.0, 4); }  // (ρr − 1)⁴

private:
    static constexpr std::size_t kDilutePowers = 4;  // Tr^0 … Tr^−3
    static constexpr std::size_t kDensePowers = 6;   // (1/Tr − 1)^0…5, (ρr − 1)^0…5

    // √Tr / Σ(k = 0…N−1) ak·Tr^(−k)
    template <std::size_t N>
    double DiluteGasPart(const double (&a)[N]) const
    {
        static_assert(N <= kDilutePowers);
        double sum = 0.0;
        for (std::size_t k = 0; k < N; ++k)
            sum += a[k] * m_trReciprocal[k];
        return std::sqrt(m_s.tr) / sum;
    }

    // exp(ρr·Σi Σj cij·(1/Tr − 1)^i·(ρr − 1)^j), one running sum, i outer, j inner.
    template <std::size_t I, std::size_t J>
    double DensePart(const double (&c)[I][J]) const
    {
        static_assert(I <= kDensePowers && J <= kDensePowers);
        double sum = 0.0;
        for (std::size_t i = 0; i < I; ++i)
            for (std::size_t j = 0; j < J; ++j)
                sum += c[i][j] * m_x[i] * m_y[j];
        return std::exp(m_s.rhoR * sum);
    }

    TransportConstants::ReducedState m_s;
    typename Powers::template Reciprocal<kDilutePowers> m_trReciprocal;
    typename Powers::template Ascending<kDensePowers> m_x;
    typename Powers::template Ascending<kDensePowers> m_y;
};

// The formulas below take their parts from any object with the accessors of
// TransportCorrelations: the correlations themselves, or the parts kept.

// μ without its critical terms, Pa·s.
template <class Parts>
double BaseViscosityOf(const Parts& s)
{
    return 1e-6 * s.ViscosityDilute() * s.ViscosityDense();
}

// μ, Pa·s, at the side's volume v (m3/kg).
template <class Powers, class Parts>
double DynamicViscosityOf(const Parts& s, double v)
{
    const double rho = 1.0 / v;
    const double mu0 = s.ViscosityDilute();
    const double mu1 = s.ViscosityDense();

    // Critical enhancement: two terms confined near Tr = 1, ρr = 1.
    const double dT = std::abs(s.Tr() - 1.0);
    const double rhoS = 317.763 + 107.661 * std::pow(dT, 0.067174) * std::exp(-543.48 * std::pow(dT, 0.37835));
    const double q = rho / rhoS;
    const double c = std::sqrt(5.11063 / s.Tr() + 3.88937);
    const double k = std::abs((q / s.Tr()) / (Powers::Pow(c / (c - q), 2) - 2.25 * q / s.Tr()));
    const double near = 0.01204 * k * std::exp(-5279.0 * s.TrSquare() - 102.4 * s.RhoFourth());
    const double core = 0.1432 * std::exp(-308000.0 * s.TrSquare() - 1107.0 * s.RhoFourth());
    return 1e-6 * mu0 * (mu1 + near + core);
}

// λ, W/(m·K): λ0·λ1 plus the critical term, from the side's (∂p/∂v)T and (∂p/∂T)v.
template <class Powers, class Parts>
double ConductivityOf(const Parts& s, double v, double dpdv, double dpdt)
{
    using namespace TransportConstants;
    const double lambda0 = s.ConductivityDilute();
    const double lambda1 = s.ConductivityDense();
    const double drhodp = -1.0 / (dpdv * Powers::Pow(v, 2));
    const double chi = s.RhoR() * drhodp * kReferencePressure / kReferenceDensity;
    const double lambda2 = (3.7711e-08 / BaseViscosityOf(s)) * Powers::Pow(s.Tr() / s.RhoR(), 2) *
                           Powers::Pow(dpdt * kReferenceTemperature / kReferencePressure, 2) * std::pow(chi, 0.4678) *
                           std::sqrt(s.RhoR()) * std::exp(-18.66 * s.TrSquare() - s.RhoFourth());
    return lambda0 * lambda1 + lambda2;
}
