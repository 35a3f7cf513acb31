#pragma once
// Parts shared by the three Helmholtz equations (steam, dense fluid, hot steam):
// the temperature-only ideal part P(θ) + (0.658496 − 9.42826·θ)·ln θ with its
// derivatives, the reduced gas constant, and the scaling of a reduced Helmholtz
// function back to entropy and enthalpy.
#include <cmath>

#include "equations/ReducingConstants.h"

// I·pc·vc/Tc = 461.51 J/(kg·K)
inline constexpr double kReducedGasConstant = 4.260321148;

// P(θ) + (0.658496 − 9.42826·θ)·ln θ
inline double HelmholtzTemperaturePart(double theta)
{
    const double P = 30.71788 - 35.66832 * theta - 2.264825 * std::pow(theta, 2.0);
    return P + (0.658496 - 9.42826 * theta) * std::log(theta);
}

// d/dθ: P′(θ) − 9.42826·ln θ + (0.658496 − 9.42826·θ)/θ
inline double HelmholtzTemperaturePartT(double theta)
{
    const double dP = -35.66832 - 2.0 * 2.264825 * theta;
    return dP - 9.42826 * std::log(theta) + (0.658496 - 9.42826 * theta) / theta;
}

// d²/dθ²: P″ − 9.42826/θ − 0.658496/θ²
inline double HelmholtzTemperaturePartTT(double theta)
{
    return -2.0 * 2.264825 - 9.42826 / theta - 0.658496 / std::pow(theta, 2.0);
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
