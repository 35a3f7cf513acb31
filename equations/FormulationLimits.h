#pragma once
// The limits of the formulation, each written once: the range of states,
// where each equation of state serves and where neighbouring equations are
// joined, the near-critical correction of the liquid side and the boundary
// isochore. Temperatures in °C, pressures in Pa, volumes in m3/kg.

// The range of states.
inline constexpr double kMinimumTemperature = 0.0;       // °C
inline constexpr double kMaximumTemperature = 800.0;     // °C
inline constexpr double kMaximumPressure = 100000000.0;  // Pa, 1000 bar

// The critical state as the region rules and the driver see it: a different
// pair of numbers from the reducing constants.
inline constexpr double kCriticalPressureLimit = 22115000.0;   // Pa
inline constexpr double kCriticalTemperatureLimit = 374.1189;  // °C, the end of the saturation line
// The reducing temperature 647.3 K in °C.
inline constexpr double kReducingTemperatureCelsius = 374.15;

// The liquid side: the liquid-water equation alone up to 340 °C, the dense
// fluid alone from 360 °C, a linear blend between them.
inline constexpr double kLiquidOnlyLimit = 340.0;
inline constexpr double kLiquidBlendMiddle = 350.0;
inline constexpr double kDenseOnlyLimit = 360.0;
inline constexpr double kLiquidBlendWeightPerKelvin = 1.0 / (kDenseOnlyLimit - kLiquidOnlyLimit);  // 0.05

// Above this temperature (exclusive) and up to the critical limit, the state
// is near-critical: below the boundary isochore the liquid side takes the
// steam equation's liquid root, corrected, and the p,t classification looks
// at the boundary isochore.
inline constexpr double kNearCriticalStart = 371.35;  // °C
inline constexpr double kNearCriticalSlope = 1.0 / (kCriticalTemperatureLimit - kNearCriticalStart);

// (∂p/∂T)v of water on the saturation line near the critical point, Pa/K.
inline constexpr int kSaturationDpDtPoints = 4;
inline constexpr double kSaturationDpDtTemperatures[kSaturationDpDtPoints] = {369.35, 370.35, kNearCriticalStart,
                                                                              kCriticalTemperatureLimit};
inline constexpr double kSaturationDpDtValues[kSaturationDpDtPoints] = {359932.0993225715, 344787.5330006498,
                                                                        330298.1110689547, 271028.663515043};

// The vapour side: the steam equation alone up to 550 °C, the hot-steam
// equation alone from 600 °C, and between them a natural cubic spline through
// two knots of each.
inline constexpr double kSteamOnlyLimit = 550.0;
inline constexpr double kHotSteamOnlyLimit = 600.0;
inline constexpr int kVapourKnots = 4;
inline constexpr double kVapourKnotTemperatures[kVapourKnots] = {545.0, kSteamOnlyLimit, 590.0, kHotSteamOnlyLimit};
inline constexpr int kFirstHotSteamKnot = 2;  // knots 0, 1: steam; 2, 3: hot steam

// The boundary isochore of the dense-fluid equation, which parts liquid-like
// from vapour-like states above the saturation line: 1/430 m3/kg, and its
// reduced volume as the formulation writes it.
inline constexpr double kBoundaryVolume = 1.0 / 430.0;
inline constexpr double kBoundaryReducedVolume = 0.7336218913;

// The brackets of the bisections of ts(p) and tb(p), °C.
inline constexpr double kSaturationBracketHigh = 375.0;
inline constexpr double kBoundaryBracketLow = 370.0;
inline constexpr double kBoundaryBracketHigh = 550.0;
