#pragma once
// The liquid-water equation: a reduced Gibbs free enthalpy ζ(θ, β), used on the
// liquid side up to 360 °C.

// Kernels, arguments (θ, β).
double LiquidGibbs(double theta, double beta);    // ζ
double LiquidGibbsT(double theta, double beta);   // ∂ζ/∂θ
double LiquidGibbsP(double theta, double beta);   // ∂ζ/∂β = v/vc
double LiquidGibbsTT(double theta, double beta);  // ∂²ζ/∂θ²
double LiquidGibbsPP(double theta, double beta);  // ∂²ζ/∂β²
double LiquidGibbsTP(double theta, double beta);  // ∂²ζ/∂θ∂β

// Properties at (p Pa, t °C). The volume argument of entropy and enthalpy is
// there so that every entropy and enthalpy function shares (p, t, v); it is ignored.
double LiquidEquationVolume(double p, double t);
double LiquidEquationEntropy(double p, double t, double v = 0.0);
double LiquidEquationEnthalpy(double p, double t, double v = 0.0);
