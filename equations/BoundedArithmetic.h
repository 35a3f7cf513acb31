#pragma once
// Arithmetic that carries, with each value, a bound of how far a computation of
// the same formula in double precision can lie from the exact value: the
// error is at most kBoundedUnit·m. Every operation adds its result's magnitude
// to m (one unit, far more than a rounding) to the first-order propagation of
// its operands' bounds, so the bound holds for any evaluation of the formula
// that rounds each operation once, or repeats a few hundred roundings (a power
// by repeated multiplication, a library function within an ulp) in its place.
#include <cmath>

// The unit of the bounds: nine thousand roundings' worth.
inline constexpr double kBoundedUnit = 1e-12;

struct Bounded {
    double v;      // the value
    double m = 0;  // the bound, in units
};

// An exact input or constant.
inline Bounded Exact(double x) { return {x, 0.0}; }

inline Bounded operator+(Bounded a, Bounded b)
{
    const double v = a.v + b.v;
    return {v, a.m + b.m + std::fabs(v)};
}

inline Bounded operator-(Bounded a, Bounded b)
{
    const double v = a.v - b.v;
    return {v, a.m + b.m + std::fabs(v)};
}

inline Bounded operator-(Bounded a) { return {-a.v, a.m}; }

inline Bounded operator*(Bounded a, Bounded b)
{
    const double v = a.v * b.v;
    return {v, std::fabs(a.v) * b.m + a.m * std::fabs(b.v) + std::fabs(v)};
}

inline Bounded operator*(double c, Bounded a)
{
    const double v = c * a.v;
    return {v, std::fabs(c) * a.m + std::fabs(v)};
}

inline Bounded operator/(Bounded a, Bounded b)
{
    const double v = a.v / b.v;
    return {v, (a.m + std::fabs(v) * b.m) / std::fabs(b.v) + std::fabs(v)};
}

inline Bounded operator/(double c, Bounded b) { return Exact(c) / b; }

inline Bounded Sqrt(Bounded a)
{
    const double v = std::sqrt(a.v);
    return {v, a.m / (2.0 * v) + v};
}

inline Bounded Log(Bounded a)
{
    const double v = std::log(a.v);
    return {v, a.m / std::fabs(a.v) + std::fabs(v)};
}

inline Bounded Exp(Bounded a)
{
    const double v = std::exp(a.v);
    return {v, v * (a.m + 1.0)};
}

// a^e for a > 0 and a constant e.
inline Bounded Power(Bounded a, double e)
{
    const double v = std::exp(e * std::log(a.v));
    return {v, v * (std::fabs(e) * a.m / a.v + 1.0)};
}

// The bound of the difference between two evaluations of the formula.
inline double DifferenceBound(Bounded a) { return 2.0 * kBoundedUnit * a.m; }
