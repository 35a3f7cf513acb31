#pragma once
// The evaluator of the side rules (SideRules.h) over the plain functions,
// called one by one; the near-critical start ratios are computed each time.
#include "equations/EquationNames.h"
#include "equations/FormulationLimits.h"
#include "equations/HotSteamEquation.h"
#include "equations/LiquidEquation.h"
#include "equations/SaturationLine.h"
#include "equations/SideFunctions.h"
#include "equations/SideRules.h"
#include "equations/SteamEquations.h"
#include "equations/VolumeSolvers.h"

struct PlainSideEvaluator {
    double SaturationPressure(double t) { return ::SaturationPressure(t); }
    double SaturationTemperature(double p) { return ::SaturationTemperature(p); }
    double BoundaryPressure(double t) { return ::BoundaryPressure(t); }
    double BoundaryTemperature(double p) { return ::BoundaryTemperature(p); }

    double OwnVolume(Equation equation, double p, double t)
    {
        switch (equation) {
        case Equation::Liquid: return LiquidEquationVolume(p, t);
        case Equation::Steam: return SteamEquationVapourVolume(p, t);
        case Equation::Dense: return DenseEquationVolume(p, t);
        case Equation::HotSteam: break;
        }
        return HotSteamEquationVolume(p, t);
    }
    double SteamLiquidVolume(double p, double t) { return SteamEquationLiquidVolume(p, t); }

    double Caloric(Equation equation, ::Caloric what, double p, double t, double v)
    {
        if (what == ::Caloric::InternalEnergy)
            return Caloric(equation, ::Caloric::Enthalpy, p, t, v) - p * v;
        const bool entropy = what == ::Caloric::Entropy;
        switch (equation) {
        case Equation::Liquid: return entropy ? LiquidEquationEntropy(p, t) : LiquidEquationEnthalpy(p, t);
        case Equation::Steam: return entropy ? SteamEquationEntropy(p, t, v) : SteamEquationEnthalpy(p, t, v);
        case Equation::Dense: return entropy ? DenseEquationEntropy(p, t, v) : DenseEquationEnthalpy(p, t, v);
        case Equation::HotSteam: break;
        }
        return entropy ? HotSteamEquationEntropy(p, t, v) : HotSteamEquationEnthalpy(p, t, v);
    }

    double LiquidSideVolume(double p, double t) { return LiquidVolume(p, t); }
    double VapourSideVolume(double p, double t) { return VapourVolume(p, t); }

    double KnotTemperature(int k) { return kVapourKnotTemperatures[k]; }
    double VapourSpline(const double* y, double t)
    {
        return CubicSplineValue(kVapourKnots, kVapourKnotTemperatures, y, t);
    }

    template <class Q>
    double StartRatio(const Q& q)
    {
        return NearCriticalStartRatio(*this, q);
    }
};

// A quantity of the liquid side and the vapour side by the plain functions,
// with an evaluator E of its own.
template <class E = PlainSideEvaluator, class Q>
double PlainLiquidSide(const Q& q, double p, double t, double v)
{
    E plain;
    return LiquidSideValue(plain, q, p, t, v);
}

template <class E = PlainSideEvaluator, class Q>
double PlainVapourSide(const Q& q, double p, double t, double v)
{
    E plain;
    return VapourSideValue(plain, q, p, t, v);
}
