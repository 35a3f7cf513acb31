// The temperature bisection of the p,h, p,u and p,s modes, evaluated fast:
// the bisection of PlainPhysics::BisectTemperature, midpoint for midpoint.
// An enclosure of the root (fast/RootEnclosure.h) decides every midpoint
// outside it by its position; the midpoints inside it, and those of a bracket
// with no enclosure, are decided by the side's plain value. The comparisons
// with a target (CompareCaloric) take the plain value, but at the modes'
// limits where the tables of fast/BackwardGuess.h decide them.
#include <cmath>
#include <limits>

#include "fast/FastPhysics.h"
#include "fast/BackwardGuess.h"
#include "fast/RootEnclosure.h"
#include "fast/KernelFamilies.h"
#include "equations/FormulationLimits.h"
#include "equations/ReducingConstants.h"
#include "fast/VapourEstimates.h"

namespace {

constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

// One isobar of one side, searched for the temperature at which a caloric
// property reaches the target.
class IsobarSearch {
public:
    IsobarSearch(FastPhysics& physics, PlaneSide side, Caloric what, double p, double target)
        : m_physics(physics), m_side(side), m_what(what), m_p(p), m_target(target)
    {
    }

    double Plain(double t) { return m_physics.CaloricValue(m_side, m_what, m_p, t, m_physics.Volume(m_side, m_p, t)); }

    // For finding the root: the vapour estimates' values where they serve
    // (their bounds aside), else the side's value with its slope along the
    // isobar, on the liquid side from the models' liquid-like roots.
    RootProbe Probe(double t)
    {
        CaloricEstimate e{};
        if (Estimate(t, &e))
            return RootProbe{e.value - m_target, kNotANumber};
        // On the liquid side its roots need not be the solvers' bits.
        m_physics.SetApproximateVolumes(m_side == PlaneSide::Liquid);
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

    // For the enclosure: the vapour estimate with its bound where it serves,
    // else the plain value.
    CaloricEstimate Bounded(double t)
    {
        CaloricEstimate e{};
        return Estimate(t, &e) ? e : CaloricEstimate{Plain(t), 0.0};
    }

private:
    // The vapour estimates: the steam equation's up to 13 MPa and 550 °C,
    // where its isotherms have no loop; the hot-steam equation's from 600 °C.
    // Each Newton solve of the vapour volume starts from the volume of the
    // last one, scaled to its temperature.
    bool Estimate(double t, CaloricEstimate* e)
    {
        if (m_side != PlaneSide::Vapour)
            return false;
        double volume = m_volumePerKelvin * (t + kCelsiusOffset);  // 0: none
        bool made = false;
        if (m_p <= kVapourEstimatePressureLimit && t <= kSteamOnlyLimit) {
            HelmholtzTemperatureTerms terms(ReducedTemperature(t));
            made = SteamVapourEstimate(m_what, m_p, terms, e, &volume);
        } else if (t >= kHotSteamOnlyLimit) {
            HotSteamTemperatureTerms terms(ReducedTemperature(t));
            made = HotSteamVapourEstimate(m_what, m_p, terms, e, &volume);
        }
        if (made)
            m_volumePerKelvin = volume / (t + kCelsiusOffset);
        return made;
    }

    FastPhysics& m_physics;
    PlaneSide m_side;
    Caloric m_what;
    double m_p;
    double m_target;
    double m_volumePerKelvin = 0.0;  // of the last Newton solve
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
    // secant step; else from the bracket's end on the saturation line or the
    // boundary isochore, with about the steam's.
    BackwardGuess guess{side == PlaneSide::Liquid ? hi : lo,
                        what == Caloric::Entropy ? 2000.0 / (lo + kCelsiusOffset) : 2000.0};
    GuessTemperature(side, what, p, target, lo, hi, &guess);
    RootEnclosure enclosure;
    if (!EncloseRoot([&](double t) { return search.Probe(t); }, [&](double t) { return search.Bounded(t); }, lo, hi,
                     guess.t, target, PlainSpread(what), guess.slope,
                     [&](double t) { return LeastCaloricSlope(side, what, t); }, &enclosure))
        return BisectIsobar(lo, hi, plainAtMost);
    return BisectIsobar(lo, hi, [&](double t) {
        if (t <= enclosure.low)
            return true;
        if (t >= enclosure.high)
            return false;
        return plainAtMost(t);
    });
}

// The modes' limits (the liquid at 0 °C, the vapour at 800 °C) decided from
// the tables where certain; else by the plain value, which the call keeps:
// the comparisons at the saturation temperature meet the values the state's
// evaluation takes there again.
Ordering FastPhysics::CompareCaloric(PlaneSide side, Caloric what, double p, double t, double target)
{
    if (side == PlaneSide::Liquid ? t == kMinimumTemperature : t == kMaximumTemperature) {
        const Ordering order = LimitOrder(side, what, p, target);
        if (order != Ordering::Unordered)
            return order;
    }
    return Compare(CaloricValue(side, what, p, t, Volume(side, p, t)), target);
}
