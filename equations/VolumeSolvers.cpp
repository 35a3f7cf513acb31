#include "equations/VolumeSolvers.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "equations/HotSteamEquation.h"
#include "equations/FormulationLimits.h"
#include "equations/ReducingConstants.h"
#include "equations/SteamEquations.h"

namespace {

using HelmholtzV = double (*)(double chi, double theta);

// Pressure of an equation at trial volume m: −pc·∂ψ/∂χ(m/vc, θ), Pa.
double EquationPressure(HelmholtzV kernelV, double m, double theta)
{
    return -kReducingPressure * kernelV(ReducedVolume(m), theta);
}

// Bisection for a pressure that falls with volume; returns the last midpoint
// once two successive midpoints agree to 1e-9 of the volume.
double BisectFallingPressure(HelmholtzV kernelV, double p, double theta, double lo, double hi, double previous)
{
    for (;;) {
        const double mid = (lo + hi) * 0.5;
        if (EquationPressure(kernelV, mid, theta) < p)
            hi = mid;  // the volume is too large
        else
            lo = mid;
        if (BisectionConverged(mid, previous))
            return mid;
        previous = mid;
    }
}

// The ends the vapour-root searches reach without a root: both ends of the
// steam equation's two brackets, the ends of the hot-steam bracket.
constexpr double kSteamVapourEnds[4] = {
    BisectionEnd(kSteamVapourBracketLow, kSteamVapourBracketHigh, kSteamVapourBracketHigh, true),
    BisectionEnd(kSteamLiquidBracketHigh, kSteamVapourBracketHigh, kSteamVapourBracketHigh, true),
    BisectionEnd(kSteamVapourBracketLow, kSteamVapourBracketHigh, kSteamVapourBracketHigh, false),
    BisectionEnd(kSteamLiquidBracketHigh, kSteamVapourBracketHigh, kSteamVapourBracketHigh, false),
};
constexpr double kHotSteamEnds[2] = {
    BisectionEnd(0.0, kHotSteamBracketHigh, kHotSteamBracketHigh, true),
    BisectionEnd(0.0, kHotSteamBracketHigh, kHotSteamBracketHigh, false),
};

// Dense-fluid march: start, step, and the last volume it may reach. A liquid-side
// volume is at most 1/430 m3/kg (about 110 steps); the limit only stops a march
// for a state with no dense root, such as p = 0 or a vapour-like state.
constexpr double kDenseMarchStep = 1e-5;
constexpr double kDenseMarchLimit = 0.01;

}  // namespace

double SteamEquationLiquidVolume(double p, double t)
{
    return BisectFallingPressure(SteamHelmholtzV, p, ReducedTemperature(t), 0.0, kSteamLiquidBracketHigh,
                                 kSteamLiquidBracketHigh);
}

double SteamEquationVapourVolume(double p, double t)
{
    // On the last stretch of the saturation line below the critical pressure the
    // two roots come close: search the vapour root above the liquid bracket only.
    const bool nearCritical = t >= kCloseRootsTemperature && t < kCriticalTemperatureLimit &&
                              p >= kCloseRootsPressure && p < kCriticalPressureLimit;
    const double lo = nearCritical ? kSteamLiquidBracketHigh : kSteamVapourBracketLow;
    const double v = BisectFallingPressure(SteamHelmholtzV, p, ReducedTemperature(t), lo, kSteamVapourBracketHigh,
                                           kSteamVapourBracketHigh);
    return LowPressureFloor(v, p, t);
}

bool SteamEquationVapourVolumeFound(double v)
{
    return std::find(std::begin(kSteamVapourEnds), std::end(kSteamVapourEnds), v) == std::end(kSteamVapourEnds);
}

bool HotSteamEquationVolumeFound(double v)
{
    return std::find(std::begin(kHotSteamEnds), std::end(kHotSteamEnds), v) == std::end(kHotSteamEnds);
}

double HotSteamEquationVolume(double p, double t)
{
    const double v = BisectFallingPressure(HotSteamHelmholtzV, p, ReducedTemperature(t), 0.0, kHotSteamBracketHigh,
                                           kHotSteamBracketHigh);
    return LowPressureFloor(v, p, t);
}

// March upwards from 0.00125 m3/kg while the distance |pe − p| keeps falling,
// then bisect the last two steps in the direction of the last step's slope, so
// that a pressure rising with volume is handled too. A march that reaches
// kDenseMarchLimit with the distance still falling stops there, and the result
// is then a volume within two march steps of that limit, about 0.01 m3/kg.
double DenseEquationVolume(double p, double t)
{
    const double theta = ReducedTemperature(t);
    double v = kDenseMarchStart;
    double pprev = EquationPressure(DenseHelmholtzV, v, theta);
    double dprev = 1e9;
    double vprev = v;
    v = v + kDenseMarchStep;
    double slope = 1.0;
    for (;;) {
        const double pv = EquationPressure(DenseHelmholtzV, v, theta);
        slope = pv < pprev ? -1.0 : 1.0;
        const double d = std::fabs(pv - p);
        if (!(d < dprev) || v >= kDenseMarchLimit)
            break;
        pprev = pv;
        dprev = d;
        vprev = v;
        v = v + kDenseMarchStep;
    }

    double upper = v;
    double lower = vprev - kDenseMarchStep;
    double previous = upper;
    for (;;) {
        const double mid = (lower + upper) * 0.5;
        const double pm = EquationPressure(DenseHelmholtzV, mid, theta);
        if (slope < 0.0) {
            if (pm < p)
                upper = mid;
            else
                lower = mid;
        } else {
            if (pm >= p)
                upper = mid;
            else
                lower = mid;
        }
        if (1e-9 * mid > std::fabs(previous - mid))
            return mid;
        previous = mid;
    }
}
