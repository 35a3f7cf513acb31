#include "equations/LiquidEquation.h"

#include <array>
#include <cmath>

#include "equations/ReducingConstants.h"

namespace {

// IFC-67 sub-region-1 constants A0…A22 and the last term's k1, k2, in the two
// columns of their table.
constexpr double A0 = 6824.687741,   A12 = -0.02616571843;
constexpr double A1 = -542.2063673,  A13 = 0.00152241179;
constexpr double A2 = -20966.66205,  A14 = 0.02284279054;
constexpr double A3 = 39412.86787,   A15 = 242.1647003;
constexpr double A4 = -67332.77739,  A16 = 1.269716088e-10;
constexpr double A5 = 99023.81028,   A17 = 2.074838328e-07;
constexpr double A6 = -109391.1774,  A18 = 2.17402035e-08;
constexpr double A7 = 85908.41667,   A19 = 1.105710498e-09;
constexpr double A8 = -45111.68742,  A20 = 12.93441934;
constexpr double A9 = 14181.38926,   A21 = 1.308119072e-05;
constexpr double A10 = -2017.271113, A22 = 6.047626338e-14;
constexpr double A11 = 7.982692717,  k1 = 0.00275137215;
constexpr double                     k2 = 3.45815825e-05;

// a1…a12, in the two columns of their table.
constexpr double a1 = 0.8438375405,    a7 = 1.15e-06;
constexpr double a2 = 0.0005362162162, a8 = 1.5108e-05;
constexpr double a3 = 1.72,            a9 = 0.14188;
constexpr double a4 = 0.07342278489,   a10 = 7.002753165;
constexpr double a5 = 0.0497585887,    a11 = 0.0002995284926;
constexpr double a6 = 0.65371543,      a12 = 0.204;

// The power series Σ(ν = 1…10) Aν·θ^(ν−1); kThetaSeries[ν − 1] = Aν.
constexpr int kThetaSeriesTerms = 10;
constexpr std::array<double, kThetaSeriesTerms> kThetaSeries = {
    A1, A2, A3, A4, A5, A6, A7, A8, A9, A10,
};

// Fractions of the Z term as double quotients.
constexpr double kTwelveSeventeenths = 0.7058823529411765;       // 12/17
constexpr double kSeventeenTwentyNinths = 0.5862068965517241;    // 17/29
constexpr double kSeventeenTwelfths = 1.4166666666666667;        // 17/12
constexpr double kFiveSeventeenths = 0.29411764705882354;        // 5/17
constexpr double kTwentyTwoSeventeenths = 1.2941176470588236;    // 22/17
constexpr double kFiveTwelfths = 0.4166666666666667;             // 5/12

// The auxiliary functions Y(θ), R(θ, β), Z = Y + R and the derivatives of Y and Z.
struct Auxiliary {
    double Y;
    double YT;   // dY/dθ
    double YTT;  // d²Y/dθ²
    double R;
    double Z;
    double ZT;   // ∂Z/∂θ
    double ZP;   // ∂Z/∂β
};

Auxiliary MakeAuxiliary(double theta, double beta)
{
    Auxiliary x;
    x.Y = 1.0 - a1 * std::pow(theta, 2.0) - a2 * std::pow(theta, -6.0);
    x.YT = -2.0 * a1 * theta + 6.0 * a2 * std::pow(theta, -7.0);
    x.YTT = -2.0 * a1 - 42.0 * a2 * std::pow(theta, -8.0);
    x.R = std::sqrt(a3 * std::pow(x.Y, 2.0) - 2.0 * a4 * theta + 2.0 * a5 * beta);
    x.Z = x.Y + x.R;
    x.ZT = x.YT + (a3 * x.Y * x.YT - a4) / x.R;
    x.ZP = a5 / x.R;
    return x;
}

// The bracket ((a3 − 1)·Y − (5/12)·Z)·Yθ − a4 of the Z term of ∂ζ/∂θ.
double ZTermBracketT(const Auxiliary& x)
{
    return ((a3 - 1.0) * x.Y - kFiveTwelfths * x.Z) * x.YT - a4;
}

}  // namespace

