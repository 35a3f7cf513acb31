#pragma once
// Viscosity, thermal conductivity and surface tension of water and steam.
// Arguments (p Pa, t °C, v m3/kg), v the side's own volume at (p, t).

double DynamicViscosity(double p, double t, double v);    // μ, Pa·s; p is not used
double BaseViscosity(double p, double t, double v);       // μ without its critical terms, Pa·s
double LiquidConductivity(double p, double t, double v);  // λ, W/(m·K)
double VapourConductivity(double p, double t, double v);
double SurfaceTensionAt(double t);  // σ, N/m; 0 from 647.15 K up
