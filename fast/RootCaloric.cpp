#include "fast/RootCaloric.h"

#include <cmath>

#include "equations/ReducingConstants.h"

namespace {

// The volume solvers stop when two successive midpoints agree to 1e-9 of the
// volume; their last bracket of that width holds a root of the plain pressure.
constexpr double kBisectionTolerance = 1.001e-9;

}  // namespace

bool CaloricAtRoot(Caloric what, double p, const RootTerms& r, double unit, CaloricEstimate* estimate)
{
    const double beta = p / kReducingPressure;
    if (!(r.slope * r.chi >= 0.1 * beta))
        return false;
    const double pressureError = ErrorOf(r.beta, unit);
    const double volumeError =
        kBisectionTolerance * r.chi + (2.0 * pressureError + std::fabs(r.beta.v - beta)) / (0.5 * r.slope);

    constexpr double kPcVc = kReducingPressure * kReducingVolume;
    const double v = r.chi * kReducingVolume;
    double value = 0.0;
    double error = 0.0;
    double perChi = 0.0;  // d(value)/dχ at this temperature
    if (what == Caloric::Entropy) {
        const Magnitude s = -(kPcVc / kReducingTemperature) * r.psiT;
        value = s.v;
        error = ErrorOf(s, unit);
        perChi = -(kPcVc / kReducingTemperature) * r.psiVT;
    } else {
        // h = pc·vc·(ψ − θ·ψθ) + p·v; u = h − p·v.
        const Magnitude pv = Of(p * v);
        const Magnitude h = kPcVc * (r.psi - Of(r.theta) * r.psiT) + pv;
        const Magnitude chosen = what == Caloric::Enthalpy ? h : h - pv;
        value = chosen.v;
        error = ErrorOf(chosen, unit);
        perChi = kPcVc * (-r.beta.v - r.theta * r.psiVT) + (what == Caloric::Enthalpy ? p * kReducingVolume : 0.0);
    }
    if (!std::isfinite(value) || !std::isfinite(error) || !std::isfinite(perChi))
        return false;
    estimate->value = value;
    estimate->error = error + 2.0 * std::fabs(perChi) * volumeError;
    return true;
}
