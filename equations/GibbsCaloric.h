#pragma once
// The scaling of the liquid-water equation's reduced Gibbs function back to
// entropy and enthalpy; both evaluations call it.
#include "equations/ReducingConstants.h"

// s = −(∂ζ/∂θ)·pc·vc/Tc, J/(kg·K)
inline double GibbsEntropy(double zetaT)
{
    return -zetaT * kReducingPressure * kReducingVolume / kReducingTemperature;
}

// h = (ζ + θ·s·Tc/(pc·vc))·pc·vc, J/kg
inline double GibbsEnthalpy(double zeta, double theta, double s)
{
    return (zeta + theta * s * kReducingTemperature / (kReducingPressure * kReducingVolume)) * kReducingPressure *
           kReducingVolume;
}
