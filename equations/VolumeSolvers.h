#pragma once
// Specific volume (m3/kg) at which an equation's pressure equals p (Pa) at t (°C).

double SteamEquationLiquidVolume(double p, double t);  // liquid-like root of equation A
double SteamEquationVapourVolume(double p, double t);  // vapour-like root of equation A
double DenseEquationVolume(double p, double t);        // equation B
double HotSteamEquationVolume(double p, double t);     // equation C
