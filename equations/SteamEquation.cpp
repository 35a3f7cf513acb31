// The steam equation (A): ψ = Σ(i = 0…6) Si(x)·Fi(θ) + P(θ) + (0.658496 − 9.42826·θ)·ln θ − I·θ·L(χ).
#include <array>

#include "equations/HelmholtzCommon.h"
#include "equations/HelmholtzSeries.h"
#include "equations/ReducingConstants.h"
#include "equations/SteamEquationData.h"
#include "equations/SteamEquations.h"

using namespace SteamEquationData;

namespace {

struct SteamFactorsAt {
    SteamFactors operator()(int order, double theta) const
    {
        LibraryPowers p{theta};
        return order == 0   ? SteamFactorsOf<0>(theta, p)
               : order == 1 ? SteamFactorsOf<1>(theta, p)
                            : SteamFactorsOf<2>(theta, p);
    }
};

using SteamTerms = PlainHelmholtzTerms<13, kSteamSeriesCount, SteamFactorsAt>;

template <class Kernel>
double AtPoint(Kernel kernel, double chi, double theta)
{
    SteamTerms t(kSteamSeries, chi, theta);
    return kernel(t);
}

}  // namespace

double SteamHelmholtz(double chi, double theta) { return AtPoint(SteamHelmholtzOf<SteamTerms>, chi, theta); }
double SteamHelmholtzT(double chi, double theta) { return AtPoint(SteamHelmholtzTOf<SteamTerms>, chi, theta); }
double SteamHelmholtzV(double chi, double theta) { return AtPoint(SteamHelmholtzVOf<SteamTerms>, chi, theta); }
double SteamHelmholtzTT(double chi, double theta) { return AtPoint(SteamHelmholtzTTOf<SteamTerms>, chi, theta); }
double SteamHelmholtzVV(double chi, double theta) { return AtPoint(SteamHelmholtzVVOf<SteamTerms>, chi, theta); }
double SteamHelmholtzVT(double chi, double theta) { return AtPoint(SteamHelmholtzVTOf<SteamTerms>, chi, theta); }

double SteamEquationEntropy(double /*p*/, double t, double v)
{
    return HelmholtzEquationEntropy<SteamHelmholtzT>(t, v);
}

double SteamEquationEnthalpy(double p, double t, double v)
{
    return HelmholtzEquationEnthalpy<SteamHelmholtz, SteamHelmholtzT>(p, t, v);
}