double LiquidGibbs(double theta, double beta)
{
    const Auxiliary x = MakeAuxiliary(theta, beta);
    double series = 0.0;
    for (int nu = 1; nu <= kThetaSeriesTerms; ++nu)
        series += kThetaSeries[nu - 1] * std::pow(theta, nu - 1.0);
    const double D = a8 + std::pow(theta, 11.0);
    return A0 * theta * (1.0 - std::log(theta)) + series
         + A11 * std::pow(x.Z, kTwelveSeventeenths)
               * (kSeventeenTwentyNinths * x.Z - kSeventeenTwelfths * x.Y)
         + beta * (A12 + A13 * theta + A14 * std::pow(theta, 2.0)
                   + A15 * std::pow(a6 - theta, 10.0) + A16 / (a7 + std::pow(theta, 19.0)))
         - (A17 * beta + A18 * std::pow(beta, 2.0) + A19 * std::pow(beta, 3.0)) / D
         - A20 * std::pow(theta, 18.0) * (a9 + std::pow(theta, 2.0))
               * (std::pow(a10 + beta, -3.0) + a11 * beta)
         + A21 * (a12 - theta) * std::pow(beta, 3.0) + A22 * std::pow(beta, 4.0) / std::pow(theta, 20.0)
         - std::pow(theta, 19.0) * (k1 + k2 * std::pow(beta, 3.0));
}

double LiquidGibbsT(double theta, double beta)
{
    const Auxiliary x = MakeAuxiliary(theta, beta);
    double series = 0.0;
    for (int nu = 2; nu <= kThetaSeriesTerms; ++nu)
        series += (nu - 1.0) * kThetaSeries[nu - 1] * std::pow(theta, nu - 2.0);
    const double D16 = a7 + std::pow(theta, 19.0);
    const double D = a8 + std::pow(theta, 11.0);
    return -A0 * std::log(theta) + series
         + A11 * std::pow(x.Z, -kFiveSeventeenths) * ZTermBracketT(x)
         + beta * (A13 + 2.0 * A14 * theta - 10.0 * A15 * std::pow(a6 - theta, 9.0)
                   - 19.0 * A16 * std::pow(theta, 18.0) / std::pow(D16, 2.0))
         + 11.0 * std::pow(theta, 10.0)
               * (A17 * beta + A18 * std::pow(beta, 2.0) + A19 * std::pow(beta, 3.0)) / std::pow(D, 2.0)
         - A20 * (18.0 * std::pow(theta, 17.0) * (a9 + std::pow(theta, 2.0)) + 2.0 * std::pow(theta, 19.0))
               * (std::pow(a10 + beta, -3.0) + a11 * beta)
         - A21 * std::pow(beta, 3.0) - 20.0 * A22 * std::pow(beta, 4.0) / std::pow(theta, 21.0)
         - 19.0 * std::pow(theta, 18.0) * (k1 + k2 * std::pow(beta, 3.0));
}

double LiquidGibbsP(double theta, double beta)
{
    const Auxiliary x = MakeAuxiliary(theta, beta);
    const double D = a8 + std::pow(theta, 11.0);
    return A11 * a5 * std::pow(x.Z, -kFiveSeventeenths)
         + A12 + A13 * theta + A14 * std::pow(theta, 2.0) + A15 * std::pow(a6 - theta, 10.0)
         + A16 / (a7 + std::pow(theta, 19.0))
         - (A17 + 2.0 * A18 * beta + 3.0 * A19 * std::pow(beta, 2.0)) / D
         - A20 * std::pow(theta, 18.0) * (a9 + std::pow(theta, 2.0))
               * (a11 - 3.0 * std::pow(a10 + beta, -4.0))
         + 3.0 * A21 * (a12 - theta) * std::pow(beta, 2.0) + 4.0 * A22 * std::pow(beta, 3.0) / std::pow(theta, 20.0)
         - 3.0 * k2 * std::pow(theta, 19.0) * std::pow(beta, 2.0);
}

