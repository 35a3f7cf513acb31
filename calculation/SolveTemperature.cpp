#include "calculation/PropertiesCalc.h"
#include "calculation/StatePhysics.h"
#include "equations/ReducingConstants.h"

double CPropertiesCalc::SolveTemperature(StatePhysics& physics, double p, double target, int* phase)
{
    const Caloric what = CaloricOfArgument(m_argumentKind);
    // The target at most the property on one side at t, or below it.
    const auto atMost = [&](PlaneSide side, double t) {
        const Ordering o = physics.CompareCaloric(side, what, p, t, target);
        return o == Ordering::Greater || o == Ordering::Equal;
    };
    const auto below = [&](PlaneSide side, double t) {
        return physics.CompareCaloric(side, what, p, t, target) == Ordering::Greater;
    };

    const double criticalSaturationPressure = physics.SaturationPressure(kCriticalTemperatureLimit);
    if (p < criticalSaturationPressure) {
        const double ts = physics.SaturationTemperature(p);
        if (atMost(PlaneSide::Liquid, ts)) {
            *phase = Water;
            return physics.BisectTemperature(PlaneSide::Liquid, what, p, target, kMinimumTemperature, ts);
        }
        if (below(PlaneSide::Vapour, ts)) {
            *phase = TwoPhase;  // wet steam at the saturation temperature
            return ts;
        }
        *phase = Steam;
        return physics.BisectTemperature(PlaneSide::Vapour, what, p, target, ts, kMaximumTemperature);
    }

    // Above the saturation line the boundary isochore parts water from steam.
    const double tb = physics.BoundaryTemperature(p);
    if (atMost(PlaneSide::Liquid, tb)) {
        *phase = Water;
        return physics.BisectTemperature(PlaneSide::Liquid, what, p, target, kMinimumTemperature, tb);
    }
    *phase = Steam;
    return physics.BisectTemperature(PlaneSide::Vapour, what, p, target, tb, kMaximumTemperature);
}
