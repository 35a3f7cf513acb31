/*
 * Estimates the entropy, enthalpy or internal energy of liquid water together with an error
 * figure. The temperature and pressure are reduced to θ and β, whose powers are tabulated once as
 * numbers that carry a magnitude beside their value. The shared Gibbs terms run over those
 * numbers, and ErrorOf turns the magnitude of the result into the error. Each call builds its own
 * power object, which also caches one power of Z.
 */
#include "fast/CaloricEstimates.h"

#include <cmath>

#include "equations/LiquidGibbsTerms.h"
#include "fast/MagnitudeArithmetic.h"
#include "equations/ReducingConstants.h"

using namespace LiquidWaterEquation;

namespace {

// The powers of the liquid-water terms as magnitudes: integer powers by
// repeated multiplication, Z's powers through exp and ln. Y, R and Z stay
// positive, so their powers carry the magnitudes of Y, R and Z.
class LiquidEstimatePowers {
public:
    using Number = Magnitude;

    LiquidEstimatePowers(double theta, double beta) : m_theta(Of(theta)), m_beta(Of(beta)), m_logTheta(std::log(theta))
    {
        m_thetaPowers[0] = Of(1.0);
        for (int k = 1; k <= kMaxThetaPower; ++k)
            m_thetaPowers[k] = m_thetaPowers[k - 1] * m_theta;
        m_betaPowers[0] = m_beta * m_beta;
        m_betaPowers[1] = m_betaPowers[0] * m_beta;
        m_betaPowers[2] = m_betaPowers[1] * m_beta;
        const Magnitude a6t = A6MinusTheta(m_theta);  // its magnitude a6 + θ
        const Magnitude a6t2 = a6t * a6t;
        const Magnitude a6t4 = a6t2 * a6t2;
        // Slot 0 holds the eighth power, (a6t⁴)², so exponent n sits at n − 8.
        m_a6ThetaPowers[0] = a6t4 * a6t4;
        m_a6ThetaPowers[1] = m_a6ThetaPowers[0] * a6t;
        m_a6ThetaPowers[2] = m_a6ThetaPowers[1] * a6t;
        const Magnitude a10b = A10PlusBeta(m_beta);
        m_a10BetaPowers[0] = 1.0 / (a10b * a10b * a10b);
        m_a10BetaPowers[1] = m_a10BetaPowers[0] / a10b;
    }

    Magnitude Theta() const { return m_theta; }
    Magnitude Beta() const { return m_beta; }
    template <int n>
    Magnitude ThetaPow() const
    {
        static_assert(n >= -kMaxThetaPower && n <= kMaxThetaPower);
        // Negative powers are reciprocals of the table: n = −3 gives 1 / m_thetaPowers[3].
        if constexpr (n < 0)
            return 1.0 / m_thetaPowers[-n];
        else
            return m_thetaPowers[n];
    }
    template <int n>
    Magnitude BetaPow() const
    {
        // n must be 2, 3 or 4; β⁴ is read from slot 2.
        return m_betaPowers[n - 2];
    }
    template <int n>
    Magnitude A6ThetaPow() const
    {
        return m_a6ThetaPowers[n - 8];
    }
    template <int n>
    Magnitude A10BetaPow() const
    {
        // n must be −3 or −4, which map to slots 0 and 1.
        return m_a10BetaPowers[-3 - n];
    }
    Magnitude SeriesPow(int k) const { return m_thetaPowers[k]; }
    // A relative error in θ shifts ln θ by about that absolute amount, hence the added 1: at θ = 1
    // the value is 0 but the magnitude stays 1.
    Magnitude LogTheta() const { return {m_logTheta, std::fabs(m_logTheta) + 1.0}; }
    static Magnitude Sqrt(Magnitude a)
    {
        const double r = std::sqrt(a.v);
        // Keeps the ratio m / v, although a root halves relative errors: v = 4, m = 8 gives 2 and
        // 4. The value must be above zero.
        return {r, r * a.m / a.v};
    }
    static Magnitude YSquare(Magnitude y) { return y * y; }
    Magnitude ZPow12(Magnitude z) { return PowerOfZ(TwelveSeventeenths(z), z); }
    // Z^(−5/17) is Z^(12/17) / Z, which saves a second exp and ln.
    Magnitude ZPowM5(Magnitude z) { return PowerOfZ(TwelveSeventeenths(z) / z.v, z); }
    static Magnitude D16Square(Magnitude d) { return d * d; }
    static Magnitude DSquare(Magnitude d) { return d * d; }

private:
    static constexpr int kMaxThetaPower = 22;

    // Z^(12/17), formed once.
    double TwelveSeventeenths(Magnitude z)
    {
        // After the first call the argument is ignored, so one object must serve a single Z.
        if (!m_hasZ12) {
            m_z12 = std::exp(kTwelveSeventeenths * std::log(z.v));
            m_hasZ12 = true;
        }
        return m_z12;
    }
    static Magnitude PowerOfZ(double value, Magnitude z) { return {value, value * (z.m / z.v)}; }

    Magnitude m_theta;
    Magnitude m_beta;
    double m_logTheta;
    Magnitude m_thetaPowers[kMaxThetaPower + 1];
    Magnitude m_betaPowers[3];     // β², β³, β⁴
    Magnitude m_a6ThetaPowers[3];  // (a6 − θ)^8 … ^10
    Magnitude m_a10BetaPowers[2];  // (a10 + β)^−3, ^−4
    double m_z12 = 0.0;
    bool m_hasZ12 = false;
};

}  // namespace

// The liquid-water terms ζ, ζθ and ζβ over magnitudes, and the entropy,
// enthalpy and internal energy formed from them.
CaloricEstimate LiquidEquationEstimate(Caloric what, double p, double t)
{
    LiquidEstimatePowers powers(ReducedTemperature(t), ReducedPressure(p));
    const GibbsAuxiliary<Magnitude> x = MakeAuxiliary(powers);
    const auto estimate = [](Magnitude a) { return CaloricEstimate{a.v, ErrorOf(a)}; };
    // Entropy comes first because enthalpy is built from it, and internal energy from enthalpy;
    // the early returns skip the terms not needed.
    const Magnitude s = EntropyOfZetaT(ZetaT(powers, x));
    if (what == Caloric::Entropy)
        return estimate(s);
    const Magnitude h = EnthalpyOfZeta(Zeta(powers, x), powers.Theta(), s);
    if (what == Caloric::Enthalpy)
        return estimate(h);
    const Magnitude u = h - p * VolumeOfZetaP(ZetaP(powers, x));
    return estimate(u);
}
