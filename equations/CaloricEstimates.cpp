/*
 * Computes entropy, enthalpy or internal energy from the liquid or the steam equation, together
 * with a bound on how far a second evaluation of the same formula may lie from the value. Inputs
 * enter as exact Bounded numbers, and the bound grows with each operation up to the final scaling.
 * Both functions take the property as an integer: 0 is entropy, 1 enthalpy, and other values give
 * internal energy. Enthalpy is built on the θ-derivative that entropy needs, and internal energy
 * on enthalpy, so each function returns as soon as the requested property is ready.
 */
#include "equations/CaloricEstimates.h"

#include "equations/BoundedArithmetic.h"
#include "equations/HelmholtzCommon.h"
#include "equations/HelmholtzSeries.h"
#include "equations/KernelFamilies.h"
#include "equations/LiquidEquationConstants.h"
#include "equations/ReducingConstants.h"
#include "equations/SteamEquationData.h"

using namespace LiquidWaterEquation;

namespace {

using B = Bounded;

B C(double c) { return Exact(c); }

}  // namespace

// The formulas of LiquidGibbs, LiquidGibbsT and LiquidGibbsP, each power by
// repeated multiplication or through exp and ln.
CaloricEstimate LiquidEquationEstimate(int which, double p, double t)
{
    const B theta = Exact(ReducedTemperature(t));
    const B beta = Exact(ReducedPressure(p));

    // Each product adds one unit relative to its value, so th[k] carries a bound of k·θ^k: θ
    // itself has 1 unit after the multiplication by th[0], θ^2 has 2 and θ^22 has 22.
    B th[23];  // θ^k
    th[0] = C(1.0);
    for (int k = 1; k <= 22; ++k)
        th[k] = th[k - 1] * theta;
    const B thm6 = C(1.0) / th[6];
    const B thm7 = thm6 / theta;
    const B beta2 = beta * beta;
    const B beta3 = beta2 * beta;
    const B beta4 = beta3 * beta;
    const B a6t = C(a6) - theta;
    const B a6t2 = a6t * a6t;
    const B a6t4 = a6t2 * a6t2;
    const B a6t8 = a6t4 * a6t4;
    const B a6t9 = a6t8 * a6t;
    const B a6t10 = a6t9 * a6t;
    const B a10b = C(a10) + beta;
    const B a10bm3 = C(1.0) / (a10b * a10b * a10b);
    const B a10bm4 = a10bm3 / a10b;

    // The auxiliary functions.
    const B Y = C(1.0) - a1 * th[2] - a2 * thm6;
    const B YT = -2.0 * a1 * theta + 6.0 * a2 * thm7;
    const B R = Sqrt(a3 * (Y * Y) - 2.0 * a4 * theta + 2.0 * a5 * beta);
    const B Z = Y + R;
    // One Power call serves both exponents, since 12/17 − 1 = −5/17. Z must be positive, because
    // Power takes its logarithm.
    const B z12 = Power(Z, kTwelveSeventeenths);
    const B z5 = z12 / Z;  // Z^(−5/17)
    const B logTheta = Log(theta);

    const B d16 = C(a7) + th[19];
    const B d = C(a8) + th[11];
    const B betaSeries = A17 * beta + A18 * beta2 + A19 * beta3;
    const B tail = a10bm3 + a11 * beta;
    const B last = C(k1) + k2 * beta3;

    // ∂ζ/∂θ, which all three properties need. The sum starts at ν = 2 because the constant term ν
    // = 1 drops out; ν = 3, for example, gives 2·kThetaSeries[2]·θ.
    const auto gibbsT = [&] {
        B series = C(0.0);
        for (int nu = 2; nu <= kThetaSeriesTerms; ++nu)
            series = series + ((nu - 1.0) * kThetaSeries[nu - 1]) * th[nu - 2];
        // Differentiating Z^(12/17)·(17/29·Z − 17/12·Y) by θ leaves the common factor Z^(−5/17),
        // and the root R in the denominator cancels. The coefficient of Z is 1 − 17/12 = −5/12.
        const B bracket = ((a3 - 1.0) * Y - kFiveTwelfths * Z) * YT - C(a4);
        return -A0 * logTheta + series + A11 * (z5 * bracket) +
               beta * (C(A13) + 2.0 * A14 * theta - 10.0 * A15 * a6t9 - 19.0 * A16 * th[18] / (d16 * d16)) +
               11.0 * th[10] * betaSeries / (d * d) -
               A20 * (18.0 * th[17] * (C(a9) + th[2]) + 2.0 * th[19]) * tail - A21 * beta3 -
               20.0 * A22 * beta4 / (th[20] * theta) - 19.0 * th[18] * last;
    };
    const B zT = gibbsT();
    const B entropyFactor = C(kReducingPressure * kReducingVolume / kReducingTemperature);
    const B s = -(zT * entropyFactor);
    if (which == 0)
        return {s.v, DifferenceBound(s)};

    B series = C(0.0);
    for (int nu = 1; nu <= kThetaSeriesTerms; ++nu)
        series = series + kThetaSeries[nu - 1] * th[nu - 1];
    // ζ itself, needed from enthalpy on. Its first term A0·θ·(1 − ln θ) has the derivative −A0·ln
    // θ used in gibbsT, so the two expressions must be changed together.
    const B z = A0 * theta * (C(1.0) - logTheta) + series +
                A11 * (z12 * (kSeventeenTwentyNinths * Z - kSeventeenTwelfths * Y)) +
                beta * (C(A12) + A13 * theta + A14 * th[2] + A15 * a6t10 + A16 / d16) - betaSeries / d -
                A20 * th[18] * (C(a9) + th[2]) * tail + A21 * (C(a12) - theta) * beta3 + A22 * beta4 / th[20] -
                th[19] * last;
    const B scale = C(kReducingPressure * kReducingVolume);
    const B h = (z - theta * zT) * scale;
    if (which == 1)
        return {h.v, DifferenceBound(h)};

    // ∂ζ/∂β, the reduced volume. The root term shrinks to A11·a5·Z^(−5/17) because ∂Z/∂β = a5/R
    // cancels the factor R.
    const B zP = A11 * a5 * z5 + C(A12) + A13 * theta + A14 * th[2] + A15 * a6t10 + A16 / d16 -
                 (C(A17) + 2.0 * A18 * beta + 3.0 * A19 * beta2) / d -
                 A20 * th[18] * (C(a9) + th[2]) * (C(a11) - 3.0 * a10bm4) + 3.0 * A21 * (C(a12) - theta) * beta2 +
                 4.0 * A22 * beta3 / th[20] - 3.0 * k2 * th[19] * beta2;
    // The volume here is the equation's own, vc·∂ζ/∂β, so u = h − p·v needs no volume from the
    // caller.
    const B u = h - Exact(p) * (C(kReducingVolume) * zP);
    return {u.v, DifferenceBound(u)};
}

