// The liquid-water equation: its six kernels at one (θ, β) with the powers
// they share computed once. The kernel bodies are those of LiquidEquation.cpp,
// each power read from the family instead of computed again.
#include <cmath>

#include "fast/IntegerPower.h"
#include "fast/KernelFamilies.h"
#include "equations/LiquidEquationConstants.h"

using namespace LiquidWaterEquation;

// Powers that the kernels take with constant exponents other than 2 (a square
// is written as the kernels write it).
enum LiquidGibbsFamily::Power : int {
    kTheta9, kTheta10, kTheta11, kTheta16, kTheta17, kTheta18, kTheta19, kTheta20, kTheta21, kTheta22,
    kTheta36, kA6Theta8, kA6Theta9, kA6Theta10, kBeta3, kBeta4, kA10Beta3, kA10Beta4, kA10Beta5,
    kZ12, kZ5, kZ22, kD16Cube, kDCube,
    // Squares, written as the kernels write them, computed once.
    kTheta2, kBeta2, kD16Square, kDSquare, kPowerCount,
};

static_assert(LiquidGibbsFamily::kPowerCount == LiquidGibbsFamily::kPowerSlots);

LiquidGibbsFamily::LiquidGibbsFamily(double theta, double beta) : m_theta(Opaque(theta)), m_beta(Opaque(beta))
{
    theta = m_theta;
    beta = m_beta;
    // As MakeAuxiliary of the kernels.
    Auxiliary& x = m_aux;
    double inverse[3];  // θ^−6, θ^−7, θ^−8
    IntegerPowRun(theta, -6, -8, inverse);
    x.Y = 1.0 - a1 * Pow(kTheta2) - a2 * inverse[0];
    x.YT = -2.0 * a1 * theta + 6.0 * a2 * inverse[1];
    x.YTT = -2.0 * a1 - 42.0 * a2 * inverse[2];
    x.R = std::sqrt(a3 * IntegerPow(x.Y, 2) - 2.0 * a4 * theta + 2.0 * a5 * beta);
    x.Z = x.Y + x.R;
    x.ZT = x.YT + (a3 * x.Y * x.YT - a4) / x.R;
    x.ZP = a5 / x.R;
}

// Whether a power depends on θ alone.
constexpr bool kThetaOnly[LiquidGibbsFamily::kPowerSlots] = {
    true,  true,  true,  true,  true,  true,  true,  true,  true,  true,   // θ^9 … θ^22
    true,  true,  true,  true,  false, false, false, false, false,        // θ^36, (a6 − θ)^n, β^n, (a10 + β)^n
    false, false, false, true,  true,                                     // Z^…, D16³, D³
    true,  false, true,  true,                                            // θ², β², D16², D²
};

LiquidGibbsFamily::LiquidGibbsFamily(const LiquidGibbsFamily& sameTheta, double beta)
    : m_theta(sameTheta.m_theta), m_beta(Opaque(beta))
{
    for (int k = 0; k < kPowerSlots; ++k) {
        if (kThetaOnly[k] && sameTheta.m_computed.Has(k)) {
            m_powers[k] = sameTheta.m_powers[k];
            m_computed.Set(k);
        }
    }
    for (int k = 0; k < 10; ++k) {
        if (sameTheta.m_computed.Has(kSeriesBit + k)) {
            m_seriesPowers[k] = sameTheta.m_seriesPowers[k];
            m_computed.Set(kSeriesBit + k);
        }
    }
    if (sameTheta.m_computed.Has(kLogBit)) {
        m_log = sameTheta.m_log;
        m_computed.Set(kLogBit);
    }
    // As MakeAuxiliary of the kernels: Y and its derivatives depend on θ alone.
    const double theta = m_theta;
    beta = m_beta;
    Auxiliary& x = m_aux;
    x.Y = sameTheta.m_aux.Y;
    x.YT = sameTheta.m_aux.YT;
    x.YTT = sameTheta.m_aux.YTT;
    x.R = std::sqrt(a3 * IntegerPow(x.Y, 2) - 2.0 * a4 * theta + 2.0 * a5 * beta);
    x.Z = x.Y + x.R;
    x.ZT = x.YT + (a3 * x.Y * x.YT - a4) / x.R;
    x.ZP = a5 / x.R;
}

