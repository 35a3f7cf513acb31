#pragma once
// Coefficients of the hot-steam equation (C) and its band factor around
// 550 °C; the terms built on them are in HotSteamTerms.h.
#include <array>
#include <cmath>

#include "equations/HelmholtzCommon.h"

namespace HotSteamEquationData {

constexpr double kI = kReducedGasConstant;

// Virial coefficients b(i, n): row i is the power of 1/θ, column n the power of 1/χ.
constexpr int kVirialTemperatureTerms = 7;  // i = 0…6
constexpr int kVirialVolumeTerms = 5;       // n = 1…5
// clang-format off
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
// clang-format on

// Coefficients of the band correction, n = 1…7 (power of 1/χ).
struct CorrectionRow {
    double cPrime;  // c′(n)
    double d;       // d(n)
};
constexpr int kCorrectionVolumeTerms = 7;
// clang-format off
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
// clang-format on

// The band around 550 °C: w = 6.473·θ − 8.2315, E = exp(−w²).
constexpr double kBandSlope = 6.473;
constexpr double kBandOffset = 8.2315;
constexpr double kBandWeight = 0.001732515;  // weight of the d-term

inline double BandArgument(double theta) { return kBandSlope * theta - kBandOffset; }

inline double Band(double theta) { return std::exp(-std::pow(BandArgument(theta), 2.0)); }

// E′ = −2·6.473·w·E
inline double BandT(double theta) { return -2.0 * kBandSlope * BandArgument(theta) * Band(theta); }

// E″ = −2·6.473·(6.473·E + w·E′)
inline double BandTT(double theta)
{
    return -2.0 * kBandSlope * (kBandSlope * Band(theta) + BandArgument(theta) * BandT(theta));
}

}  // namespace HotSteamEquationData
