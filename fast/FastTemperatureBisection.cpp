// The temperature bisection of the p,h, p,u and p,s modes, evaluated fast:
// the bisection of PlainPhysics::BisectTemperature, midpoint for midpoint.
// An enclosure of the root (fast/RootEnclosure.h) decides every midpoint
// outside it by its position; the midpoints inside it, and those of a bracket
// with no enclosure, are decided by the side's plain value. The comparisons
// with a target (CompareCaloric) take the plain value, but for the hot-steam
// equation's estimate where it is certain.
#include <cmath>
#include <limits>

#include "fast/FastPhysics.h"
#include "fast/BackwardGuess.h"
#include "fast/RootEnclosure.h"
#include "fast/CaloricEstimates.h"
#include "fast/KernelFamilies.h"
#include "equations/FormulationLimits.h"
#include "equations/SideFunctions.h"
#include "equations/ReducingConstants.h"
#include "fast/VapourEstimates.h"

namespace {

constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

// The strict order of value and target where the estimate decides it.
Ordering CertainOrder(const CaloricEstimate& e, double target)
{
    return e.value + e.error < target   ? Ordering::Less
           : e.value - e.error > target ? Ordering::Greater
                                        : Ordering::Unordered;
}

// One isobar of one side, searched for the temperature at which a caloric
// property reaches the target.
class IsobarSearch {
public:
    IsobarSearch(FastPhysics& physics, PlaneSide side, Caloric what, double p, double target)
        : m_physics(physics), m_side(side), m_what(what), m_p(p), m_target(target)
    {
    }

    double Plain(double t) { return m_physics.CaloricValue(m_side, m_what, m_p, t, m_physics.Volume(m_side, m_p, t)); }

    // For finding the root: on the vapour side the values of VapourValue
    // while approximations is set, else the side's value with its slope
    // along the isobar: on the liquid side from the models' liquid-like
    // roots, but for the plain value at held.
    RootProbe Probe(double t)
    {
        if (m_side == PlaneSide::Vapour && approximations && t != held) {
            const double value = VapourApproximation(t);
            if (std::isfinite(value))
                return RootProbe{value - m_target, kNotANumber};
        }
        // On the liquid side away from held, its roots need not be the
        // solvers' bits.
        m_physics.SetApproximateVolumes(m_side == PlaneSide::Liquid && t != held);
        const double v = m_physics.Volume(m_side, m_p, t);
        const double cp = m_physics.Cp(m_side, m_p, t, v);
        // du/dT along the isobar is cp − p·(∂v/∂T)p.
        const double slope = m_what == Caloric::Enthalpy  ? cp
                             : m_what == Caloric::Entropy ? cp / (t + kCelsiusOffset)
                                                          : cp - m_p * v * m_physics.Expansion(m_side, m_p, t, v);
        const double value = m_physics.CaloricValue(m_side, m_what, m_p, t, v);
        m_physics.SetApproximateVolumes(false);
        return RootProbe{value - m_target, slope};
    }

    // For the ends of the enclosure: the vapour estimates with their bounds
    // where they serve, else the plain value.
    CaloricEstimate Bounded(double t)
    {
        CaloricEstimate e{};
        double volume = Hint(t);
        if (m_side == PlaneSide::Vapour && m_p <= kVapourEstimatePressureLimit && t <= kSteamOnlyLimit) {
            HelmholtzTemperatureTerms terms(ReducedTemperature(t));
            if (SteamVapourEstimate(m_what, m_p, terms, &e, &volume))
                return e;
        } else if (m_side == PlaneSide::Vapour && t >= kHotSteamOnlyLimit && HotSteamEstimate(t, &e, &volume)) {
            return e;
        }
        return CaloricEstimate{Plain(t), 0.0};
    }

    // Where the steam equation's isotherms loop, above 13 MPa near the
    // saturation line, the steam equation's approximation may take another
    // root than the plain solver: the root is then sought on plain values.
    bool approximations = true;
    // A temperature where the call holds the plain value already.
    double held = kNotANumber;

private:
    // The vapour side's value near the plain one, without a bound: the steam
    // equation's approximation, the hot-steam equation's estimate, and between
    // them the spline through their values at the knots. Not a number where
    // they fail.
    double VapourApproximation(double t)
    {
        if (t <= kSteamOnlyLimit || t >= kHotSteamOnlyLimit)
            return VapourValue(t);
        if (!m_knotsMade) {
            for (int k = 0; k < kVapourKnots; ++k)
                m_knotValues[k] = VapourValue(kVapourKnotTemperatures[k]);
            m_knotsMade = true;
        }
        return CubicSplineValue(kVapourKnots, kVapourKnotTemperatures, m_knotValues, t);
    }

