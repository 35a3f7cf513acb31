#include "equations/SideFunctions.h"

#include <cmath>

#include "equations/HotSteamEquation.h"
#include "equations/LiquidEquation.h"
#include "equations/ReducingConstants.h"
#include "equations/SaturationLine.h"
#include "equations/SteamEquations.h"
#include "equations/VolumeSolvers.h"

namespace {

// ---- Liquid side ----

// Liquid water alone up to 340 °C, the dense fluid alone from 360 °C, a linear
// blend between them.
constexpr double kLiquidOnlyLimit = 340.0;
constexpr double kDenseOnlyLimit = 360.0;

// Near the critical point, below the boundary isochore, the steam equation's
// liquid root is used, scaled to meet the dense fluid.
constexpr double kNearCriticalLow = 371.35;  // exclusive
constexpr double kNearCriticalSlope = 0.3611542489797427;  // 1/(374.1189 − 371.35)

// One property X on the liquid side: the liquid-water equation X1(p, t), and
// the dense-fluid and steam equations at a given volume, XB(p, t, v), XA(p, t, v).
struct LiquidProperty {
    double (*liquid)(double p, double t);
    double (*dense)(double p, double t, double v);
    double (*steam)(double p, double t, double v);
};

double VolumeItself(double, double, double v) { return v; }
double LiquidEquationEntropyPT(double p, double t) { return LiquidEquationEntropy(p, t); }
double LiquidEquationEnthalpyPT(double p, double t) { return LiquidEquationEnthalpy(p, t); }

constexpr LiquidProperty kLiquidVolume{LiquidEquationVolume, VolumeItself, VolumeItself};
constexpr LiquidProperty kLiquidEntropy{LiquidEquationEntropyPT, DenseEquationEntropy, SteamEquationEntropy};
constexpr LiquidProperty kLiquidEnthalpy{LiquidEquationEnthalpyPT, DenseEquationEnthalpy, SteamEquationEnthalpy};

// XB at the dense-fluid equation's own volume for (p, t).
double DenseAtOwnVolume(const LiquidProperty& x, double p, double t)
{
    return x.dense(p, t, DenseEquationVolume(p, t));
}

// XA at the steam equation's liquid root for (p, t).
double SteamLiquidRoot(const LiquidProperty& x, double p, double t)
{
    return x.steam(p, t, SteamEquationLiquidVolume(p, t));
}

bool InNearCriticalWindow(double p, double t)
{
    return t > kNearCriticalLow && t <= kCriticalTemperatureLimit && BoundaryPressure(t) > p;
}

// XA(p, t)·m: m falls linearly from the dense/steam ratio on the saturation line
// at 371.35 °C to 1 at 374.1189 °C, and is then drawn linearly in t from the
// ratio at the boundary temperature tb of p towards that value at ts.
double NearCritical(const LiquidProperty& x, double p, double t)
{
    const double p1 = SaturationPressure(kNearCriticalLow);
    const double r1 = DenseAtOwnVolume(x, p1, kNearCriticalLow) / SteamLiquidRoot(x, p1, kNearCriticalLow);
    double m = r1 - (t - kNearCriticalLow) * (r1 - 1.0) * kNearCriticalSlope;

    const double ts = SaturationTemperature(p);
    const double tb = BoundaryTemperature(p);
    const double d = ts - tb;
    if (std::fabs(d) > 1e-20) {
        const double rb = DenseAtOwnVolume(x, p, tb) / SteamLiquidRoot(x, p, tb);
        m = rb + (m - rb) * (t - tb) / d;
    }
    return SteamLiquidRoot(x, p, t) * m;
}

// denseHere() gives XB at (p, t) itself; it is only called where needed.
template <class DenseHere>
double LiquidSide(const LiquidProperty& x, double p, double t, DenseHere denseHere)
{
    if (InNearCriticalWindow(p, t))
        return NearCritical(x, p, t);
    if (t <= kLiquidOnlyLimit)
        return x.liquid(p, t);
    if (t >= kDenseOnlyLimit)
        return denseHere();
    const double w = (kDenseOnlyLimit - t) * 0.05;  // 1 at 340 °C, 0 at 360 °C
    return denseHere() * (1.0 - w) + x.liquid(p, t) * w;
}

// ---- Vapour side ----

// The steam equation up to 550 °C, the hot-steam equation from 600 °C, and a
// natural cubic spline through two knots of each between them.
constexpr double kSteamOnlyLimit = 550.0;
constexpr double kHotSteamOnlyLimit = 600.0;
constexpr int kVapourKnots = 4;
constexpr double kVapourKnotTemperatures[kVapourKnots] = {545.0, 550.0, 590.0, 600.0};
constexpr int kFirstHotSteamKnot = 2;  // knots 0, 1: steam; 2, 3: hot steam

// VapourVolume at each knot temperature. At 590 °C that is the spline's own
// value at its knot, which is the hot-steam volume there exactly.
void VapourKnotVolumes(double p, double (&v)[kVapourKnots])
{
    for (int k = 0; k < kVapourKnots; ++k) {
        const double tk = kVapourKnotTemperatures[k];
        v[k] = k < kFirstHotSteamKnot ? SteamEquationVapourVolume(p, tk) : HotSteamEquationVolume(p, tk);
    }
}

double VapourSpline(const double (&y)[kVapourKnots], double t)
{
    return CubicSplineValue(kVapourKnots, kVapourKnotTemperatures, y, t);
}

using PropertyAtVolume = double (*)(double p, double t, double v);

// A caloric property on the vapour side; the spline's knots are evaluated at
// their own volumes, not the caller's.
double VapourSide(PropertyAtVolume steam, PropertyAtVolume hotSteam, double p, double t, double v)
{
    if (t <= kSteamOnlyLimit)
        return steam(p, t, v);
    if (t >= kHotSteamOnlyLimit)
        return hotSteam(p, t, v);
    double knotVolume[kVapourKnots];
    VapourKnotVolumes(p, knotVolume);
    double y[kVapourKnots];
    for (int k = 0; k < kVapourKnots; ++k) {
        const double tk = kVapourKnotTemperatures[k];
        y[k] = k < kFirstHotSteamKnot ? steam(p, tk, knotVolume[k]) : hotSteam(p, tk, knotVolume[k]);
    }
    return VapourSpline(y, t);
}

}  // namespace

