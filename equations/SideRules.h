#pragma once
// The rules of the two sides of the water/steam plane, written once for both
// evaluations: which equation of state serves a state, the blend of the
// liquid side, its near-critical correction and the spline of the vapour side.
//
// An evaluator E supplies the values of the single equations:
//   SaturationPressure(t), SaturationTemperature(p), BoundaryPressure(t),
//   BoundaryTemperature(p);
//   OwnVolume(equation, p, t): the equation's volume at (p, t) (the steam
//     equation: its vapour root), SteamLiquidVolume(p, t);
//   Caloric(equation, what, p, t, v), and for derived quantities
//   Derived(quantity, equation, p, t, v);
//   LiquidSideVolume(p, t), VapourSideVolume(p, t): the sides' own volumes;
//   KnotTemperature(k), VapourSpline(y, t): the spline through y at the knots;
//   StartRatio(quantity): NearCriticalStartRatio of the quantity, which
//     depends on no argument.
// A quantity Q is a property of the sides (SideQuantity here, the derived
// quantities in calculation/DerivedRules.h) with
//   At(e, equation, p, t, v): the value of one equation at a given volume;
//   Here(e, equation, p, t, v): its value at the state itself;
//   Form(): the form of its near-critical factor;
//   kKnotsAtSideVolume: the spline's knots at the vapour side's volume
//     (else at the equations' own roots);
//   kWeightFirst: the blend written w·X1 (else X1·w).
#include <cmath>

#include "equations/EquationNames.h"
#include "equations/FormulationLimits.h"
#include "equations/SideFunctions.h"

// The properties the side functions give.
enum class SideProperty { Volume, Entropy, Enthalpy };
inline constexpr int kSideProperties = 3;

// The factor that scales the steam equation's liquid root near the critical
// point; it meets the dense fluid on the boundary isochore and moves linearly
// in t towards its value at saturation.
enum class NearCriticalForm {
    DenseRatio,       // dense-fluid / steam ratio at 371.35 °C, fading to 1 at 374.1189 °C
    SaturationTable,  // the tabulated (∂p/∂T)v on the saturation line over the steam value there
    SideVolumeRatio,  // as DenseRatio, both equations at the liquid side's volume
};

// Volume, entropy or enthalpy of a side.
struct SideQuantity {
    SideProperty what;

    static constexpr bool kKnotsAtSideVolume = false;
    static constexpr bool kWeightFirst = false;
    NearCriticalForm Form() const { return NearCriticalForm::DenseRatio; }
    int Index() const { return static_cast<int>(what); }

    template <class E>
    double At(E& e, Equation equation, double p, double t, double v) const
    {
        if (what == SideProperty::Volume)
            return v;
        return e.Caloric(equation, what == SideProperty::Entropy ? Caloric::Entropy : Caloric::Enthalpy, p, t, v);
    }

    template <class E>
    double Here(E& e, Equation equation, double p, double t, double v) const
    {
        if (what == SideProperty::Volume)
            return e.OwnVolume(equation, p, t);
        return At(e, equation, p, t, v);
    }
};

// 371.35 < t ≤ 374.1189 °C, below the boundary isochore.
template <class E>
bool InNearCriticalWindow(E& e, double p, double t)
{
    return t > kNearCriticalStart && t <= kCriticalTemperatureLimit && e.BoundaryPressure(t) > p;
}

// XB/XA at (p, t): the dense fluid at its own volume over the steam equation's
// liquid root, or (SideVolumeRatio) both at the liquid side's volume.
template <class E, class Q>
double DenseToSteamRatio(E& e, const Q& q, double p, double t)
{
    if (q.Form() == NearCriticalForm::SideVolumeRatio) {
        const double v = e.LiquidSideVolume(p, t);
        return q.At(e, Equation::Dense, p, t, v) / q.At(e, Equation::Steam, p, t, v);
    }
    return q.At(e, Equation::Dense, p, t, e.OwnVolume(Equation::Dense, p, t)) /
           q.At(e, Equation::Steam, p, t, e.SteamLiquidVolume(p, t));
}