namespace {

// The powers of one base with consecutive exponents, in consecutive slots.
struct PowerRun {
    LiquidGibbsFamily::Power first;
    LiquidGibbsFamily::Power last;
    int exponent;  // of the first; the others one further each
};

}  // namespace

double LiquidGibbsFamily::Pow(Power which)
{
    // A power of a run is computed with the whole run: the kernels take them together.
    static constexpr PowerRun kRuns[] = {
        {kTheta9, kTheta11, 9}, {kTheta16, kTheta22, 16}, {kA6Theta8, kA6Theta10, 8},
        {kBeta3, kBeta4, 3},    {kA10Beta3, kA10Beta5, -3},
    };
    if (!m_computed.Has(which)) {
        for (const PowerRun& run : kRuns) {
            if (which < run.first || which > run.last)
                continue;
            const double base = run.first == kA6Theta8   ? a6 - m_theta
                                : run.first == kBeta3    ? m_beta
                                : run.first == kA10Beta3 ? a10 + m_beta
                                                         : m_theta;
            const int count = run.last - run.first;
            const int last = run.exponent < 0 ? run.exponent - count : run.exponent + count;
            IntegerPowRun(base, run.exponent, last, m_powers + run.first);
            for (int k = run.first; k <= run.last; ++k)
                m_computed.Set(k);
            return m_powers[which];
        }
        const double theta = m_theta;
        const double beta = m_beta;
        double value = 0.0;
        switch (which) {
        case kTheta36: value = IntegerPow(theta, 36); break;
        case kZ12: value = std::pow(m_aux.Z, kTwelveSeventeenths); break;
        case kZ5: value = std::pow(m_aux.Z, -kFiveSeventeenths); break;
        case kZ22: value = std::pow(m_aux.Z, -kTwentyTwoSeventeenths); break;
        case kD16Cube: value = IntegerPow(a7 + Pow(kTheta19), 3); break;
        case kDCube: value = IntegerPow(a8 + Pow(kTheta11), 3); break;
        case kTheta2: value = IntegerPow(theta, 2); break;
        case kBeta2: value = IntegerPow(beta, 2); break;
        case kD16Square: value = IntegerPow(a7 + Pow(kTheta19), 2); break;
        case kDSquare: value = IntegerPow(a8 + Pow(kTheta11), 2); break;
        default: break;  // the runs above
        }
        m_powers[which] = value;
        m_computed.Set(which);
    }
    return m_powers[which];
}

// θ^k of the series Σ Aν·θ^(ν−1) and its derivatives: a variable exponent.
double LiquidGibbsFamily::SeriesPower(int k)
{
    if (!m_computed.Has(kSeriesBit + k)) {
        // All of them at once: the series take every one.
        m_seriesPowers[0] = 1.0;  // pow(θ, 0) for every θ
        IntegerPowRun(m_theta, 1, 9, m_seriesPowers + 1);
        for (int j = 0; j < 10; ++j)
            m_computed.Set(kSeriesBit + j);
    }
    return m_seriesPowers[k];
}

double LiquidGibbsFamily::LogTheta()
{
    if (!m_computed.Has(kLogBit)) {
        m_log = std::log(m_theta);
        m_computed.Set(kLogBit);
    }
    return m_log;
}

// The bracket ((a3 − 1)·Y − (5/12)·Z)·Yθ − a4 of the Z term of ∂ζ/∂θ.
double LiquidGibbsFamily::ZTermBracketT() const
{
    const Auxiliary& x = m_aux;
    return ((a3 - 1.0) * x.Y - kFiveTwelfths * x.Z) * x.YT - a4;
}

