#pragma once
// The terms of the liquid-water equation, written once: the auxiliary functions
// Y, R, Z, the reduced Gibbs function ζ(θ, β) with its five derivatives, and
// the volume, entropy and enthalpy formed from them. Each is a template over a
// powers policy P that gives θ, β and every power the terms take, in its number
// type P::Number (double, or Magnitude for an estimate with an error bound).
// The plain kernels, the kernel family and the estimate are instances of these
// expressions, so two instances whose powers agree give the same bits.
//
// The policy P gives:
//   Theta(), Beta()                    θ, β
//   ThetaPow<n>()                      θ^n          n = −8…−6, 2, 9…11, 16…22, 36
//   BetaPow<n>()                       β^n          n = 2…4
//   A6ThetaPow<n>()                    (a6 − θ)^n   n = 8…10
//   A10BetaPow<n>()                    (a10 + β)^n  n = −5…−3
//   SeriesPow(k)                       θ^k of the series Σ Aν·θ^(ν−1), k = 0…9
//   LogTheta()                         ln θ
//   Sqrt(x)                            the square root of R
//   YSquare(Y)                         Y²
//   ZPow12(Z), ZPowM5(Z), ZPowM22(Z)   Z^(12/17), Z^(−5/17), Z^(−22/17)
//   D16Square(d), D16Cube(d)           powers of d = a7 + θ^19
//   DSquare(d), DCube(d)               powers of d = a8 + θ^11
#include "equations/LiquidEquationConstants.h"
#include "equations/ReducingConstants.h"

