#pragma once
// The last step of the vapour estimates: the entropy, enthalpy or internal
// energy of a Helmholtz equation at the volume root that Newton's method
// found, with the bound of its distance from the plain value. The plain
// value is taken at the last midpoint of the solver's bisection, which lies
// within the solver's tolerance of a root of the plain pressure; that root
// and the exact one lie within the pressure's rounding over the slope of it
// (taken at half the slope at the root, which changes by far less over so
// short a distance).
#include "fast/CaloricEstimates.h"
#include "fast/MagnitudeArithmetic.h"

// The terms of the equation at the root, with their magnitudes.
struct RootTerms {
    double chi;  // reduced volume of the root
    double theta;
    Magnitude psi;   // ψ
    Magnitude psiT;  // ∂ψ/∂θ
    Magnitude beta;  // −∂ψ/∂χ, the equation's reduced pressure
    double psiVT;    // ∂²ψ/∂χ∂θ
    double slope;    // −∂β/∂χ
};

// unit: that of the magnitudes. False where the slope is too flat for the
// bound or a value is not finite.
bool CaloricAtRoot(Caloric what, double p, const RootTerms& r, double unit, CaloricEstimate* estimate);
