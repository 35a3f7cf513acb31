#pragma once
// Units inside the equations: p in Pa, t in °C, v in m3/kg, h and u in J/kg,
// s in J/(kg·K). The reducing constants below are the same literal values in
// every equation of state.

inline constexpr double kReducingPressure = 22120000.0;  // pc, Pa
inline constexpr double kReducingTemperature = 647.3;    // Tc, K
inline constexpr double kReducingVolume = 0.00317;       // vc, m3/kg
inline constexpr double kCelsiusOffset = 273.15;         // T = t + 273.15 K

// The critical state as the region rules and the driver see it: a different
// pair of numbers from the reducing constants.
inline constexpr double kCriticalPressureLimit = 22115000.0;  // Pa
inline constexpr double kCriticalTemperatureLimit = 374.1189; // °C
// Above this temperature (exclusive) and up to the limit above, the state is
// near-critical: the liquid side is corrected and the p,t classification
// looks at the boundary isochore.
inline constexpr double kNearCriticalStart = 371.35;           // °C

// θ = (t + 273.15) / 647.3
inline double ReducedTemperature(double t) { return (t + kCelsiusOffset) / kReducingTemperature; }
// β = p / 22120000
inline double ReducedPressure(double p) { return p / kReducingPressure; }
// χ = v / 0.00317
inline double ReducedVolume(double v) { return v / kReducingVolume; }