double LiquidGibbsFamily::Gibbs()
{
    if (m_computed.Has(kValueBit + 0))
        return m_values[0];
    const double theta = m_theta;
    const double beta = m_beta;
    const Auxiliary& x = m_aux;
    double series = 0.0;
    for (int nu = 1; nu <= kThetaSeriesTerms; ++nu)
        series += kThetaSeries[nu - 1] * SeriesPower(nu - 1);
    const double D = a8 + Pow(kTheta11);
    const double value = A0 * theta * (1.0 - LogTheta()) + series
         + A11 * Pow(kZ12)
               * (kSeventeenTwentyNinths * x.Z - kSeventeenTwelfths * x.Y)
         + beta * (A12 + A13 * theta + A14 * Pow(kTheta2)
                   + A15 * Pow(kA6Theta10) + A16 / (a7 + Pow(kTheta19)))
         - (A17 * beta + A18 * Pow(kBeta2) + A19 * Pow(kBeta3)) / D
         - A20 * Pow(kTheta18) * (a9 + Pow(kTheta2))
               * (Pow(kA10Beta3) + a11 * beta)
         + A21 * (a12 - theta) * Pow(kBeta3) + A22 * Pow(kBeta4) / Pow(kTheta20)
         - Pow(kTheta19) * (k1 + k2 * Pow(kBeta3));
    m_values[0] = value;
    m_computed.Set(kValueBit + 0);
    return value;
}

double LiquidGibbsFamily::GibbsT()
{
    if (m_computed.Has(kValueBit + 1))
        return m_values[1];
    const double theta = m_theta;
    const double beta = m_beta;
    double series = 0.0;
    for (int nu = 2; nu <= kThetaSeriesTerms; ++nu)
        series += (nu - 1.0) * kThetaSeries[nu - 1] * SeriesPower(nu - 2);
    const double value = -A0 * LogTheta() + series
         + A11 * Pow(kZ5) * ZTermBracketT()
         + beta * (A13 + 2.0 * A14 * theta - 10.0 * A15 * Pow(kA6Theta9)
                   - 19.0 * A16 * Pow(kTheta18) / Pow(kD16Square))
         + 11.0 * Pow(kTheta10)
               * (A17 * beta + A18 * Pow(kBeta2) + A19 * Pow(kBeta3)) / Pow(kDSquare)
         - A20 * (18.0 * Pow(kTheta17) * (a9 + Pow(kTheta2)) + 2.0 * Pow(kTheta19))
               * (Pow(kA10Beta3) + a11 * beta)
         - A21 * Pow(kBeta3) - 20.0 * A22 * Pow(kBeta4) / Pow(kTheta21)
         - 19.0 * Pow(kTheta18) * (k1 + k2 * Pow(kBeta3));
    m_values[1] = value;
    m_computed.Set(kValueBit + 1);
    return value;
}

double LiquidGibbsFamily::GibbsP()
{
    if (m_computed.Has(kValueBit + 2))
        return m_values[2];
    const double theta = m_theta;
    const double beta = m_beta;
    const double D = a8 + Pow(kTheta11);
    const double value = A11 * a5 * Pow(kZ5)
         + A12 + A13 * theta + A14 * Pow(kTheta2) + A15 * Pow(kA6Theta10)
         + A16 / (a7 + Pow(kTheta19))
         - (A17 + 2.0 * A18 * beta + 3.0 * A19 * Pow(kBeta2)) / D
         - A20 * Pow(kTheta18) * (a9 + Pow(kTheta2))
               * (a11 - 3.0 * Pow(kA10Beta4))
         + 3.0 * A21 * (a12 - theta) * Pow(kBeta2) + 4.0 * A22 * Pow(kBeta3) / Pow(kTheta20)
         - 3.0 * k2 * Pow(kTheta19) * Pow(kBeta2);
    m_values[2] = value;
    m_computed.Set(kValueBit + 2);
    return value;
}