// The ratio on the saturation line at 371.35 °C.
template <class E, class Q>
double NearCriticalStartRatio(E& e, const Q& q)
{
    const double p1 = e.SaturationPressure(kNearCriticalStart);
    return DenseToSteamRatio(e, q, p1, kNearCriticalStart);
}

// XA(p, t)·m: m falls linearly from the start ratio at 371.35 °C to 1 at
// 374.1189 °C (or is the table's value over XA on the saturation line), and is
// then drawn linearly in t from the ratio at the boundary temperature tb of p
// towards that value at ts.
template <class E, class Q>
double NearCriticalValue(E& e, const Q& q, double p, double t, double v)
{
    const NearCriticalForm form = q.Form();
    const double ts = e.SaturationTemperature(p);
    const double tb = e.BoundaryTemperature(p);
    double m;
    if (form == NearCriticalForm::SaturationTable) {
        m = CubicSplineValue(kSaturationDpDtPoints, kSaturationDpDtTemperatures, kSaturationDpDtValues, ts) /
            q.At(e, Equation::Steam, p, ts, e.SteamLiquidVolume(p, ts));
    } else {
        const double r0 = e.StartRatio(q);
        m = r0 - (t - kNearCriticalStart) * (r0 - 1.0) * kNearCriticalSlope;
    }
    const double d = ts - tb;
    if (std::fabs(d) > 1e-20) {
        const double rb = DenseToSteamRatio(e, q, p, tb);
        m = rb + (m - rb) * (t - tb) / d;
    }
    const double vState = form == NearCriticalForm::SideVolumeRatio ? v : e.SteamLiquidVolume(p, t);
    return q.At(e, Equation::Steam, p, t, vState) * m;
}

// Liquid water alone up to 340 °C, the dense fluid alone from 360 °C, a linear
// blend between them, the near-critical correction in its window.
template <class E, class Q>
double LiquidSideValue(E& e, const Q& q, double p, double t, double v)
{
    if (InNearCriticalWindow(e, p, t))
        return NearCriticalValue(e, q, p, t, v);
    if (t <= kLiquidOnlyLimit)
        return q.Here(e, Equation::Liquid, p, t, v);
    if (t >= kDenseOnlyLimit)
        return q.Here(e, Equation::Dense, p, t, v);
    const double w = (kDenseOnlyLimit - t) * kLiquidBlendWeightPerKelvin;  // 1 at 340 °C, 0 at 360 °C
    if constexpr (Q::kWeightFirst)
        return q.Here(e, Equation::Dense, p, t, v) * (1.0 - w) + w * q.Here(e, Equation::Liquid, p, t, v);
    else
        return q.Here(e, Equation::Dense, p, t, v) * (1.0 - w) + q.Here(e, Equation::Liquid, p, t, v) * w;
}

// The equation of a vapour-side knot.
inline Equation VapourKnotEquation(int k) { return k < kFirstHotSteamKnot ? Equation::Steam : Equation::HotSteam; }

// The steam equation up to 550 °C, the hot-steam equation from 600 °C, and
// between them the spline through both equations at the knots.
template <class E, class Q>
double VapourSideValue(E& e, const Q& q, double p, double t, double v)
{
    if (t <= kSteamOnlyLimit)
        return q.Here(e, Equation::Steam, p, t, v);
    if (t >= kHotSteamOnlyLimit)
        return q.Here(e, Equation::HotSteam, p, t, v);
    double y[kVapourKnots];
    for (int k = 0; k < kVapourKnots; ++k) {
        const double tk = e.KnotTemperature(k);
        const Equation equation = VapourKnotEquation(k);
        const double vk = Q::kKnotsAtSideVolume ? e.VapourSideVolume(p, tk) : e.OwnVolume(equation, p, tk);
        y[k] = q.At(e, equation, p, tk, vk);
    }
    return e.VapourSpline(y, t);
}
