#pragma once
// The entropy, enthalpy or internal energy of the vapour side estimated at
// (p, t) without solving for the volume by bisection: the steam equation's
// vapour volume by Newton's method, and a bound of the distance
// from the plain functions' value, which includes how far the vapour-volume
// bisection's last midpoint may lie from the root. Enough to decide most
// comparisons of the temperature bisection, and of the mode limits, without
// the plain functions.
#include "fast/CaloricEstimates.h"
#include "equations/ReducingConstants.h"
#include "equations/VolumeSolvers.h"

// Up to this pressure the steam equation's isotherms fall monotonically
// between half the vapour volume and the vapour volume at every state from
// the saturation line to 550 °C, so the bisection finds the root Newton's
// method finds (above it the isotherms near the saturation line have a loop
// there).
inline constexpr double kVapourEstimatePressureLimit = 13000000.0;  // Pa

// True where the low-pressure floor leaves the solver's volume alone: above its pressure limit, or where the
// root v (m3/kg) at θ lies so far above the floor that no last midpoint within 1e-9 of it falls below.
inline bool FloorBelowRoot(double p, double theta, double v)
{
    return p > kLowPressureFloorLimit || kFloorGasConstant * (theta * kReducingTemperature) / p < (1.0 - 1e-6) * v;
}

class HelmholtzTemperatureTerms;
class HotSteamTemperatureTerms;

// The steam equation at its vapour root with the terms of the temperature t,
// for p ≤ kVapourEstimatePressureLimit and t ≤ 550 °C, the root clear of the
// low-pressure floor; false where no estimate is made. A volume hint (m3/kg,
// 0 for none) starts Newton's method and receives the root.
bool SteamVapourEstimate(Caloric what, double p, HelmholtzTemperatureTerms& terms, CaloricEstimate* estimate,
                         double* volumeHint = nullptr);

// The hot-steam equation at its vapour root with the terms of the temperature
// t, for t ≥ 600 °C, the root clear of the low-pressure floor.
bool HotSteamVapourEstimate(Caloric what, double p, HotSteamTemperatureTerms& terms, CaloricEstimate* estimate,
                            double* volumeHint = nullptr);
