#include <cmath>

#include "calculation/PropertiesCalc.h"
#include "equations/ReducingConstants.h"
#include "equations/SaturationLine.h"
#include "equations/SideFunctions.h"

namespace {

using SideVolume = double (*)(double p, double t);
using SideProperty = double (*)(double p, double t, double v);

// Bisection on temperature between lo and hi; stops when two successive
// midpoints (the first compared with 0) are within 0.0001 °C and returns the last.
double BisectTemperature(double p, double target, double lo, double hi, SideVolume volume,
                         SideProperty property)
{
    double previous = 0.0;
    for (;;) {
        const double mid = (hi + lo) * 0.5;
        const double f = property(p, mid, volume(p, mid));
        if (f <= target)
            lo = mid;
        else
            hi = mid;
        if (std::fabs(previous - mid) <= 0.0001)
            return mid;
        previous = mid;
    }
}

}  // namespace

double CPropertiesCalc::SolveTemperature(double p, double target, int* phase)
{
    SideProperty liquid = LiquidEnthalpy;
    SideProperty vapour = VapourEnthalpy;
    if (m_argumentKind == EnergyArg) {
        liquid = LiquidInternalEnergy;
        vapour = VapourInternalEnergy;
    } else if (m_argumentKind == EntropyArg) {
        liquid = LiquidEntropy;
        vapour = VapourEntropy;
    }

    const double criticalSaturationPressure = SaturationPressure(kCriticalTemperatureLimit);
    if (p < criticalSaturationPressure) {
        const double ts = SaturationTemperature(p);
        const double saturatedWater = liquid(p, ts, LiquidVolume(p, ts));
        const double saturatedSteam = vapour(p, ts, VapourVolume(p, ts));
        if (target <= saturatedWater) {
            *phase = Water;
            return BisectTemperature(p, target, 0.0, ts, LiquidVolume, liquid);
        }
        if (target < saturatedSteam) {
            *phase = TwoPhase;  // wet steam at the saturation temperature
            return ts;
        }
        *phase = Steam;
        return BisectTemperature(p, target, ts, 800.0, VapourVolume, vapour);
    }

    // Above the saturation line the boundary isochore parts water from steam.
    const double tb = BoundaryTemperature(p);
    const double boundaryValue = liquid(p, tb, LiquidVolume(p, tb));
    if (target <= boundaryValue) {
        *phase = Water;
        return BisectTemperature(p, target, 0.0, tb, LiquidVolume, liquid);
    }
    *phase = Steam;
    return BisectTemperature(p, target, tb, 800.0, VapourVolume, vapour);
}
