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

    bool onSaturationLine = false;
    const double edge = SideEdgeTemperature(physics, p, &onSaturationLine);
    if (atMost(PlaneSide::Liquid, edge)) {
        *phase = Water;
        return physics.BisectTemperature(PlaneSide::Liquid, what, p, target, kMinimumTemperature, edge);
    }
    if (onSaturationLine && below(PlaneSide::Vapour, edge)) {
        *phase = TwoPhase;  // wet steam at the saturation temperature
        return edge;
    }
    *phase = Steam;
    return physics.BisectTemperature(PlaneSide::Vapour, what, p, target, edge, kMaximumTemperature);
}

double SideEdgeTemperature(StatePhysics& physics, double p, bool* onSaturationLine)
{
    *onSaturationLine = p < physics.SaturationPressure(kCriticalTemperatureLimit);
    // Above the saturation line the boundary isochore parts water from steam.
    return *onSaturationLine ? physics.SaturationTemperature(p) : physics.BoundaryTemperature(p);
}
