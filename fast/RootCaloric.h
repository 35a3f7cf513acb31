#pragma once
// The steps of the vapour estimates: Newton's method for the volume root, and
// then the entropy, enthalpy or internal energy of a Helmholtz equation at
// that root, with the bound of its distance from the plain value. The plain
// value is taken at the last midpoint of the solver's bisection, which lies
// within the solver's tolerance of a root of the plain pressure; that root
// and the exact one lie within the pressure's rounding over the slope of it
// (taken at half the slope at the root, which changes by far less over so
// short a distance).
#include <cmath>

#include "fast/CaloricEstimates.h"
#include "fast/MagnitudeArithmetic.h"

// Newton's method on x > 0 for pressure(x) = target, pressure(x, &value,
// &slope) giving the slope of the sign `sign`, with one more step once the
// steps fall below 1e-10 of x; what the root is still off by enters the
// estimate's bound. False where it fails.
template <class Pressure>
bool NewtonRoot(Pressure pressure, double target, double sign, double* x)
{
    bool converged = false;
    bool last = false;
    for (int iteration = 0; iteration < 30 && !converged; ++iteration) {
        double value = 0.0;
        double slope = 0.0;
        pressure(*x, &value, &slope);
        if (!(sign * slope > 0.0))
            return false;
        const double step = (value - target) / slope;
        *x -= step;
        if (!(*x > 0.0))
            return false;
        converged = last;
        last = std::fabs(step) <= 1e-10 * *x;
    }
    return converged;
}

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
