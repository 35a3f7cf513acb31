#pragma once
// Units inside the equations: p in Pa, t in °C, v in m3/kg, h and u in J/kg,
// s in J/(kg·K). The reducing constants below are the same literal values in
// every equation of state. The limits of the formulation (the critical limits
// among them) are in FormulationLimits.h.
#include "equations/FormulationLimits.h"

inline constexpr double kReducingPressure = 22120000.0;  // pc, Pa
inline constexpr double kReducingTemperature = 647.3;    // Tc, K
inline constexpr double kReducingVolume = 0.00317;       // vc, m3/kg
inline constexpr double kCelsiusOffset = 273.15;         // T = t + 273.15 K

// θ = (t + 273.15) / 647.3
inline double ReducedTemperature(double t) { return (t + kCelsiusOffset) / kReducingTemperature; }
// β = p / 22120000
inline double ReducedPressure(double p) { return p / kReducingPressure; }
// χ = v / 0.00317
inline double ReducedVolume(double v) { return v / kReducingVolume; }