double LiquidGibbsFamily::GibbsTT()
{
    if (m_computed.Has(kValueBit + 3))
        return m_values[3];
    const double theta = m_theta;
    const double beta = m_beta;
    const Auxiliary& x = m_aux;
    double series = 0.0;
    for (int nu = 3; nu <= kThetaSeriesTerms; ++nu)
        series += (nu - 1.0) * (nu - 2.0) * kThetaSeries[nu - 1] * SeriesPower(nu - 3);
    // d/dθ of the Z-term bracket of ∂ζ/∂θ.
    const double bracketT = ((a3 - 1.0) * x.YT - kFiveTwelfths * x.ZT) * x.YT
                          + ((a3 - 1.0) * x.Y - kFiveTwelfths * x.Z) * x.YTT;
    const double value = -A0 / theta + series
         + A11 * (-kFiveSeventeenths * Pow(kZ22) * x.ZT * ZTermBracketT()
                  + Pow(kZ5) * bracketT)
         + beta * (2.0 * A14 + 90.0 * A15 * Pow(kA6Theta8)
                   - 342.0 * A16 * Pow(kTheta17) / Pow(kD16Square)
                   + 722.0 * A16 * Pow(kTheta36) / Pow(kD16Cube))
         + (A17 * beta + A18 * Pow(kBeta2) + A19 * Pow(kBeta3))
               * (110.0 * Pow(kTheta9) / Pow(kDSquare)
                  - 242.0 * Pow(kTheta20) / Pow(kDCube))
         // d/dθ of 18·θ^17·(a9 + θ²) + 2·θ^19
         - A20 * (306.0 * Pow(kTheta16) * (a9 + Pow(kTheta2)) + 36.0 * Pow(kTheta18)
                  + 38.0 * Pow(kTheta18))
               * (Pow(kA10Beta3) + a11 * beta)
         + 420.0 * A22 * Pow(kBeta4) / Pow(kTheta22)
         - 342.0 * Pow(kTheta17) * (k1 + k2 * Pow(kBeta3));
    m_values[3] = value;
    m_computed.Set(kValueBit + 3);
    return value;
}

double LiquidGibbsFamily::GibbsPP()
{
    if (m_computed.Has(kValueBit + 4))
        return m_values[4];
    const double theta = m_theta;
    const double beta = m_beta;
    const Auxiliary& x = m_aux;
    const double D = a8 + Pow(kTheta11);
    const double value = -A11 * a5 * kFiveSeventeenths * Pow(kZ22) * x.ZP
         - (2.0 * A18 + 6.0 * A19 * beta) / D
         - A20 * Pow(kTheta18) * (a9 + Pow(kTheta2)) * 12.0 * Pow(kA10Beta5)
         + 6.0 * A21 * (a12 - theta) * beta + 12.0 * A22 * Pow(kBeta2) / Pow(kTheta20)
         - 6.0 * k2 * Pow(kTheta19) * beta;
    m_values[4] = value;
    m_computed.Set(kValueBit + 4);
    return value;
}

double LiquidGibbsFamily::GibbsTP()
{
    if (m_computed.Has(kValueBit + 5))
        return m_values[5];
    const double theta = m_theta;
    const double beta = m_beta;
    const Auxiliary& x = m_aux;
    const double value = -A11 * a5 * kFiveSeventeenths * Pow(kZ22) * x.ZT
         + A13 + 2.0 * A14 * theta - 10.0 * A15 * Pow(kA6Theta9)
         - 19.0 * A16 * Pow(kTheta18) / Pow(kD16Square)
         + 11.0 * Pow(kTheta10) * (A17 + 2.0 * A18 * beta + 3.0 * A19 * Pow(kBeta2))
               / Pow(kDSquare)
         - A20 * (18.0 * Pow(kTheta17) * (a9 + Pow(kTheta2)) + 2.0 * Pow(kTheta19))
               * (a11 - 3.0 * Pow(kA10Beta4))
         - 3.0 * A21 * Pow(kBeta2) - 80.0 * A22 * Pow(kBeta3) / Pow(kTheta21)
         - 57.0 * k2 * Pow(kTheta18) * Pow(kBeta2);
    m_values[5] = value;
    m_computed.Set(kValueBit + 5);
    return value;
}
