/*
 * Evaluates a reduced Helmholtz function ψ(χ, θ), its first and second derivatives, and the
 * entropy and enthalpy that follow from them. Each kernel call builds a fresh PlainTerms from χ
 * and θ and hands it to a HotSteamTerms template, which calls back for powers and parts. The two
 * property functions pass the kernels on as template arguments.
 */
#include "equations/HotSteamEquation.h"

#include <cmath>

#include "equations/HelmholtzCommon.h"
#include "equations/HotSteamTerms.h"
#include "equations/ReducingConstants.h"

namespace {

// The plain evaluation of the hot-steam terms: every power by std::pow, every
// part formed where a kernel takes it.
struct PlainTerms {
    using Number = double;
    double chi;
    double theta;

    double Theta() const { return theta; }
    double Chi() const { return chi; }
    double LogChi() const { return std::log(chi); }
    // A zero exponent gives 1, so the i = 0 row of the virial table enters unscaled; θ = 0.5 with
    // i = 2 gives 0.5^(−2) = 4.
    double ThetaInverse(int i) const { return std::pow(theta, -i); }
    double ChiPower(int n) const { return std::pow(chi, n); }
    double ChiInverse(int n) const { return std::pow(chi, -n); }

    double Part(int order) const { return HotSteamTerms::TemperaturePartByOrder(order, theta); }
    // Orders 1 and 2 differentiate θ·Bn rather than Bn, because ψ holds the virial sum multiplied
    // by θ.
    double Virial(int order, int n) { return HotSteamTerms::VirialCoefficientByOrder(order, *this, n); }
    double Band(int order) const { return HotSteamTerms::BandByOrder(order, theta); }
    double BandArgument() const { return HotSteamEquationData::BandArgument(theta); }
    HotSteamTerms::CorrectionSums<double> Correction(int order)
    {
        // Here order counts χ-derivatives, whereas in Part, Virial and Band it counts
        // θ-derivatives.
        return HotSteamTerms::CorrectionByOrder(order, *this);
    }
};

template <double (*kernel)(PlainTerms&)>
double AtPlainTerms(double chi, double theta)
{
    PlainTerms terms{chi, theta};
    return kernel(terms);
}

}  // namespace

double HotSteamHelmholtz(double chi, double theta) { return AtPlainTerms<HotSteamTerms::Helmholtz>(chi, theta); }
double HotSteamHelmholtzT(double chi, double theta) { return AtPlainTerms<HotSteamTerms::HelmholtzT>(chi, theta); }
double HotSteamHelmholtzV(double chi, double theta) { return AtPlainTerms<HotSteamTerms::HelmholtzV>(chi, theta); }
double HotSteamHelmholtzTT(double chi, double theta) { return AtPlainTerms<HotSteamTerms::HelmholtzTT>(chi, theta); }
double HotSteamHelmholtzVV(double chi, double theta) { return AtPlainTerms<HotSteamTerms::HelmholtzVV>(chi, theta); }
double HotSteamHelmholtzVT(double chi, double theta) { return AtPlainTerms<HotSteamTerms::HelmholtzVT>(chi, theta); }

double HotSteamEquationEntropy(double /*p*/, double t, double v)
{
    return HelmholtzEquationEntropy<HotSteamHelmholtzT>(t, v);
}

double HotSteamEquationEnthalpy(double p, double t, double v)
{
    // Enthalpy needs ψ itself besides ∂ψ/∂θ, so two kernels are passed.
    return HelmholtzEquationEnthalpy<HotSteamHelmholtz, HotSteamHelmholtzT>(p, t, v);
}
