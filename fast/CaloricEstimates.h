#pragma once
// The entropy, enthalpy or internal energy of the liquid-water equation
// estimated without the library's power function, with a bound of the
// distance from the plain functions' value (and from the internal energy
// h − p·v formed from them): enough to decide most comparisons with a target
// without the plain functions. The vapour estimates (VapourEstimates.h) give
// the same pair.
#include "equations/EquationNames.h"

struct CaloricEstimate {
    double value;
    double error;  // bound of |value − plain value|
};

CaloricEstimate LiquidEquationEstimate(Caloric what, double p, double t);
