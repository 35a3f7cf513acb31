#pragma once
// The liquid side and the vapour side of the water/steam plane: each picks its
// equation of state by temperature, joins neighbouring equations smoothly and
// (liquid side) corrects near the critical point (the rules: SideRules.h, whose
// plain instances these are). v is the side's own volume at the same (p, t).

double LiquidVolume(double p, double t);
double LiquidEntropy(double p, double t, double v);
double LiquidEnthalpy(double p, double t, double v);
double LiquidInternalEnergy(double p, double t, double v);

double VapourVolume(double p, double t);
double VapourEntropy(double p, double t, double v);
double VapourEnthalpy(double p, double t, double v);
double VapourInternalEnergy(double p, double t, double v);

// Whether v, the vapour side's volume at (p, t), is made of roots of the
// equations: false where the search of the steam equation (up to 550 °C), of
// the hot-steam equation (from 600 °C) or, between them, of one of the
// spline's knots ended at the end of its bracket without a change of sign.
// Every value computed with such a volume belongs to no state.
bool VapourVolumeFound(double p, double t, double v);

// Value at x0 of the natural cubic spline through (x[0], y[0]) … (x[n-1], y[n-1]);
// abscissae ascending or descending; outside the knots the end cubics extend.
double CubicSplineValue(int n, const double* x, const double* y, double x0);
