// The liquid-water equation: its six kernels at one (θ, β) with the powers
// they share computed once. The kernels are the terms of LiquidGibbsTerms.h
// over a policy that reads each power from the family's table.
#include <cmath>

#include "equations/LiquidGibbsTerms.h"
#include "fast/IntegerPower.h"
#include "fast/KernelFamilies.h"

using namespace LiquidWaterEquation;

// Powers that the terms take with constant exponents, each with the bits of
// the library's power function: IntegerPow, except Z's fractional powers.
enum LiquidGibbsFamily::Power : int {
    kThetaM6,
    kThetaM7,
    kThetaM8,
    kTheta9,
    kTheta10,
    kTheta11,
    kTheta16,
    kTheta17,
    kTheta18,
    kTheta19,
    kTheta20,
    kTheta21,
    kTheta22,
    kTheta36,
    kA6Theta8,
    kA6Theta9,
    kA6Theta10,
    kBeta3,
    kBeta4,
    kA10Beta3,
    kA10Beta4,
    kA10Beta5,
    kZ12,
    kZ5,
    kZ22,
    kD16Cube,
    kDCube,
    kTheta2,
    kBeta2,
    kD16Square,
    kDSquare,
    kPowerCount,
};

static_assert(LiquidGibbsFamily::kPowerCount == LiquidGibbsFamily::kPowerSlots);

namespace {

// The powers of one base with consecutive exponents, in consecutive slots.
struct PowerRun {
    LiquidGibbsFamily::Power first;
    LiquidGibbsFamily::Power last;
    int exponent;  // of the first; the others one further from zero each
};

// A power of a run is computed with the whole run: the kernels take them together.
constexpr PowerRun kRuns[] = {
    {LiquidGibbsFamily::kThetaM6, LiquidGibbsFamily::kThetaM8, -6},
    {LiquidGibbsFamily::kTheta9, LiquidGibbsFamily::kTheta11, 9},
    {LiquidGibbsFamily::kTheta16, LiquidGibbsFamily::kTheta22, 16},
    {LiquidGibbsFamily::kA6Theta8, LiquidGibbsFamily::kA6Theta10, 8},
    {LiquidGibbsFamily::kBeta3, LiquidGibbsFamily::kBeta4, 3},
    {LiquidGibbsFamily::kA10Beta3, LiquidGibbsFamily::kA10Beta5, -3},
};

// The slot of base^n in the run that starts at first with the exponent
// exponent, or kPowerCount where n is not in it.
constexpr LiquidGibbsFamily::Power SlotInRun(LiquidGibbsFamily::Power first, int exponent, int n)
{
    for (const PowerRun& run : kRuns) {
        if (run.first != first)
            continue;
        const int offset = exponent < 0 ? exponent - n : n - exponent;
        if (offset >= 0 && offset <= run.last - run.first)
            return static_cast<LiquidGibbsFamily::Power>(first + offset);
    }
    return LiquidGibbsFamily::kPowerCount;
}

constexpr LiquidGibbsFamily::Power ThetaSlot(int n)
{
    if (n == 2)
        return LiquidGibbsFamily::kTheta2;
    if (n == 36)
        return LiquidGibbsFamily::kTheta36;
    if (n < 0)
        return SlotInRun(LiquidGibbsFamily::kThetaM6, -6, n);
    if (n < 16)
        return SlotInRun(LiquidGibbsFamily::kTheta9, 9, n);
    return SlotInRun(LiquidGibbsFamily::kTheta16, 16, n);
}

constexpr LiquidGibbsFamily::Power BetaSlot(int n)
{
    return n == 2 ? LiquidGibbsFamily::kBeta2 : SlotInRun(LiquidGibbsFamily::kBeta3, 3, n);
}

}  // namespace

struct LiquidGibbsFamily::Powers {
    using Number = double;
    LiquidGibbsFamily& f;

    double Theta() const { return f.m_theta; }
    double Beta() const { return f.m_beta; }
    template <int n>
    double ThetaPow()
    {
        return Pow<ThetaSlot(n)>();
    }
    template <int n>
    double BetaPow()
    {
        return Pow<BetaSlot(n)>();
    }
    template <int n>
    double A6ThetaPow()
    {
        return Pow<SlotInRun(kA6Theta8, 8, n)>();
    }
    template <int n>
    double A10BetaPow()
    {
        return Pow<SlotInRun(kA10Beta3, -3, n)>();
    }

