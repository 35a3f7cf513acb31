#include "equations/SideFunctions.h"

#include "equations/PlainSideEvaluator.h"
#include "equations/SideRules.h"
#include "equations/VolumeSolvers.h"

namespace {

constexpr SideQuantity kVolume{SideProperty::Volume};
constexpr SideQuantity kEntropy{SideProperty::Entropy};
constexpr SideQuantity kEnthalpy{SideProperty::Enthalpy};

}  // namespace

double LiquidVolume(double p, double t) { return PlainLiquidSide(kVolume, p, t, 0.0); }
double LiquidEntropy(double p, double t, double v) { return PlainLiquidSide(kEntropy, p, t, v); }
double LiquidEnthalpy(double p, double t, double v) { return PlainLiquidSide(kEnthalpy, p, t, v); }
double LiquidInternalEnergy(double p, double t, double v) { return LiquidEnthalpy(p, t, v) - p * v; }

double VapourVolume(double p, double t) { return PlainVapourSide(kVolume, p, t, 0.0); }
double VapourEntropy(double p, double t, double v) { return PlainVapourSide(kEntropy, p, t, v); }
double VapourEnthalpy(double p, double t, double v) { return PlainVapourSide(kEnthalpy, p, t, v); }
double VapourInternalEnergy(double p, double t, double v) { return VapourEnthalpy(p, t, v) - p * v; }

bool VapourVolumeFound(double p, double t, double v)
{
    if (t <= kSteamOnlyLimit)
        return SteamEquationVapourVolumeFound(v);
    if (t >= kHotSteamOnlyLimit)
        return HotSteamEquationVolumeFound(v);
    // Above the low-pressure floor's limit the brackets hold the knots' roots
    // at every pressure of the range; at and below it the knots are searched
    // again (a small corner of the plane).
    if (p > kLowPressureFloorLimit)
        return true;
    for (int k = 0; k < kVapourKnots; ++k) {
        const double tk = kVapourKnotTemperatures[k];
        const bool found = VapourKnotEquation(k) == Equation::Steam
                               ? SteamEquationVapourVolumeFound(SteamEquationVapourVolume(p, tk))
                               : HotSteamEquationVolumeFound(HotSteamEquationVolume(p, tk));
        if (!found)
            return false;
    }
    return true;
}
