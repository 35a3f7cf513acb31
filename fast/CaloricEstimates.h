#pragma once
// The entropy, enthalpy or internal energy of the liquid-water equation and of
// the steam equation estimated without the library's power function, with a
// bound of the distance from the plain functions' value (and from the
// internal energy h − p·v formed from them): enough to decide most
// comparisons of the temperature bisection without the plain functions.
#include "equations/EquationNames.h"

class HelmholtzTemperatureTerms;

struct CaloricEstimate {
    double value;
    double error;         // bound of |value − plain value|
    double spread = 0.0;  // bound of |plain value − exact value|, where given
};

CaloricEstimate LiquidEquationEstimate(Caloric what, double p, double t);
// The steam equation at (p, t, v), with the terms of the temperature t.
CaloricEstimate SteamEquationEstimate(Caloric what, double p, double v, HelmholtzTemperatureTerms& terms);
