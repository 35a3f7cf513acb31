// The temperature bisection of the p,h, p,u and p,s modes, evaluated fast:
// the bisection of PlainPhysics::BisectTemperature, midpoint for midpoint,
// each comparison of the side's caloric value with the target decided
// without the plain functions where its outcome is certain: by anchors about
// the root (fast/CaloricAnchors.h) on the liquid side up to 340 °C and the
// vapour side up to 550 °C and from 600 °C; by an estimate with an error bound
// (fast/CaloricEstimates.h, VapourEstimates.h; the steam equation's at the
// replayed volume up to 550 °C); else by the side's value itself.
#include <algorithm>
#include <cmath>
#include <limits>

#include "fast/FastPhysics.h"
#include "fast/CaloricAnchors.h"
#include "fast/CaloricEstimates.h"
#include "fast/KernelFamilies.h"
#include "equations/FormulationLimits.h"
#include "equations/ReducingConstants.h"
#include "fast/VapourEstimates.h"

namespace {

// True when the estimate decides value ≤ target, which *atMost then says.
bool Certain(const CaloricEstimate& e, double target, bool* atMost)
{
    *atMost = e.value + e.error <= target;
    return *atMost || e.value - e.error > target;
}

// The strict order of value and target where the estimate decides it.
Ordering CertainOrder(const CaloricEstimate& e, double target)
{
    return e.value + e.error < target   ? Ordering::Less
           : e.value - e.error > target ? Ordering::Greater
                                        : Ordering::Unordered;
}

}  // namespace

double FastPhysics::BisectTemperature(PlaneSide side, Caloric what, double p, double target, double lo, double hi)
{
    // Each Newton solve of the vapour volume started from the volume of the
    // last one, scaled to its temperature.
    double hintVolume = 0.0;
    double hintTemperature = 0.0;
    const auto hint = [&](double t) {
        return hintVolume > 0.0 ? hintVolume * ((t + kCelsiusOffset) / (hintTemperature + kCelsiusOffset)) : 0.0;
    };
    const auto remember = [&](double t, double volume) {
        hintVolume = volume;
        hintTemperature = t;
    };
    const auto vapourEstimate = [&](double t, CaloricEstimate* e) {
        double volume = hint(t);
        if (!(t <= kSteamOnlyLimit))
            return false;
        HelmholtzTemperatureTerms terms(ReducedTemperature(t));
        if (!VapourEstimate(what, p, t, terms, e, &volume))
            return false;
        remember(t, volume);
        return true;
    };
    const auto hotSteamEstimate = [&](double t, CaloricEstimate* e) {
        if (!(t >= kHotSteamOnlyLimit))
            return false;
        double volume = hint(t);
        HotSteamTemperatureTerms terms(ReducedTemperature(t));
        if (!HotSteamVapourEstimate(what, p, terms, e, &volume))
            return false;
        remember(t, volume);
        return true;
    };

    // Values without a bound for finding the root: the steam equation's
    // approximation, the hot-steam equation's estimate.
    const auto steamApproximation = [&](double t) {
        double volume = hint(t);
        const double value = SteamVapourApproximation(what, p, t, &volume);
        if (std::isfinite(value))
            remember(t, volume);
        return value;
    };
    const auto hotSteamApproximation = [&](double t) {
        CaloricEstimate e{};
        return hotSteamEstimate(t, &e) ? e.value : std::numeric_limits<double>::quiet_NaN();
    };

    // The liquid-water equation's stretch of the liquid side needs no volume.
    // The plain value's spread may grow some sixteenfold from 0 °C along a
    // high isobar: its anchors take the larger spread of both ends.
    const double bottom = lo;
    const double liquidTop = std::min(hi, kLiquidOnlyLimit);
    const bool liquid = side == PlaneSide::Liquid;
    const CaloricEstimate liquidEnds[2] = {liquid ? LiquidEquationEstimate(what, p, bottom) : CaloricEstimate{},
                                           liquid ? LiquidEquationEstimate(what, p, liquidTop) : CaloricEstimate{}};
    const auto liquidAt = [&](double t) {
        return t == bottom ? liquidEnds[0] : t == liquidTop ? liquidEnds[1] : LiquidEquationEstimate(what, p, t);
    };
    const auto liquidEstimate = [&](double t, CaloricEstimate* e) {
        *e = liquidAt(t);
        e->spread = std::max({e->spread, liquidEnds[0].spread, liquidEnds[1].spread});
        return true;
    };
    const auto liquidApproximation = [&](double t) { return liquidAt(t).value; };

    // The anchors of each stretch, found when a midpoint first falls there.
    struct Stretch {
        CaloricAnchors anchors;
        bool sought = false;
    };
    Stretch steamStretch, hotSteamStretch, liquidStretch;
    const auto anchored = [&](Stretch& s, auto estimate, auto approximate, double from, double to, double t,
                              bool* atMost) {
        if (!s.sought && from < to)
            s.anchors = FindCaloricAnchors(estimate, approximate, from, to, target);
        s.sought = true;
        return s.anchors.Decides(t, atMost);
    };
    const bool vapour = side == PlaneSide::Vapour;
    const bool steamEstimates = vapour && p <= kVapourEstimatePressureLimit;

    const auto atMostTarget = [&](double t) {
        bool atMost = false;
        CaloricEstimate e{};
        if (steamEstimates && t <= kSteamOnlyLimit &&
            (anchored(steamStretch, vapourEstimate, steamApproximation, bottom, kSteamOnlyLimit, t, &atMost) ||
             (vapourEstimate(t, &e) && Certain(e, target, &atMost))))
            return atMost;
        if (vapour && t >= kHotSteamOnlyLimit &&
            (anchored(hotSteamStretch, hotSteamEstimate, hotSteamApproximation, kHotSteamOnlyLimit, kMaximumTemperature,
                      t, &atMost) ||
             (hotSteamEstimate(t, &e) && Certain(e, target, &atMost))))
            return atMost;
        if (liquid && t <= kLiquidOnlyLimit) {
            if (anchored(liquidStretch, liquidEstimate, liquidApproximation, bottom, liquidTop, t, &atMost) ||
                Certain(LiquidEquationEstimate(what, p, t), target, &atMost))
                return atMost;
        } else if (vapour && t <= kSteamOnlyLimit) {
            if (Certain(MidpointSteamEstimate(what, p, t), target, &atMost))
                return atMost;
        }
        return CaloricValue(side, what, p, t, Volume(side, p, t)) <= target;
    };
    return BisectIsobar(lo, hi, atMostTarget);
}

