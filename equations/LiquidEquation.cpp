/*
 * Evaluates a reduced Gibbs function ζ(θ, β) with its first and second derivatives, and turns them
 * into volume, entropy and enthalpy. A kernel call packs θ and β into PlainPowers, derives the
 * auxiliary values from it and passes both to a shared term template. The property functions
 * reduce t and p first, then call the kernels they need and convert the result.
 */
#include "equations/LiquidEquation.h"

#include <cmath>

#include "equations/LiquidGibbsTerms.h"

using namespace LiquidWaterEquation;

namespace {

// The terms' powers by the library's power function, each with the exponent
// as a double, as the equation is written.
struct PlainPowers {
    using Number = double;
    double theta;
    double beta;

    double Theta() const { return theta; }
    double Beta() const { return beta; }
    template <int n>
    double ThetaPow() const
    {
        return std::pow(theta, static_cast<double>(n));
    }
    template <int n>
    double BetaPow() const
    {
        return std::pow(beta, static_cast<double>(n));
    }
    template <int n>
    double A6ThetaPow() const
    {
        // The base is A6MinusTheta(θ), not θ, so a negative n needs that difference to be nonzero.
        return std::pow(A6MinusTheta(theta), static_cast<double>(n));
    }
    template <int n>
    double A10BetaPow() const
    {
        return std::pow(A10PlusBeta(beta), static_cast<double>(n));
    }
    double SeriesPow(int k) const { return std::pow(theta, static_cast<double>(k)); }
    double LogTheta() const { return std::log(theta); }
    static double Sqrt(double x) { return std::sqrt(x); }
    static double YSquare(double y) { return std::pow(y, 2.0); }
    // A fractional power of a negative z is NaN, so z must not be negative; the two negative
    // powers below also need z above zero. The exponents 12/17, −5/17 and −22/17 drop by one each
    // time, as differentiating z^(12/17) does.
    static double ZPow12(double z) { return std::pow(z, kTwelveSeventeenths); }
    static double ZPowM5(double z) { return std::pow(z, -kFiveSeventeenths); }
    static double ZPowM22(double z) { return std::pow(z, -kTwentyTwoSeventeenths); }
    static double D16Square(double d) { return std::pow(d, 2.0); }
    static double D16Cube(double d) { return std::pow(d, 3.0); }
    static double DSquare(double d) { return std::pow(d, 2.0); }
    static double DCube(double d) { return std::pow(d, 3.0); }
};

template <double (*Kernel)(PlainPowers&, const GibbsAuxiliary<double>&)>
double PlainKernel(double theta, double beta)
{
    PlainPowers p{theta, beta};
    // The auxiliary values come from the same p the kernel reads, so both describe one (θ, β).
    return Kernel(p, MakeAuxiliary(p));
}

}  // namespace

double LiquidGibbs(double theta, double beta) { return PlainKernel<Zeta>(theta, beta); }
double LiquidGibbsT(double theta, double beta) { return PlainKernel<ZetaT>(theta, beta); }
double LiquidGibbsP(double theta, double beta) { return PlainKernel<ZetaP>(theta, beta); }
double LiquidGibbsTT(double theta, double beta) { return PlainKernel<ZetaTT>(theta, beta); }
double LiquidGibbsPP(double theta, double beta) { return PlainKernel<ZetaPP>(theta, beta); }
double LiquidGibbsTP(double theta, double beta) { return PlainKernel<ZetaTP>(theta, beta); }

double LiquidEquationVolume(double p, double t)
{
    return VolumeOfZetaP(LiquidGibbsP(ReducedTemperature(t), ReducedPressure(p)));
}

double LiquidEquationEntropy(double p, double t, double /*v*/)
{
    return EntropyOfZetaT(LiquidGibbsT(ReducedTemperature(t), ReducedPressure(p)));
}

double LiquidEquationEnthalpy(double p, double t, double /*v*/)
{
    const double theta = ReducedTemperature(t);
    const double beta = ReducedPressure(p);
    // Enthalpy is built from ζ and the entropy, h = g + T·s, so both kernels must see the same θ
    // and β.
    return EnthalpyOfZeta(LiquidGibbs(theta, beta), theta, EntropyOfZetaT(LiquidGibbsT(theta, beta)));
}
