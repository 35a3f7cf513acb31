#include "equations/HotSteamEquation.h"

#include <array>
#include <cmath>

#include "equations/HelmholtzCommon.h"
#include "equations/HotSteamEquationData.h"
#include "equations/ReducingConstants.h"

using namespace HotSteamEquationData;

namespace {

// Bn(θ) = Σi b(i,n)·θ^(−i), and d(θ·Bn)/dθ, d²(θ·Bn)/dθ²; n = 1…5.
double VirialCoefficient(int n, double theta)
{
    double sum = 0.0;
    for (int i = 0; i < kVirialTemperatureTerms; ++i) {
        sum += kVirial[i][n - 1] * std::pow(theta, -i);
    }
    return sum;
}

double VirialCoefficientT(int n, double theta)
{
    double sum = 0.0;
    for (int i = 0; i < kVirialTemperatureTerms; ++i) {
        sum += (1 - i) * kVirial[i][n - 1] * std::pow(theta, -i);
    }
    return sum;
}

double VirialCoefficientTT(int n, double theta)
{
    double sum = 0.0;
    for (int i = 0; i < kVirialTemperatureTerms; ++i) {
        sum += i * (i - 1) * kVirial[i][n - 1] * std::pow(theta, -i - 1);
    }
    return sum;
}

CorrectionSums Correction(double chi)
{
    CorrectionSums s{0.0, 0.0};
    for (int n = 1; n <= kCorrectionVolumeTerms; ++n) {
        s.c += kCorrection[n - 1].cPrime / (n * std::pow(chi, n));
        s.d += kCorrection[n - 1].d * std::pow(chi, -n);
    }
    return s;
}

}  // namespace

double HotSteamHelmholtz(double chi, double theta)
{
    double virial = 0.0;
    for (int n = 1; n <= kVirialVolumeTerms; ++n) {
        virial += 1.0 / (n * std::pow(chi, n)) * VirialCoefficient(n, theta);
    }
    return HelmholtzTemperaturePart(theta) - kI * theta * std::log(chi) + kI * theta * virial +
           Band(theta) * BandTerm(Correction(chi), theta);
}

double HotSteamHelmholtzT(double chi, double theta)
{
    double virial = 0.0;
    for (int n = 1; n <= kVirialVolumeTerms; ++n) {
        virial += 1.0 / (n * std::pow(chi, n)) * VirialCoefficientT(n, theta);
    }
    const CorrectionSums s = Correction(chi);
    return HelmholtzTemperaturePartT(theta) - kI * std::log(chi) + kI * virial +
           BandT(theta) * BandTerm(s, theta) + Band(theta) * BandTermT(s);
}

double HotSteamHelmholtzV(double chi, double theta)
{
    double virial = 0.0;
    for (int n = 1; n <= kVirialVolumeTerms; ++n) {
        virial += VirialCoefficient(n, theta) * std::pow(chi, -n - 1);
    }
    return -kI * theta / chi - kI * theta * virial + Band(theta) * BandTerm(CorrectionV(chi), theta);
}

double HotSteamHelmholtzTT(double chi, double theta)
{
    double virial = 0.0;
    for (int n = 1; n <= kVirialVolumeTerms; ++n) {
        virial += 1.0 / (n * std::pow(chi, n)) * VirialCoefficientTT(n, theta);
    }
    // The bracket is linear in θ, so its second θ-derivative vanishes.
    const CorrectionSums s = Correction(chi);
    return HelmholtzTemperaturePartTT(theta) + kI * virial + BandTT(theta) * BandTerm(s, theta) +
           2.0 * BandT(theta) * BandTermT(s);
}

double HotSteamHelmholtzVV(double chi, double theta)
{
    double virial = 0.0;
    for (int n = 1; n <= kVirialVolumeTerms; ++n) {
        virial += (n + 1) * VirialCoefficient(n, theta) * std::pow(chi, -n - 2);
    }
    return kI * theta / std::pow(chi, 2.0) + kI * theta * virial +
           Band(theta) * BandTerm(CorrectionVV(chi), theta);
}

double HotSteamHelmholtzVT(double chi, double theta)
{
    double virial = 0.0;
    for (int n = 1; n <= kVirialVolumeTerms; ++n) {
        virial += VirialCoefficientT(n, theta) * std::pow(chi, -n - 1);
    }
    const CorrectionSums s = CorrectionV(chi);
    return -kI / chi - kI * virial + BandT(theta) * BandTerm(s, theta) + Band(theta) * BandTermT(s);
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
