#pragma once
// Whether the vapour side's volume at a state is made of roots of the
// equations (VapourVolumeFound, SideFunctions.h), over any evaluation's
// solvers of the equations' volumes.
#include "equations/FormulationLimits.h"
#include "equations/SideFunctions.h"
#include "equations/SideRules.h"
#include "equations/VolumeSolvers.h"

// The same rule over an evaluation's own solvers of the steam and hot-steam
// equations' volumes (SteamEquationVapourVolume, HotSteamEquationVolume), so
// that an evaluation that remembers the knots' volumes of the call asks for
// them once.
template <class Volumes>
bool VapourVolumeFoundBy(Volumes& volumes, double p, double t, double v)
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
                               ? SteamEquationVapourVolumeFound(volumes.SteamEquationVapourVolume(p, tk))
                               : HotSteamEquationVolumeFound(volumes.HotSteamEquationVolume(p, tk));
        if (!found)
            return false;
    }
    return true;
}
