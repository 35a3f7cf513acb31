#include "equations/HotSteamEquation.h"

#include <array>
#include <cmath>

#include "equations/HelmholtzCommon.h"
#include "equations/ReducingConstants.h"

namespace {

constexpr double kI = kReducedGasConstant;

// Virial coefficients b(i, n): row i is the power of 1/θ, column n the power of 1/χ.
constexpr int kVirialTemperatureTerms = 7;  // i = 0…6
constexpr int kVirialVolumeTerms = 5;       // n = 1…5
constexpr std::array<std::array<double, kVirialVolumeTerms>, kVirialTemperatureTerms> kVirial = {{
    //  n = 1          n = 2         n = 3          n = 4         n = 5
    {{-0.98613754,   -3.50186965,  5.39244859,    1.3547137,    -1.3386967}},   // i = 0
    {{7.11480757,    24.259049,    -39.386948,    -0.73946733,  6.3189108}},    // i = 1
    {{-16.991457,    -61.778352,   107.380414,    -17.405995,   -9.5033438}},   // i = 2
    {{16.482607,     69.754276,    -128.497035,   38.84376,     3.9194043}},    // i = 3
    {{-9.3798707,    -28.669649,   56.765034,     -23.435256,   0.93855805}},   // i = 4
    {{2.84375142,    0,            0,             0,            0}},            // i = 5
    {{-0.511505362,  0,            0,             0,            0}},            // i = 6
}};

// Coefficients of the band correction, n = 1…7 (power of 1/χ).
struct CorrectionRow {
    double cPrime;  // c′(n)
    double d;       // d(n)
};
constexpr int kCorrectionVolumeTerms = 7;
constexpr std::array<CorrectionRow, kCorrectionVolumeTerms> kCorrection = {{
    //  c′(n)           d(n)
    {0.00525332123,   13.1894562},   // n = 1
    {-0.025698874,    -131.075538},  // n = 2
    {-0.0703929203,   432.155156},   // n = 3
    {0.434243663,     -720.563169},  // n = 4
    {-0.67033791,     670.289741},   // n = 5
    {0.423388412,     -329.365658},  // n = 6
    {-0.0962131792,   65.977829},    // n = 7
}};

// The band around 550 °C: w = 6.473·θ − 8.2315, E = exp(−w²).
constexpr double kBandSlope = 6.473;
constexpr double kBandOffset = 8.2315;
constexpr double kBandWeight = 0.001732515;  // weight of the d-term

double BandArgument(double theta) { return kBandSlope * theta - kBandOffset; }

double Band(double theta) { return std::exp(-std::pow(BandArgument(theta), 2.0)); }

// E′ = −2·6.473·w·E
double BandT(double theta) { return -2.0 * kBandSlope * BandArgument(theta) * Band(theta); }

// E″ = −2·6.473·(6.473·E + w·E′)
double BandTT(double theta)
{
    return -2.0 * kBandSlope * (kBandSlope * Band(theta) + BandArgument(theta) * BandT(theta));
}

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

// The two volume sums of the correction and their χ-derivatives:
// c = Σ c′(n)/(n·χ^n), d = Σ d(n)·χ^(−n).
struct CorrectionSums {
    double c;
    double d;
};

CorrectionSums Correction(double chi)
{
    CorrectionSums s{0.0, 0.0};
    for (int n = 1; n <= kCorrectionVolumeTerms; ++n) {
        s.c += kCorrection[n - 1].cPrime / (n * std::pow(chi, n));
        s.d += kCorrection[n - 1].d * std::pow(chi, -n);
    }
    return s;
}

CorrectionSums CorrectionV(double chi)
{
    double c = 0.0;
    double d = 0.0;
    for (int n = 1; n <= kCorrectionVolumeTerms; ++n) {
        c += kCorrection[n - 1].cPrime * std::pow(chi, -n - 1);
        d += n * kCorrection[n - 1].d * std::pow(chi, -n - 1);
    }
    return {-c, -d};
}

CorrectionSums CorrectionVV(double chi)
{
    CorrectionSums s{0.0, 0.0};
    for (int n = 1; n <= kCorrectionVolumeTerms; ++n) {
        s.c += (n + 1) * kCorrection[n - 1].cPrime * std::pow(chi, -n - 2);
        s.d += n * (n + 1) * kCorrection[n - 1].d * std::pow(chi, -n - 2);
    }
    return s;
}

// The bracket multiplied by E: I·θ·c − 0.001732515·w·d, and its θ-derivative.
double BandTerm(CorrectionSums s, double theta)
{
    return kI * theta * s.c - kBandWeight * BandArgument(theta) * s.d;
}

double BandTermT(CorrectionSums s) { return kI * s.c - kBandWeight * kBandSlope * s.d; }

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
