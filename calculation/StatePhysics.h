#pragma once
// The physics one computing call of the state calculation uses: the saturation
// line and the boundary isochore, the two sides of the water/steam plane with
// their derived and transport properties, and the temperature bisection of the
// p,h, p,u and p,s modes. Two evaluations give the same numbers bit for bit:
// the plain functions called one by one, and a fast evaluation for one
// computing call (FastPhysics.h).
#include <cmath>

#include "calculation/StateRecord.h"
#include "equations/ChooseBits.h"
#include "equations/EquationNames.h"

// The side of the water/steam plane a function belongs to.
enum class PlaneSide { Liquid, Vapour };

// The caloric property of an ArgumentKind: the enthalpy unless the argument is
// the internal energy or the entropy.
inline Caloric CaloricOfArgument(int kind)
{
    return kind == EnergyArg ? Caloric::InternalEnergy : kind == EntropyArg ? Caloric::Entropy : Caloric::Enthalpy;
}

// How a side's caloric value compares with a target.
enum class Ordering { Less, Equal, Greater, Unordered };

inline Ordering Compare(double value, double target)
{
    return value < target    ? Ordering::Less
           : value == target ? Ordering::Equal
           : value > target  ? Ordering::Greater
                             : Ordering::Unordered;
}

// The temperature bisection of BisectTemperature, written once for both
// evaluations: atMostTarget(mid) says whether the property at the midpoint is
// at most the target.
template <class AtMost>
double BisectIsobar(double lo, double hi, AtMost atMostTarget)
{
    double previous = 0.0;
    for (;;) {
        const double mid = (hi + lo) * 0.5;
        const bool atMost = atMostTarget(mid);
        lo = Choose(atMost, mid, lo);
        hi = Choose(atMost, hi, mid);
        if (std::fabs(previous - mid) <= 0.0001)
            return mid;
        previous = mid;
    }
}

class StatePhysics {
public:
    virtual ~StatePhysics() = default;

    virtual double SaturationPressure(double t) = 0;
    virtual double SaturationTemperature(double p) = 0;
    virtual double BoundaryPressure(double t) = 0;
    virtual double BoundaryTemperature(double p) = 0;

    // The side functions, v being the side's volume at (p, t).
    virtual double Volume(PlaneSide side, double p, double t) = 0;
    virtual double CaloricValue(PlaneSide side, Caloric what, double p, double t, double v) = 0;
    virtual double Cv(PlaneSide side, double p, double t, double v) = 0;
    virtual double Cp(PlaneSide side, double p, double t, double v) = 0;
    virtual double Conductivity(PlaneSide side, double p, double t, double v) = 0;
    virtual double InvSoundSpeedSq(PlaneSide side, double p, double t, double v) = 0;
    virtual double Expansion(PlaneSide side, double p, double t, double v) = 0;
    virtual double DynamicViscosity(double p, double t, double v) = 0;
    virtual double SurfaceTension(double t) = 0;
    // Whether v, the vapour side's volume at (p, t), is made of roots of the
    // equations (VapourVolumeFound).
    virtual bool VapourVolumeIsRoot(double p, double t, double v) = 0;

    // The caloric value of one side at (p, t), with the side's own volume,
    // compared with a target.
    virtual Ordering CompareCaloric(PlaneSide side, Caloric what, double p, double t, double target) = 0;

    // The last midpoint of the temperature bisection on [lo, hi] at pressure p
    // for the target of the caloric property on one side: a midpoint goes to lo
    // when the property there is at most the target, and the bisection stops
    // when two successive midpoints (the first compared with 0) are within
    // 0.0001 °C.
    virtual double BisectTemperature(PlaneSide side, Caloric what, double p, double target, double lo, double hi) = 0;
};

// The temperature that parts the liquid side from the vapour side at p: the
// saturation temperature below the saturation pressure at the line's end
// (*onSaturationLine set), else the boundary isochore's temperature.
double SideEdgeTemperature(StatePhysics& physics, double p, bool* onSaturationLine);

// Each function computed by the plain functions, one call at a time.
class PlainPhysics final : public StatePhysics {
public:
    double SaturationPressure(double t) override;
    double SaturationTemperature(double p) override;
    double BoundaryPressure(double t) override;
    double BoundaryTemperature(double p) override;
    double Volume(PlaneSide side, double p, double t) override;
    double CaloricValue(PlaneSide side, Caloric what, double p, double t, double v) override;
    double Cv(PlaneSide side, double p, double t, double v) override;
    double Cp(PlaneSide side, double p, double t, double v) override;
    double Conductivity(PlaneSide side, double p, double t, double v) override;
    double InvSoundSpeedSq(PlaneSide side, double p, double t, double v) override;
    double Expansion(PlaneSide side, double p, double t, double v) override;
    double DynamicViscosity(double p, double t, double v) override;
    double SurfaceTension(double t) override;
    bool VapourVolumeIsRoot(double p, double t, double v) override;
    Ordering CompareCaloric(PlaneSide side, Caloric what, double p, double t, double target) override;
    double BisectTemperature(PlaneSide side, Caloric what, double p, double target, double lo, double hi) override;
};