    double VapourValue(double t)
    {
        double volume = Hint(t);
        double value = kNotANumber;
        CaloricEstimate e{};
        if (t <= kSteamOnlyLimit)
            value = SteamVapourApproximation(m_what, m_p, t, &volume);
        else if (HotSteamEstimate(t, &e, &volume))
            value = e.value;
        if (std::isfinite(value)) {
            m_hintVolume = volume;
            m_hintTemperature = t;
        }
        return value;
    }

    // The hot-steam equation's estimate at t, from its own temperature terms.
    bool HotSteamEstimate(double t, CaloricEstimate* e, double* volume)
    {
        HotSteamTemperatureTerms terms(ReducedTemperature(t));
        return HotSteamVapourEstimate(m_what, m_p, terms, e, volume);
    }

    // Each Newton solve of the vapour volume starts from the volume of the
    // last one, scaled to its temperature.
    double Hint(double t) const
    {
        return m_hintVolume > 0.0 ? m_hintVolume * ((t + kCelsiusOffset) / (m_hintTemperature + kCelsiusOffset)) : 0.0;
    }

    FastPhysics& m_physics;
    PlaneSide m_side;
    Caloric m_what;
    double m_p;
    double m_target;
    double m_hintVolume = 0.0;
    double m_hintTemperature = 0.0;
    double m_knotValues[kVapourKnots] = {};
    bool m_knotsMade = false;
};

}  // namespace

double FastPhysics::BisectTemperature(PlaneSide side, Caloric what, double p, double target, double lo, double hi)
{
    IsobarSearch search(*this, side, what, p, target);
    const auto plainAtMost = [&](double t) { return search.Plain(t) <= target; };

    // Just above 371.35 °C, below the boundary isochore's pressure there, the
    // liquid side steps from the dense-fluid equation to the corrected steam
    // equation's liquid root: the plain values decide each midpoint of such
    // a bracket.
    if (side == PlaneSide::Liquid && lo < kNearCriticalStart && kNearCriticalStart < hi &&
        BoundaryPressure(kNearCriticalStart) > p)
        return BisectIsobar(lo, hi, plainAtMost);

    // The search starts from the tables' guess, with its slope for the first
    // secant step; else where the call already holds the plain value (the
    // comparison there put the state on this side), with about the steam's.
    search.held = side == PlaneSide::Liquid ? hi : lo;
    BackwardGuess guess{search.held, what == Caloric::Entropy ? 2000.0 / (lo + kCelsiusOffset) : 2000.0};
    GuessTemperature(side, what, p, target, lo, hi, &guess);
    const double start = guess.t;
    const double firstSlope = guess.slope;
    const auto enclose = [&](RootEnclosure* enclosure) {
        return EncloseRoot([&](double t) { return search.Probe(t); }, [&](double t) { return search.Bounded(t); }, lo,
                           hi, start, target, PlainSpread(what), firstSlope,
                           [&](double t) { return LeastCaloricSlope(side, what, t); }, enclosure);
    };
    RootEnclosure enclosure;
    bool enclosed = enclose(&enclosure);
    if (!enclosed && side == PlaneSide::Vapour) {
        search.approximations = false;
        enclosed = enclose(&enclosure);
    }
    if (!enclosed)
        return BisectIsobar(lo, hi, plainAtMost);
    return BisectIsobar(lo, hi, [&](double t) {
        if (t <= enclosure.low)
            return true;
        if (t >= enclosure.high)
            return false;
        return plainAtMost(t);
    });
}

// Where the hot-steam equation serves, decided from its estimate where
// certain (the mode limits' comparison at 800 °C); else by the plain value,
// which the call keeps: the comparisons at the saturation temperature meet
// the values the state's evaluation takes there again.
Ordering FastPhysics::CompareCaloric(PlaneSide side, Caloric what, double p, double t, double target)
{
    if (side == PlaneSide::Vapour && t >= kHotSteamOnlyLimit) {
        CaloricEstimate e{};
        Ordering order = Ordering::Unordered;
        HotSteamTemperatureTerms* terms = HotSteamTerms(ReducedTemperature(t));
        HotSteamTemperatureTerms local(ReducedTemperature(t));
        if (HotSteamVapourEstimate(what, p, terms ? *terms : local, &e) &&
            (order = CertainOrder(e, target)) != Ordering::Unordered)
            return order;
    }
    return Compare(CaloricValue(side, what, p, t, Volume(side, p, t)), target);
}
