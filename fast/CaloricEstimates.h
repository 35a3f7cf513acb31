#pragma once
// An estimate of the entropy, enthalpy or internal energy of a side, with a
// bound of its distance from the plain functions' value (and from the
// internal energy h − p·v formed from them): enough to decide most
// comparisons with a target without the plain functions (VapourEstimates.h).
#include "equations/EquationNames.h"

struct CaloricEstimate {
    double value;
    double error;  // bound of |value − plain value|
};
