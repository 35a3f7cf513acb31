#pragma once
// Parts shared by the three Helmholtz equations (steam, dense fluid, hot steam):
// the temperature-only ideal part P(θ) + (0.658496 − 9.42826·θ)·ln θ with its
// derivatives, the reduced gas constant, and the scaling of a reduced Helmholtz
// function back to entropy and enthalpy.
#include "equations/HelmholtzTerms.h"
#include "equations/ReducingConstants.h"

// I·pc·vc/Tc = 461.51 J/(kg·K)
inline constexpr double kReducedGasConstant = 4.260321148;

// P(θ) + (0.658496 − 9.42826·θ)·ln θ and its θ-derivatives
inline double HelmholtzTemperaturePart(double theta)
{
    LibraryPowers p{theta};
    return IdealPartOf<0>(theta, p);
}
inline double HelmholtzTemperaturePartT(double theta)
{
    LibraryPowers p{theta};
    return IdealPartOf<1>(theta, p);
}
inline double HelmholtzTemperaturePartTT(double theta)
{
    LibraryPowers p{theta};
    return IdealPartOf<2>(theta, p);
}

// s = −(∂ψ/∂θ)·pc·vc/Tc, J/(kg·K)
inline double HelmholtzEntropy(double psiT)
{
    return -psiT * kReducingPressure * kReducingVolume / kReducingTemperature;
}

// h = (ψ + χ·β + θ·s·Tc/(pc·vc))·pc·vc, J/kg; β is that of the pressure
// argument of the call, not the pressure of the equation.
inline double HelmholtzEnthalpy(double psi, double chi, double theta, double beta, double s)
{
    return (psi + chi * beta + theta * s * kReducingTemperature / (kReducingPressure * kReducingVolume)) *
           kReducingPressure * kReducingVolume;
}

// s and h of a Helmholtz equation at (p Pa, t °C, v m3/kg) from its kernels ψ
// and ∂ψ/∂θ; the pressure enters h through β only.
template <double (*PsiT)(double, double)>
double HelmholtzEquationEntropy(double t, double v)
{
    return HelmholtzEntropy(PsiT(ReducedVolume(v), ReducedTemperature(t)));
}

template <double (*Psi)(double, double), double (*PsiT)(double, double)>
double HelmholtzEquationEnthalpy(double p, double t, double v)
{
    const double chi = ReducedVolume(v);
    const double theta = ReducedTemperature(t);
    const double s = HelmholtzEquationEntropy<PsiT>(t, v);
    return HelmholtzEnthalpy(Psi(chi, theta), chi, theta, ReducedPressure(p), s);
}