double LiquidGibbsTT(double theta, double beta)
{
    const Auxiliary x = MakeAuxiliary(theta, beta);
    double series = 0.0;
    for (int nu = 3; nu <= kThetaSeriesTerms; ++nu)
        series += (nu - 1.0) * (nu - 2.0) * kThetaSeries[nu - 1] * std::pow(theta, nu - 3.0);
    // d/dθ of the Z-term bracket of ∂ζ/∂θ.
    const double bracketT = ((a3 - 1.0) * x.YT - kFiveTwelfths * x.ZT) * x.YT
                          + ((a3 - 1.0) * x.Y - kFiveTwelfths * x.Z) * x.YTT;
    const double D16 = a7 + std::pow(theta, 19.0);
    const double D = a8 + std::pow(theta, 11.0);
    return -A0 / theta + series
         + A11 * (-kFiveSeventeenths * std::pow(x.Z, -kTwentyTwoSeventeenths) * x.ZT * ZTermBracketT(x)
                  + std::pow(x.Z, -kFiveSeventeenths) * bracketT)
         + beta * (2.0 * A14 + 90.0 * A15 * std::pow(a6 - theta, 8.0)
                   - 342.0 * A16 * std::pow(theta, 17.0) / std::pow(D16, 2.0)
                   + 722.0 * A16 * std::pow(theta, 36.0) / std::pow(D16, 3.0))
         + (A17 * beta + A18 * std::pow(beta, 2.0) + A19 * std::pow(beta, 3.0))
               * (110.0 * std::pow(theta, 9.0) / std::pow(D, 2.0)
                  - 242.0 * std::pow(theta, 20.0) / std::pow(D, 3.0))
         // d/dθ of 18·θ^17·(a9 + θ²) + 2·θ^19
         - A20 * (306.0 * std::pow(theta, 16.0) * (a9 + std::pow(theta, 2.0)) + 36.0 * std::pow(theta, 18.0)
                  + 38.0 * std::pow(theta, 18.0))
               * (std::pow(a10 + beta, -3.0) + a11 * beta)
         + 420.0 * A22 * std::pow(beta, 4.0) / std::pow(theta, 22.0)
         - 342.0 * std::pow(theta, 17.0) * (k1 + k2 * std::pow(beta, 3.0));
}

double LiquidGibbsPP(double theta, double beta)
{
    const Auxiliary x = MakeAuxiliary(theta, beta);
    const double D = a8 + std::pow(theta, 11.0);
    return -A11 * a5 * kFiveSeventeenths * std::pow(x.Z, -kTwentyTwoSeventeenths) * x.ZP
         - (2.0 * A18 + 6.0 * A19 * beta) / D
         - A20 * std::pow(theta, 18.0) * (a9 + std::pow(theta, 2.0)) * 12.0 * std::pow(a10 + beta, -5.0)
         + 6.0 * A21 * (a12 - theta) * beta + 12.0 * A22 * std::pow(beta, 2.0) / std::pow(theta, 20.0)
         - 6.0 * k2 * std::pow(theta, 19.0) * beta;
}

double LiquidGibbsTP(double theta, double beta)
{
    const Auxiliary x = MakeAuxiliary(theta, beta);
    const double D16 = a7 + std::pow(theta, 19.0);
    const double D = a8 + std::pow(theta, 11.0);
    return -A11 * a5 * kFiveSeventeenths * std::pow(x.Z, -kTwentyTwoSeventeenths) * x.ZT
         + A13 + 2.0 * A14 * theta - 10.0 * A15 * std::pow(a6 - theta, 9.0)
         - 19.0 * A16 * std::pow(theta, 18.0) / std::pow(D16, 2.0)
         + 11.0 * std::pow(theta, 10.0) * (A17 + 2.0 * A18 * beta + 3.0 * A19 * std::pow(beta, 2.0))
               / std::pow(D, 2.0)
         - A20 * (18.0 * std::pow(theta, 17.0) * (a9 + std::pow(theta, 2.0)) + 2.0 * std::pow(theta, 19.0))
               * (a11 - 3.0 * std::pow(a10 + beta, -4.0))
         - 3.0 * A21 * std::pow(beta, 2.0) - 80.0 * A22 * std::pow(beta, 3.0) / std::pow(theta, 21.0)
         - 57.0 * k2 * std::pow(theta, 18.0) * std::pow(beta, 2.0);
}

double LiquidEquationVolume(double p, double t)
{
    return kReducingVolume * LiquidGibbsP(ReducedTemperature(t), ReducedPressure(p));
}

double LiquidEquationEntropy(double p, double t, double /*v*/)
{
    return -LiquidGibbsT(ReducedTemperature(t), ReducedPressure(p)) * kReducingPressure * kReducingVolume
         / kReducingTemperature;
}

double LiquidEquationEnthalpy(double p, double t, double /*v*/)
{
    const double theta = ReducedTemperature(t);
    const double s = LiquidEquationEntropy(p, t);
    return (LiquidGibbs(theta, ReducedPressure(p))
            + theta * s * kReducingTemperature / (kReducingPressure * kReducingVolume))
         * kReducingPressure * kReducingVolume;
}
