#include "fast/CaloricEstimates.h"

#include <cmath>

#include "equations/HelmholtzCommon.h"
#include "equations/HelmholtzSeries.h"
#include "fast/KernelFamilies.h"
#include "equations/LiquidEquationConstants.h"
#include "fast/MagnitudeArithmetic.h"
#include "equations/ReducingConstants.h"
#include "equations/SteamEquationData.h"
#include "fast/SteamEstimateTerms.h"

using namespace LiquidWaterEquation;

// The formulas of LiquidGibbs, LiquidGibbsT and LiquidGibbsP, each power by
// repeated multiplication or through exp and ln.
CaloricEstimate LiquidEquationEstimate(Caloric what, double p, double t)
{
    using M = Magnitude;
    const double thetaValue = ReducedTemperature(t);
    const M theta = Of(thetaValue);
    const M beta = Of(ReducedPressure(p));

    M th[23];  // θ^k
    th[0] = Of(1.0);
    for (int k = 1; k <= 22; ++k)
        th[k] = th[k - 1] * theta;
    const M thm6 = Of(1.0) / th[6];
    const M thm7 = thm6 / theta;
    const M beta2 = beta * beta;
    const M beta3 = beta2 * beta;
    const M beta4 = beta3 * beta;
    const M a6t = Of(a6) - theta;  // its powers: magnitudes (a6 + θ)^n
    const M a6t2 = a6t * a6t;
    const M a6t4 = a6t2 * a6t2;
    const M a6t8 = a6t4 * a6t4;
    const M a6t9 = a6t8 * a6t;
    const M a6t10 = a6t9 * a6t;
    const M a10b = Of(a10) + beta;
    const M a10bm3 = Of(1.0) / (a10b * a10b * a10b);
    const M a10bm4 = a10bm3 / a10b;

    // The auxiliary functions; Y, R and Z stay positive, so their powers carry
    // the magnitudes of Y, R and Z.
    const M Y = Of(1.0) - a1 * th[2] - a2 * thm6;
    const M YT = -2.0 * a1 * theta + 6.0 * a2 * thm7;
    const M A = a3 * (Y * Y) - 2.0 * a4 * theta + 2.0 * a5 * beta;
    const double rValue = std::sqrt(A.v);
    const M R{rValue, rValue * A.m / A.v};
    const M Z = Y + R;
    const double zRatio = Z.m / Z.v;
    const double z12Value = std::exp(kTwelveSeventeenths * std::log(Z.v));
    const M z12{z12Value, z12Value * zRatio};
    const M z5{z12Value / Z.v, z12Value / Z.v * zRatio};  // Z^(−5/17)
    const double logValue = std::log(thetaValue);
    const M logTheta{logValue, std::fabs(logValue) + 1.0};

    const M d16 = Of(a7) + th[19];
    const M d = Of(a8) + th[11];
    const M betaSeries = A17 * beta + A18 * beta2 + A19 * beta3;
    const M tail = a10bm3 + a11 * beta;
    const M last = Of(k1) + k2 * beta3;

    M series = Of(0.0);
    for (int nu = 2; nu <= kThetaSeriesTerms; ++nu)
        series = series + ((nu - 1.0) * kThetaSeries[nu - 1]) * th[nu - 2];
    const M bracket = ((a3 - 1.0) * Y - kFiveTwelfths * Z) * YT - Of(a4);
    const M zT = -A0 * logTheta + series + A11 * (z5 * bracket) +
                 beta * (Of(A13) + 2.0 * A14 * theta - 10.0 * A15 * a6t9 - 19.0 * A16 * th[18] / (d16 * d16)) +
                 11.0 * th[10] * betaSeries / (d * d) - A20 * (18.0 * th[17] * (Of(a9) + th[2]) + 2.0 * th[19]) * tail -
                 A21 * beta3 - 20.0 * A22 * beta4 / (th[20] * theta) - 19.0 * th[18] * last;
    if (what == Caloric::Entropy) {
        const M s = -(kReducingPressure * kReducingVolume / kReducingTemperature) * zT;
        return {s.v, ErrorOf(s)};
    }

    M sum = Of(0.0);
    for (int nu = 1; nu <= kThetaSeriesTerms; ++nu)
        sum = sum + kThetaSeries[nu - 1] * th[nu - 1];
    const M z = A0 * theta * (Of(1.0) - logTheta) + sum +
                A11 * (z12 * (kSeventeenTwentyNinths * Z - kSeventeenTwelfths * Y)) +
                beta * (Of(A12) + A13 * theta + A14 * th[2] + A15 * a6t10 + A16 / d16) - betaSeries / d -
                A20 * th[18] * (Of(a9) + th[2]) * tail + A21 * (Of(a12) - theta) * beta3 + A22 * beta4 / th[20] -
                th[19] * last;
    const M h = (kReducingPressure * kReducingVolume) * (z - theta * zT);
    if (what == Caloric::Enthalpy)
        return {h.v, ErrorOf(h)};

    const M zP = A11 * a5 * z5 + Of(A12) + A13 * theta + A14 * th[2] + A15 * a6t10 + A16 / d16 -
                 (Of(A17) + 2.0 * A18 * beta + 3.0 * A19 * beta2) / d -
                 A20 * th[18] * (Of(a9) + th[2]) * (Of(a11) - 3.0 * a10bm4) + 3.0 * A21 * (Of(a12) - theta) * beta2 +
                 4.0 * A22 * beta3 / th[20] - 3.0 * k2 * th[19] * beta2;
    const M u = h - Of(p) * (kReducingVolume * zP);
    return {u.v, ErrorOf(u)};
}

// The kernels SteamHelmholtz and SteamHelmholtzT with the temperature
// factors of the terms (the plain kernels' own values), in Magnitude
// arithmetic, the powers by repeated multiplication.
CaloricEstimate SteamEquationEstimate(Caloric what, double p, double v, HelmholtzTemperatureTerms& terms)
{
    using M = Magnitude;
    const double chi = ReducedVolume(v);
    const double theta = terms.Theta();
    SteamEstimateTerms<M> t(Of(DensityVariableX(chi)), Of(chi), theta, WithMagnitudes(SteamFactorValuesOf(terms)));
    const M psi = SteamEquationData::SteamHelmholtzOf(t);
    const M psiT = SteamEquationData::SteamHelmholtzTOf(t);
    if (what == Caloric::Entropy) {
        const M s = -(kReducingPressure * kReducingVolume / kReducingTemperature) * psiT;
        return {s.v, ErrorOf(s)};
    }
    // h = pc·vc·(ψ − θ·ψθ) + p·v; u = h − p·v.
    const M pv = Of(p * v);
    const M h = (kReducingPressure * kReducingVolume) * (psi - theta * psiT) + pv;
    if (what == Caloric::Enthalpy)
        return {h.v, ErrorOf(h)};
    const M u = h - pv;
    return {u.v, ErrorOf(u)};
}
