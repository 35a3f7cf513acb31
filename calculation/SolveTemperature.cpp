#include "calculation/PropertiesCalc.h"
#include "calculation/StatePhysics.h"
#include "equations/ReducingConstants.h"

double CPropertiesCalc::SolveTemperature(StatePhysics& physics, double p, double target, int* phase)
{
    const Caloric what = CaloricOfArgument(m_argumentKind);
    const auto property = [&](PlaneSide side, double t) {
        return physics.CaloricValue(side, what, p, t, physics.Volume(side, p, t));
    };

    const double criticalSaturationPressure = physics.SaturationPressure(kCriticalTemperatureLimit);
    if (p < criticalSaturationPressure) {
        const double ts = physics.SaturationTemperature(p);
        const double saturatedWater = property(PlaneSide::Liquid, ts);
        const double saturatedSteam = property(PlaneSide::Vapour, ts);
        if (target <= saturatedWater) {
            *phase = Water;
            return physics.BisectTemperature(PlaneSide::Liquid, what, p, target, 0.0, ts);
        }
        if (target < saturatedSteam) {
            *phase = TwoPhase;  // wet steam at the saturation temperature
            return ts;
        }
        *phase = Steam;
        return physics.BisectTemperature(PlaneSide::Vapour, what, p, target, ts, 800.0);
    }

    // Above the saturation line the boundary isochore parts water from steam.
    const double tb = physics.BoundaryTemperature(p);
    const double boundaryValue = property(PlaneSide::Liquid, tb);
    if (target <= boundaryValue) {
        *phase = Water;
        return physics.BisectTemperature(PlaneSide::Liquid, what, p, target, 0.0, tb);
    }
    *phase = Steam;
    return physics.BisectTemperature(PlaneSide::Vapour, what, p, target, tb, 800.0);
}