    // θ^k of the series and its derivatives: all of them at once, the series take every one.
    double SeriesPow(int k)
    {
        if (!f.m_computed.Has(kSeriesBit + k)) {
            f.m_seriesPowers[0] = 1.0;  // pow(θ, 0) for every θ
            IntegerPowRun(f.m_theta, 1, 9, f.m_seriesPowers + 1);
            for (int j = 0; j < 10; ++j)
                f.m_computed.Set(kSeriesBit + j);
        }
        return f.m_seriesPowers[k];
    }

    double LogTheta()
    {
        return Remember(kLogBit, f.m_log, [this] { return std::log(f.m_theta); });
    }
    static double Sqrt(double x) { return std::sqrt(x); }
    static double YSquare(double y) { return IntegerPow(y, 2); }
    double ZPow12(double z)
    {
        return RememberPower(kZ12, [z] { return std::pow(z, kTwelveSeventeenths); });
    }
    double ZPowM5(double z)
    {
        return RememberPower(kZ5, [z] { return std::pow(z, -kFiveSeventeenths); });
    }
    double ZPowM22(double z)
    {
        return RememberPower(kZ22, [z] { return std::pow(z, -kTwentyTwoSeventeenths); });
    }
    double D16Square(double d)
    {
        return RememberPower(kD16Square, [d] { return IntegerPow(d, 2); });
    }
    double D16Cube(double d)
    {
        return RememberPower(kD16Cube, [d] { return IntegerPow(d, 3); });
    }
    double DSquare(double d)
    {
        return RememberPower(kDSquare, [d] { return IntegerPow(d, 2); });
    }
    double DCube(double d)
    {
        return RememberPower(kDCube, [d] { return IntegerPow(d, 3); });
    }

    template <class Compute>
    double Remember(int bit, double& slot, Compute compute)
    {
        if (!f.m_computed.Has(bit)) {
            slot = compute();
            f.m_computed.Set(bit);
        }
        return slot;
    }

    template <class Compute>
    double RememberPower(Power which, Compute compute)
    {
        return Remember(which, f.m_powers[which], compute);
    }

    template <Power which>
    double Pow()
    {
        static_assert(which != kPowerCount, "a power the table does not hold");
        return f.m_computed.Has(which) ? f.m_powers[which] : ComputePow(which);
    }

    [[gnu::noinline]] double ComputePow(Power which);
};

// A power of θ or β with a fixed base: its whole run, or the one power.
double LiquidGibbsFamily::Powers::ComputePow(Power which)
{
    for (const PowerRun& run : kRuns) {
        if (which < run.first || which > run.last)
            continue;
        const double base = run.first == kA6Theta8   ? A6MinusTheta(f.m_theta)
                            : run.first == kBeta3    ? f.m_beta
                            : run.first == kA10Beta3 ? A10PlusBeta(f.m_beta)
                                                     : f.m_theta;
        const int count = run.last - run.first;
        const int last = run.exponent < 0 ? run.exponent - count : run.exponent + count;
        IntegerPowRun(base, run.exponent, last, f.m_powers + run.first);
        for (int k = run.first; k <= run.last; ++k)
            f.m_computed.Set(k);
        return f.m_powers[which];
    }
    const double value = which == kTheta36 ? IntegerPow(f.m_theta, 36)
                         : which == kBeta2 ? IntegerPow(f.m_beta, 2)
                                           : IntegerPow(f.m_theta, 2);
    f.m_powers[which] = value;
    f.m_computed.Set(which);
    return value;
}

LiquidGibbsFamily::LiquidGibbsFamily(double theta, double beta) : m_theta(Opaque(theta)), m_beta(Opaque(beta))
{
    Powers p{*this};
    m_aux = MakeAuxiliary(p);
}

double LiquidGibbsFamily::Gibbs()
{
    Powers p{*this};
    return p.Remember(kValueBit + 0, m_values[0], [&] { return Zeta(p, m_aux); });
}

double LiquidGibbsFamily::GibbsT()
{
    Powers p{*this};
    return p.Remember(kValueBit + 1, m_values[1], [&] { return ZetaT(p, m_aux); });
}

double LiquidGibbsFamily::GibbsP()
{
    Powers p{*this};
    return p.Remember(kValueBit + 2, m_values[2], [&] { return ZetaP(p, m_aux); });
}

double LiquidGibbsFamily::GibbsTT()
{
    Powers p{*this};
    return p.Remember(kValueBit + 3, m_values[3], [&] { return ZetaTT(p, m_aux); });
}

double LiquidGibbsFamily::GibbsPP()
{
    Powers p{*this};
    return p.Remember(kValueBit + 4, m_values[4], [&] { return ZetaPP(p, m_aux); });
}

double LiquidGibbsFamily::GibbsTP()
{
    Powers p{*this};
    return p.Remember(kValueBit + 5, m_values[5], [&] { return ZetaTP(p, m_aux); });
}
