#pragma once
// The liquid-water equation's entropy, enthalpy or internal energy at (p, t)
// estimated without the library's power function, with a bound of its
// distance from the plain LiquidEquationEntropy/Enthalpy (and the internal
// energy h − p·v formed from them): enough to decide most comparisons of the
// temperature bisection without the plain functions.

struct CaloricEstimate {
    double value;
    double error;  // bound of |value − plain value|
};

// which: 0 entropy, 1 enthalpy, 2 internal energy (J/(kg·K), J/kg).
CaloricEstimate LiquidEquationEstimate(int which, double p, double t);
