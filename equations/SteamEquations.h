#pragma once
// The steam equation (A) and the dense-fluid equation (B): reduced Helmholtz
// free energies ψ(χ, θ).

// Kernels, arguments (χ, θ): the reduced volume first.
double SteamHelmholtz(double chi, double theta);    // ψ
double SteamHelmholtzT(double chi, double theta);   // ∂ψ/∂θ
double SteamHelmholtzV(double chi, double theta);   // ∂ψ/∂χ
double SteamHelmholtzTT(double chi, double theta);  // ∂²ψ/∂θ²
double SteamHelmholtzVV(double chi, double theta);  // ∂²ψ/∂χ²
double SteamHelmholtzVT(double chi, double theta);  // ∂²ψ/∂χ∂θ

double DenseHelmholtz(double chi, double theta);
double DenseHelmholtzT(double chi, double theta);
double DenseHelmholtzV(double chi, double theta);
double DenseHelmholtzTT(double chi, double theta);
double DenseHelmholtzVV(double chi, double theta);
double DenseHelmholtzVT(double chi, double theta);

// Properties at (p Pa, t °C, v m3/kg); v is always the caller's.
double SteamEquationEntropy(double p, double t, double v);
double SteamEquationEnthalpy(double p, double t, double v);
double DenseEquationEntropy(double p, double t, double v);
double DenseEquationEnthalpy(double p, double t, double v);
