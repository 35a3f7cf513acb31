#include "equations/SideFunctions.h"

#include "equations/PlainSideEvaluator.h"
#include "equations/SideRules.h"
#include "equations/VapourRoots.h"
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

namespace {

// The plain solvers of the two equations' volumes, one search each time.
struct PlainEquationVolumes {
    double SteamEquationVapourVolume(double p, double t) { return ::SteamEquationVapourVolume(p, t); }
    double HotSteamEquationVolume(double p, double t) { return ::HotSteamEquationVolume(p, t); }
};

}  // namespace

bool VapourVolumeFound(double p, double t, double v)
{
    PlainEquationVolumes volumes;
    return VapourVolumeFoundBy(volumes, p, t, v);
}