double LiquidVolume(double p, double t)
{
    return LiquidSide(kLiquidVolume, p, t, [&] { return DenseEquationVolume(p, t); });
}

double LiquidEntropy(double p, double t, double v)
{
    return LiquidSide(kLiquidEntropy, p, t, [&] { return DenseEquationEntropy(p, t, v); });
}

double LiquidEnthalpy(double p, double t, double v)
{
    return LiquidSide(kLiquidEnthalpy, p, t, [&] { return DenseEquationEnthalpy(p, t, v); });
}

double LiquidInternalEnergy(double p, double t, double v)
{
    return LiquidEnthalpy(p, t, v) - p * v;
}

double VapourVolume(double p, double t)
{
    if (t <= kSteamOnlyLimit)
        return SteamEquationVapourVolume(p, t);
    if (t >= kHotSteamOnlyLimit)
        return HotSteamEquationVolume(p, t);
    double knotVolume[kVapourKnots];
    VapourKnotVolumes(p, knotVolume);
    return VapourSpline(knotVolume, t);
}

double VapourEntropy(double p, double t, double v)
{
    return VapourSide(SteamEquationEntropy, HotSteamEquationEntropy, p, t, v);
}

double VapourEnthalpy(double p, double t, double v)
{
    return VapourSide(SteamEquationEnthalpy, HotSteamEquationEnthalpy, p, t, v);
}

double VapourInternalEnergy(double p, double t, double v)
{
    return VapourEnthalpy(p, t, v) - p * v;
}