// The formulas of SteamHelmholtz and SteamHelmholtzT with the temperature
// factors of the terms (the plain kernels' own values), each series by
// Horner's rule.
CaloricEstimate SteamEquationEstimate(int which, double p, double v, HelmholtzTemperatureTerms& terms)
{
    using SteamEquationData::kSteamSeries;
    const double chiValue = ReducedVolume(v);
    const B chi = Exact(chiValue);
    const B theta = Exact(terms.Theta());
    // x enters as exact, as do the temperature factors below, so the bound counts only the
    // operations that follow them.
    const B x = Exact(DensityVariableX(chiValue));
    const CommonFactors& f = terms.Factors();
    const CommonFactors& fT = terms.FactorsT();
    B psi = Exact(terms.Part());
    B psiT = Exact(terms.PartT());
    for (std::size_t i = 0; i < SteamEquationData::kSteamSeriesCount; ++i) {
        // length[i] is the degree of series i, so Horner starts at its last coefficient. Degree 2
        // gives (c2·x + c1)·x + c0; degree 0 skips the loop and leaves the constant.
        B s = C(kSteamSeries.c[kSteamSeries.length[i]][i]);
        for (int j = kSteamSeries.length[i] - 1; j >= 0; --j)
            s = s * x + C(kSteamSeries.c[j][i]);
        const double factor = i < kCommonFactorCount ? f[i] : terms.SteamFactor6();
        const double factorT = i < kCommonFactorCount ? fT[i] : terms.SteamFactor6T();
        // The x-series does not depend on θ, so one sum serves both ψ and ∂ψ/∂θ with different
        // factors.
        psi = psi + s * Exact(factor);
        psiT = psiT + s * Exact(factorT);
    }
    // L(χ) = ln χ − Σ cn·χ^(−n)
    const B inverse = C(1.0) / chi;
    B correction = C(0.0);
    B power = C(1.0);
    for (double c : kVolumeLogCorrection) {
        // The power is raised before use, so the first coefficient goes with χ^(−1), not with χ^0.
        power = power * inverse;
        correction = correction + c * power;
    }
    const B volumeLog = Log(chi) - correction;
    psi = psi - (kReducedGasConstant * theta) * volumeLog;
    psiT = psiT - kReducedGasConstant * volumeLog;
    const B scale = C(kReducingPressure * kReducingVolume);
    if (which == 0) {
        const B s = -(psiT * C(kReducingPressure * kReducingVolume / kReducingTemperature));
        return {s.v, DifferenceBound(s)};
    }
    // h = pc·vc·(ψ − θ·ψθ) + p·v; u = h − p·v.
    const B pv = Exact(p) * Exact(v);
    const B h = (psi - theta * psiT) * scale + pv;
    if (which == 1)
        return {h.v, DifferenceBound(h)};
    // Subtracting pv again, instead of leaving it out of h, keeps the roundings of both steps in
    // the bound.
    const B u = h - pv;
    return {u.v, DifferenceBound(u)};
}
