#pragma once
// The hot-steam equation (C): a virial Helmholtz function ψ(χ, θ) with a
// correction confined to a band of temperatures around 550 °C.

double HotSteamHelmholtz(double chi, double theta);
double HotSteamHelmholtzT(double chi, double theta);
double HotSteamHelmholtzV(double chi, double theta);
double HotSteamHelmholtzTT(double chi, double theta);
double HotSteamHelmholtzVV(double chi, double theta);
double HotSteamHelmholtzVT(double chi, double theta);

double HotSteamEquationEntropy(double p, double t, double v);
double HotSteamEquationEnthalpy(double p, double t, double v);
