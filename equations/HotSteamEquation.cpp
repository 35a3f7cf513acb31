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
    double ThetaInverse(int i) const { return std::pow(theta, -i); }
    double ChiPower(int n) const { return std::pow(chi, n); }
    double ChiInverse(int n) const { return std::pow(chi, -n); }

    double Part(int order) const
    {
        return order == 0   ? HelmholtzTemperaturePart(theta)
               : order == 1 ? HelmholtzTemperaturePartT(theta)
                            : HelmholtzTemperaturePartTT(theta);
    }

    double Virial(int order, int n)
    {
        return order == 0   ? HotSteamTerms::VirialCoefficient<0>(*this, n)
               : order == 1 ? HotSteamTerms::VirialCoefficient<1>(*this, n)
                            : HotSteamTerms::VirialCoefficient<2>(*this, n);
    }

    double Band(int order) const
    {
        return order == 0   ? HotSteamEquationData::Band(theta)
               : order == 1 ? HotSteamEquationData::BandT(theta)
                            : HotSteamEquationData::BandTT(theta);
    }

    double BandArgument() const { return HotSteamEquationData::BandArgument(theta); }

    HotSteamTerms::CorrectionSums<double> Correction(int order)
    {
        return order == 0   ? HotSteamTerms::Correction<0>(*this)
               : order == 1 ? HotSteamTerms::Correction<1>(*this)
                            : HotSteamTerms::Correction<2>(*this);
    }
};

}  // namespace

double HotSteamHelmholtz(double chi, double theta)
{
    PlainTerms terms{chi, theta};
    return HotSteamTerms::Helmholtz(terms);
}

double HotSteamHelmholtzT(double chi, double theta)
{
    PlainTerms terms{chi, theta};
    return HotSteamTerms::HelmholtzT(terms);
}

double HotSteamHelmholtzV(double chi, double theta)
{
    PlainTerms terms{chi, theta};
    return HotSteamTerms::HelmholtzV(terms);
}

double HotSteamHelmholtzTT(double chi, double theta)
{
    PlainTerms terms{chi, theta};
    return HotSteamTerms::HelmholtzTT(terms);
}

double HotSteamHelmholtzVV(double chi, double theta)
{
    PlainTerms terms{chi, theta};
    return HotSteamTerms::HelmholtzVV(terms);
}

double HotSteamHelmholtzVT(double chi, double theta)
{
    PlainTerms terms{chi, theta};
    return HotSteamTerms::HelmholtzVT(terms);
}

double HotSteamEquationEntropy(double /*p*/, double t, double v)
{
    return HelmholtzEntropy(HotSteamHelmholtzT(ReducedVolume(v), ReducedTemperature(t)));
}

double HotSteamEquationEnthalpy(double p, double t, double v)
{
    const double chi = ReducedVolume(v);
    const double theta = ReducedTemperature(t);
    const double s = HotSteamEquationEntropy(p, t, v);
    return HelmholtzEnthalpy(HotSteamHelmholtz(chi, theta), chi, theta, ReducedPressure(p), s);
}
