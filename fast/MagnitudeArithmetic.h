#pragma once
// A value and its magnitude: the value of the same formula with every input,
// constant and difference taken positive. A formula's computed value lies
// within some hundred units of roundoff times its magnitude of the exact one,
// however its powers and sums are rounded; kMagnitudeUnit, nine thousand
// units of roundoff, covers that many times over.
#include <cmath>

inline constexpr double kMagnitudeUnit = 1e-12;

struct Magnitude {
    double v;
    double m;
};

inline Magnitude Of(double x) { return {x, std::fabs(x)}; }
inline Magnitude operator+(Magnitude a, Magnitude b) { return {a.v + b.v, a.m + b.m}; }
inline Magnitude operator-(Magnitude a, Magnitude b) { return {a.v - b.v, a.m + b.m}; }
inline Magnitude operator-(Magnitude a) { return {-a.v, a.m}; }
inline Magnitude operator*(Magnitude a, Magnitude b) { return {a.v * b.v, a.m * b.m}; }
inline Magnitude operator*(double c, Magnitude a) { return {c * a.v, std::fabs(c) * a.m}; }
// Division by a sum of positive terms.
inline Magnitude operator/(Magnitude a, Magnitude positive) { return {a.v / positive.v, a.m / positive.v}; }
inline Magnitude operator/(double c, Magnitude positive) { return {c / positive.v, std::fabs(c) / positive.v}; }

// The bound of the difference between two evaluations of the formula, each
// within unit times the magnitude of the exact value.
inline double ErrorOf(Magnitude a, double unit = kMagnitudeUnit) { return 2.0 * unit * a.m; }

// A constant in a formula counts as Of(c). Division by a constant is done as
// multiplication by its reciprocal: one rounding more, which the magnitude
// allows for.
inline Magnitude operator+(double c, Magnitude a) { return {c + a.v, std::fabs(c) + a.m}; }
inline Magnitude operator+(Magnitude a, double c) { return {a.v + c, a.m + std::fabs(c)}; }
inline Magnitude operator-(double c, Magnitude a) { return {c - a.v, std::fabs(c) + a.m}; }
inline Magnitude operator-(Magnitude a, double c) { return {a.v - c, a.m + std::fabs(c)}; }
inline Magnitude operator*(Magnitude a, double c) { return {a.v * c, a.m * std::fabs(c)}; }
inline Magnitude operator/(Magnitude a, double c) { return {a.v * (1.0 / c), a.m * (1.0 / std::fabs(c))}; }
