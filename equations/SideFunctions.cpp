#include "equations/SideFunctions.h"

#include "equations/PlainSideEvaluator.h"
#include "equations/SideRules.h"

namespace {

double LiquidSide(SideProperty what, double p, double t, double v)
{
    PlainSideEvaluator plain;
    return LiquidSideValue(plain, SideQuantity{what}, p, t, v);
}

double VapourSide(SideProperty what, double p, double t, double v)
{
    PlainSideEvaluator plain;
    return VapourSideValue(plain, SideQuantity{what}, p, t, v);
}

}  // namespace

double LiquidVolume(double p, double t) { return LiquidSide(SideProperty::Volume, p, t, 0.0); }
double LiquidEntropy(double p, double t, double v) { return LiquidSide(SideProperty::Entropy, p, t, v); }
double LiquidEnthalpy(double p, double t, double v) { return LiquidSide(SideProperty::Enthalpy, p, t, v); }
double LiquidInternalEnergy(double p, double t, double v) { return LiquidEnthalpy(p, t, v) - p * v; }

double VapourVolume(double p, double t) { return VapourSide(SideProperty::Volume, p, t, 0.0); }
double VapourEntropy(double p, double t, double v) { return VapourSide(SideProperty::Entropy, p, t, v); }
double VapourEnthalpy(double p, double t, double v) { return VapourSide(SideProperty::Enthalpy, p, t, v); }
double VapourInternalEnergy(double p, double t, double v) { return VapourEnthalpy(p, t, v) - p * v; }
