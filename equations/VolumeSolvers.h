#pragma once
// Specific volume (m3/kg) at which an equation's pressure equals p (Pa) at t (°C).
#include <algorithm>

#include "equations/ReducingConstants.h"

double SteamEquationLiquidVolume(double p, double t);  // liquid-like root of equation A
double SteamEquationVapourVolume(double p, double t);  // vapour-like root of equation A
double DenseEquationVolume(double p, double t);        // equation B
double HotSteamEquationVolume(double p, double t);     // equation C

// The brackets of the bisections, m3/kg: the steam equation's liquid root on
// [0, 0.003147], its vapour root on [0.0019, 400], the hot-steam root on [0, 500].
inline constexpr double kSteamLiquidBracketHigh = 0.003147;
inline constexpr double kSteamVapourBracketLow = 0.0019;
inline constexpr double kSteamVapourBracketHigh = 400.0;
inline constexpr double kHotSteamBracketHigh = 500.0;
// On the last stretch of the saturation line below the critical pressure
// (from 365.71 °C and 200 bar) the steam equation's vapour root is searched
// above the liquid bracket only.
inline constexpr double kCloseRootsTemperature = 365.71;   // °C
inline constexpr double kCloseRootsPressure = 20000000.0;  // Pa
// At and below kLowPressureFloorLimit (Pa) a vapour volume is at least the
// ideal-gas volume kFloorGasConstant·T/p, which stands in for the end of a
// bracket that the root lies beyond.
inline constexpr double kLowPressureFloorLimit = 1000.0;
inline constexpr double kFloorGasConstant = 461.0;  // J/(kg·K)
inline double LowPressureFloor(double v, double p, double t)
{
    return p <= kLowPressureFloorLimit ? std::max(v, kFloorGasConstant * (t + kCelsiusOffset) / p) : v;
}
// The dense-fluid equation's march starts here.
inline constexpr double kDenseMarchStart = 0.00125;

// The stopping rule of the common bisection: two successive midpoints agree
// to 1e-9 of the volume.
constexpr bool BisectionConverged(double mid, double previous)
{
    const double step = previous - mid;
    return 1e-9 * mid >= (step < 0.0 ? -step : step);
}

// The last midpoint of the common bisection on [lo, hi] when every comparison
// goes the same way (towardsLow: every midpoint is too large), that is when the
// equation's pressure never crosses p inside the bracket: the search then ends
// at the bracket's end without a root.
constexpr double BisectionEnd(double lo, double hi, double previous, bool towardsLow)
{
    for (;;) {
        const double mid = (lo + hi) * 0.5;
        (towardsLow ? hi : lo) = mid;
        if (BisectionConverged(mid, previous))
            return mid;
        previous = mid;
    }
}

// Whether a result of SteamEquationVapourVolume or HotSteamEquationVolume is
// a root: false when it is the end of its bracket, reached without a change
// of sign of pe − p (the low-pressure floor, where it applies, is a root).
bool SteamEquationVapourVolumeFound(double v);
bool HotSteamEquationVolumeFound(double v);