namespace LiquidWaterEquation {

// The powers asked of the policy, by name.
template <int n, class P>
[[gnu::always_inline]] inline auto ThetaTo(P& p)
{
    return p.template ThetaPow<n>();
}
template <int n, class P>
[[gnu::always_inline]] inline auto BetaTo(P& p)
{
    return p.template BetaPow<n>();
}
template <int n, class P>
[[gnu::always_inline]] inline auto A6MinusThetaTo(P& p)
{
    return p.template A6ThetaPow<n>();
}
template <int n, class P>
[[gnu::always_inline]] inline auto A10PlusBetaTo(P& p)
{
    return p.template A10BetaPow<n>();
}

// The bases of the powers (a6 − θ)^n and (a10 + β)^n.
template <class T>
[[gnu::always_inline]] inline T A6MinusTheta(T theta)
{
    return a6 - theta;
}
template <class T>
[[gnu::always_inline]] inline T A10PlusBeta(T beta)
{
    return a10 + beta;
}

// Y(θ), R(θ, β), Z = Y + R and the derivatives of Y and Z.
template <class T>
struct GibbsAuxiliary {
    T Y;
    T YT;   // dY/dθ
    T YTT;  // d²Y/dθ²
    T R;
    T Z;
    T ZT;  // ∂Z/∂θ
    T ZP;  // ∂Z/∂β
};

// Y and its derivatives, which depend on θ alone; R and Z are left for
// CompleteAuxiliary.
template <class P>
[[gnu::always_inline]] inline GibbsAuxiliary<typename P::Number> TemperatureAuxiliary(P& p)
{
    const typename P::Number theta = p.Theta();
    GibbsAuxiliary<typename P::Number> x{};
    x.Y = 1.0 - a1 * ThetaTo<2>(p) - a2 * ThetaTo<-6>(p);
    x.YT = -2.0 * a1 * theta + 6.0 * a2 * ThetaTo<-7>(p);
    x.YTT = -2.0 * a1 - 42.0 * a2 * ThetaTo<-8>(p);
    return x;
}

// R, Z and the derivatives of Z at the policy's β, from Y.
template <class P, class T>
[[gnu::always_inline]] inline void CompleteAuxiliary(P& p, GibbsAuxiliary<T>& x)
{
    const T theta = p.Theta();
    const T beta = p.Beta();
    x.R = p.Sqrt(a3 * p.YSquare(x.Y) - 2.0 * a4 * theta + 2.0 * a5 * beta);
    x.Z = x.Y + x.R;
    x.ZT = x.YT + (a3 * x.Y * x.YT - a4) / x.R;
    x.ZP = a5 / x.R;
}

template <class P>
[[gnu::always_inline]] inline GibbsAuxiliary<typename P::Number> MakeAuxiliary(P& p)
{
    GibbsAuxiliary<typename P::Number> x = TemperatureAuxiliary(p);
    CompleteAuxiliary(p, x);
    return x;
}

// The bracket ((a3 − 1)·Y − (5/12)·Z)·Yθ − a4 of the Z term of ∂ζ/∂θ.
template <class T>
[[gnu::always_inline]] inline T ZTermBracketT(const GibbsAuxiliary<T>& x)
{
    return ((a3 - 1.0) * x.Y - kFiveTwelfths * x.Z) * x.YT - a4;
}

// ζ
template <class P, class T>
[[gnu::always_inline]] inline T Zeta(P& p, const GibbsAuxiliary<T>& x)
{
    const T theta = p.Theta();
    const T beta = p.Beta();
    T series{};
    for (int nu = 1; nu <= kThetaSeriesTerms; ++nu)
        series = series + kThetaSeries[nu - 1] * p.SeriesPow(nu - 1);
    const T D = a8 + ThetaTo<11>(p);
    return A0 * theta * (1.0 - p.LogTheta()) + series +
           A11 * p.ZPow12(x.Z) * (kSeventeenTwentyNinths * x.Z - kSeventeenTwelfths * x.Y) +
           beta *
               (A12 + A13 * theta + A14 * ThetaTo<2>(p) + A15 * A6MinusThetaTo<10>(p) + A16 / (a7 + ThetaTo<19>(p))) -
           (A17 * beta + A18 * BetaTo<2>(p) + A19 * BetaTo<3>(p)) / D -
           A20 * ThetaTo<18>(p) * (a9 + ThetaTo<2>(p)) * (A10PlusBetaTo<-3>(p) + a11 * beta) +
           A21 * (a12 - theta) * BetaTo<3>(p) + A22 * BetaTo<4>(p) / ThetaTo<20>(p) -
           ThetaTo<19>(p) * (k1 + k2 * BetaTo<3>(p));
}

// ∂ζ/∂θ
template <class P, class T>
[[gnu::always_inline]] inline T ZetaT(P& p, const GibbsAuxiliary<T>& x)
{
    const T theta = p.Theta();
    const T beta = p.Beta();
    T series{};
    for (int nu = 2; nu <= kThetaSeriesTerms; ++nu)
        series = series + (nu - 1.0) * kThetaSeries[nu - 1] * p.SeriesPow(nu - 2);
    const T D16 = a7 + ThetaTo<19>(p);
    const T D = a8 + ThetaTo<11>(p);
    return -A0 * p.LogTheta() + series + A11 * p.ZPowM5(x.Z) * ZTermBracketT(x) +
           beta * (A13 + 2.0 * A14 * theta - 10.0 * A15 * A6MinusThetaTo<9>(p) -
                   19.0 * A16 * ThetaTo<18>(p) / p.D16Square(D16)) +
           11.0 * ThetaTo<10>(p) * (A17 * beta + A18 * BetaTo<2>(p) + A19 * BetaTo<3>(p)) / p.DSquare(D) -
           A20 * (18.0 * ThetaTo<17>(p) * (a9 + ThetaTo<2>(p)) + 2.0 * ThetaTo<19>(p)) *
               (A10PlusBetaTo<-3>(p) + a11 * beta) -
           A21 * BetaTo<3>(p) - 20.0 * A22 * BetaTo<4>(p) / ThetaTo<21>(p) -
           19.0 * ThetaTo<18>(p) * (k1 + k2 * BetaTo<3>(p));
}

// ∂ζ/∂β = v/vc
template <class P, class T>
[[gnu::always_inline]] inline T ZetaP(P& p, const GibbsAuxiliary<T>& x)
{
    const T theta = p.Theta();
    const T beta = p.Beta();
    const T D = a8 + ThetaTo<11>(p);
    return A11 * a5 * p.ZPowM5(x.Z) + A12 + A13 * theta + A14 * ThetaTo<2>(p) + A15 * A6MinusThetaTo<10>(p) +
           A16 / (a7 + ThetaTo<19>(p)) - (A17 + 2.0 * A18 * beta + 3.0 * A19 * BetaTo<2>(p)) / D -
           A20 * ThetaTo<18>(p) * (a9 + ThetaTo<2>(p)) * (a11 - 3.0 * A10PlusBetaTo<-4>(p)) +
           3.0 * A21 * (a12 - theta) * BetaTo<2>(p) + 4.0 * A22 * BetaTo<3>(p) / ThetaTo<20>(p) -
           3.0 * k2 * ThetaTo<19>(p) * BetaTo<2>(p);
}

// ∂²ζ/∂θ²
template <class P, class T>
[[gnu::always_inline]] inline T ZetaTT(P& p, const GibbsAuxiliary<T>& x)
{
    const T theta = p.Theta();
    const T beta = p.Beta();
    T series{};
    for (int nu = 3; nu <= kThetaSeriesTerms; ++nu)
        series = series + (nu - 1.0) * (nu - 2.0) * kThetaSeries[nu - 1] * p.SeriesPow(nu - 3);
    // d/dθ of the Z-term bracket of ∂ζ/∂θ.
    const T bracketT =
        ((a3 - 1.0) * x.YT - kFiveTwelfths * x.ZT) * x.YT + ((a3 - 1.0) * x.Y - kFiveTwelfths * x.Z) * x.YTT;
    const T D16 = a7 + ThetaTo<19>(p);
    const T D = a8 + ThetaTo<11>(p);
    return -A0 / theta + series +
           A11 * (-kFiveSeventeenths * p.ZPowM22(x.Z) * x.ZT * ZTermBracketT(x) + p.ZPowM5(x.Z) * bracketT) +
           beta * (2.0 * A14 + 90.0 * A15 * A6MinusThetaTo<8>(p) - 342.0 * A16 * ThetaTo<17>(p) / p.D16Square(D16) +
                   722.0 * A16 * ThetaTo<36>(p) / p.D16Cube(D16)) +
           (A17 * beta + A18 * BetaTo<2>(p) + A19 * BetaTo<3>(p)) *
               (110.0 * ThetaTo<9>(p) / p.DSquare(D) - 242.0 * ThetaTo<20>(p) / p.DCube(D))
           // d/dθ of 18·θ^17·(a9 + θ²) + 2·θ^19
           - A20 * (306.0 * ThetaTo<16>(p) * (a9 + ThetaTo<2>(p)) + 36.0 * ThetaTo<18>(p) + 38.0 * ThetaTo<18>(p)) *
                 (A10PlusBetaTo<-3>(p) + a11 * beta) +
           420.0 * A22 * BetaTo<4>(p) / ThetaTo<22>(p) - 342.0 * ThetaTo<17>(p) * (k1 + k2 * BetaTo<3>(p));
}

// ∂²ζ/∂β²
template <class P, class T>
[[gnu::always_inline]] inline T ZetaPP(P& p, const GibbsAuxiliary<T>& x)
{
    const T theta = p.Theta();
    const T beta = p.Beta();
    const T D = a8 + ThetaTo<11>(p);
    return -A11 * a5 * kFiveSeventeenths * p.ZPowM22(x.Z) * x.ZP - (2.0 * A18 + 6.0 * A19 * beta) / D -
           A20 * ThetaTo<18>(p) * (a9 + ThetaTo<2>(p)) * 12.0 * A10PlusBetaTo<-5>(p) +
           6.0 * A21 * (a12 - theta) * beta + 12.0 * A22 * BetaTo<2>(p) / ThetaTo<20>(p) -
           6.0 * k2 * ThetaTo<19>(p) * beta;
}

// ∂²ζ/∂θ∂β
template <class P, class T>
[[gnu::always_inline]] inline T ZetaTP(P& p, const GibbsAuxiliary<T>& x)
{
    const T theta = p.Theta();
    const T beta = p.Beta();
    const T D16 = a7 + ThetaTo<19>(p);
    const T D = a8 + ThetaTo<11>(p);
    return -A11 * a5 * kFiveSeventeenths * p.ZPowM22(x.Z) * x.ZT + A13 + 2.0 * A14 * theta -
           10.0 * A15 * A6MinusThetaTo<9>(p) - 19.0 * A16 * ThetaTo<18>(p) / p.D16Square(D16) +
           11.0 * ThetaTo<10>(p) * (A17 + 2.0 * A18 * beta + 3.0 * A19 * BetaTo<2>(p)) / p.DSquare(D) -
           A20 * (18.0 * ThetaTo<17>(p) * (a9 + ThetaTo<2>(p)) + 2.0 * ThetaTo<19>(p)) *
               (a11 - 3.0 * A10PlusBetaTo<-4>(p)) -
           3.0 * A21 * BetaTo<2>(p) - 80.0 * A22 * BetaTo<3>(p) / ThetaTo<21>(p) -
           57.0 * k2 * ThetaTo<18>(p) * BetaTo<2>(p);
}

// The properties from the kernels, in m3/kg, J/(kg·K) and J/kg.

// v = vc·∂ζ/∂β
template <class T>
[[gnu::always_inline]] inline T VolumeOfZetaP(T zetaP)
{
    return kReducingVolume * zetaP;
}

// s = −∂ζ/∂θ·pc·vc/Tc
template <class T>
[[gnu::always_inline]] inline T EntropyOfZetaT(T zetaT)
{
    return -zetaT * kReducingPressure * kReducingVolume / kReducingTemperature;
}

// h = (ζ + θ·s·Tc/(pc·vc))·pc·vc, with s the entropy above.
template <class T>
[[gnu::always_inline]] inline T EnthalpyOfZeta(T zeta, T theta, T s)
{
    return (zeta + theta * s * kReducingTemperature / (kReducingPressure * kReducingVolume)) * kReducingPressure *
           kReducingVolume;
}

}  // namespace LiquidWaterEquation
