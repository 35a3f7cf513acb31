#include <cmath>

#include "calculation/DerivedProperties.h"
#include "calculation/PhysicsEvaluation.h"
#include "calculation/StatePhysics.h"
#include "calculation/TransportProperties.h"
#include "equations/SaturationLine.h"
#include "equations/SideFunctions.h"

namespace {

using SideProperty = double (*)(double p, double t, double v);

SideProperty CaloricFunction(PlaneSide side, Caloric what)
{
    const bool liquid = side == PlaneSide::Liquid;
    switch (what) {
    case Caloric::InternalEnergy: return liquid ? LiquidInternalEnergy : VapourInternalEnergy;
    case Caloric::Entropy: return liquid ? LiquidEntropy : VapourEntropy;
    case Caloric::Enthalpy: break;
    }
    return liquid ? LiquidEnthalpy : VapourEnthalpy;
}

}  // namespace

double PlainPhysics::SaturationPressure(double t) { return ::SaturationPressure(t); }
double PlainPhysics::SaturationTemperature(double p) { return ::SaturationTemperature(p); }
double PlainPhysics::BoundaryPressure(double t) { return ::BoundaryPressure(t); }
double PlainPhysics::BoundaryTemperature(double p) { return ::BoundaryTemperature(p); }

double PlainPhysics::Volume(PlaneSide side, double p, double t)
{
    return side == PlaneSide::Liquid ? LiquidVolume(p, t) : VapourVolume(p, t);
}

double PlainPhysics::CaloricValue(PlaneSide side, Caloric what, double p, double t, double v)
{
    return CaloricFunction(side, what)(p, t, v);
}

double PlainPhysics::Cv(PlaneSide side, double p, double t, double v)
{
    return side == PlaneSide::Liquid ? LiquidCv(p, t, v) : VapourCv(p, t, v);
}

double PlainPhysics::Cp(PlaneSide side, double p, double t, double v)
{
    return side == PlaneSide::Liquid ? LiquidCp(p, t, v) : VapourCp(p, t, v);
}

double PlainPhysics::Conductivity(PlaneSide side, double p, double t, double v)
{
    return side == PlaneSide::Liquid ? LiquidConductivity(p, t, v) : VapourConductivity(p, t, v);
}

double PlainPhysics::InvSoundSpeedSq(PlaneSide side, double p, double t, double v)
{
    return side == PlaneSide::Liquid ? LiquidInvSoundSpeedSq(p, t, v) : VapourInvSoundSpeedSq(p, t, v);
}

double PlainPhysics::Expansion(PlaneSide side, double p, double t, double v)
{
    return side == PlaneSide::Liquid ? LiquidExpansion(p, t, v) : VapourExpansion(p, t, v);
}

double PlainPhysics::DynamicViscosity(double p, double t, double v) { return ::DynamicViscosity(p, t, v); }
double PlainPhysics::SurfaceTension(double t) { return SurfaceTensionAt(t); }
bool PlainPhysics::VapourVolumeIsRoot(double p, double t, double v) { return VapourVolumeFound(p, t, v); }

Ordering PlainPhysics::CompareCaloric(PlaneSide side, Caloric what, double p, double t, double target)
{
    return Compare(CaloricFunction(side, what)(p, t, Volume(side, p, t)), target);
}

double PlainPhysics::BisectTemperature(PlaneSide side, Caloric what, double p, double target, double lo, double hi)
{
    const SideProperty property = CaloricFunction(side, what);
    return BisectIsobar(lo, hi, [&](double mid) { return property(p, mid, Volume(side, p, mid)) <= target; });
}

const PhysicsEvaluation& PlainEvaluation()
{
    static const FreshForEachCall<PlainPhysics> plain;
    return plain;
}