bool FastPhysics::VapourEstimate(Caloric what, double p, double t, HelmholtzTemperatureTerms& terms, CaloricEstimate* e,
                                 double* volume)
{
    const MemoKey key(static_cast<int>(what), p, t);
    if (const VapourEstimateEntry* entry = m_vapourEstimates.Find(key)) {
        *e = entry->estimate;
        *volume = entry->volume;
        return true;
    }
    if (!SteamVapourEstimate(what, p, terms, e, volume))
        return false;
    m_vapourEstimates.Add(key, VapourEstimateEntry{*e, *volume});
    return true;
}

// Decided from an estimate where certain. On the vapour side the terms of the
// temperature are kept for the call, which mostly evaluates the state there
// later (the saturation temperature of a wet-steam state).
Ordering FastPhysics::CompareCaloric(PlaneSide side, Caloric what, double p, double t, double target)
{
    CaloricEstimate e{};
    Ordering order = Ordering::Unordered;
    if (side == PlaneSide::Vapour && t <= kSteamOnlyLimit && p <= kVapourEstimatePressureLimit) {
        double volume = 0.0;
        HelmholtzTemperatureTerms* terms = TemperatureTerms(ReducedTemperature(t));
        if (terms && VapourEstimate(what, p, t, *terms, &e, &volume) &&
            (order = CertainOrder(e, target)) != Ordering::Unordered)
            return order;
    }
    if (side == PlaneSide::Vapour && t >= kHotSteamOnlyLimit) {
        HotSteamTemperatureTerms* terms = HotSteamTerms(ReducedTemperature(t));
        HotSteamTemperatureTerms local(ReducedTemperature(t));
        if (HotSteamVapourEstimate(what, p, terms ? *terms : local, &e) &&
            (order = CertainOrder(e, target)) != Ordering::Unordered)
            return order;
    }
    if (side == PlaneSide::Liquid && t <= kLiquidOnlyLimit &&
        (order = CertainOrder(LiquidEquationEstimate(what, p, t), target)) != Ordering::Unordered)
        return order;
    return Compare(CaloricValue(side, what, p, t, Volume(side, p, t)), target);
}
