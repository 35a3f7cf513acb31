#include "equations/LiquidEquation.h"

#include <array>
#include <cmath>

#include "equations/LiquidEquationConstants.h"
#include "equations/ReducingConstants.h"

using namespace LiquidWaterEquation;

namespace {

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
