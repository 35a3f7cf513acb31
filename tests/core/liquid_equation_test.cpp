#include "equations/LiquidEquation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "equations/ReducingConstants.h"
#include "equations/SaturationLine.h"

namespace {

// Half a unit in the sixth significant figure of a value printed to six figures.
double HalfUnitInSixthFigure(double printed)
{
    return 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(printed))) - 5.0);
}

struct ReferenceRow {
    const char* name;
    double (*property)(double p, double t);
    double printed;  // at 1 MPa and 100 °C, to six figures
};

TEST(LiquidEquation, ReferenceStateAt1MPaAnd100C)
{
    const ReferenceRow rows[] = {
        {"volume, m3/kg", [](double p, double t) { return LiquidEquationVolume(p, t); }, 0.00104324},
        {"entropy, J/(kg K)", [](double p, double t) { return LiquidEquationEntropy(p, t); }, 1306.16},
        {"enthalpy, J/kg", [](double p, double t) { return LiquidEquationEnthalpy(p, t); }, 419739.0},
    };
    for (const ReferenceRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_NEAR(row.property(1e6, 100.0), row.printed, HalfUnitInSixthFigure(row.printed));
    }
}

TEST(LiquidEquation, VolumeArgumentIsIgnored)
{
    constexpr double p = 1e6;
    constexpr double t = 100.0;
    const double volumes[] = {0.00104324, 1.0, -5.0, std::numeric_limits<double>::quiet_NaN()};
    const double s = LiquidEquationEntropy(p, t);
    const double h = LiquidEquationEnthalpy(p, t);
    for (double v : volumes) {
        SCOPED_TRACE(v);
        EXPECT_EQ(LiquidEquationEntropy(p, t, v), s);
        EXPECT_EQ(LiquidEquationEnthalpy(p, t, v), h);
    }
}

// Points of the liquid region, 0…360 °C and up to 100 MPa.
struct Point {
    const char* name;
    double theta;
    double beta;
};

constexpr Point kPoints[] = {
    {"0 C, 6.6 kPa", 0.422, 0.0003},
    {"0 C, 0.11 MPa", 0.422, 0.005},
    {"0 C, 100 MPa", 0.422, 4.5},
    {"50 C, 0.22 MPa", 0.5, 0.01},
    {"115 C, 44 MPa", 0.6, 2.0},
    {"180 C, 1.1 MPa", 0.7, 0.05},
    {"309 C, 17.7 MPa", 0.9, 0.8},
    {"342 C, 88 MPa", 0.95, 4.0},
    {"360 C, 19.9 MPa, close to saturation", 0.978, 0.9},
    {"360 C, 100 MPa", 0.978, 4.5},
};

using Kernel = double (*)(double theta, double beta);

// Fourth-order central difference. A plain two-point difference cannot reach
// seven figures for ∂²ζ/∂θ² at 360 °C at any step: its truncation error at
// steps large enough to keep the rounding of ζ's large terms small is ~2e-7.
constexpr double kRelativeStep = 1e-4;

double StepTheta(double theta) { return kRelativeStep * theta; }
// ζ varies with β on a scale of order one, so at low pressures the step is not
// shrunk with β.
double StepBeta(double beta) { return kRelativeStep * std::max(beta, 1.0); }

double CentralDifference(Kernel f, double theta, double beta, double dTheta, double dBeta)
{
    const double near = f(theta + dTheta, beta + dBeta) - f(theta - dTheta, beta - dBeta);
    const double far = f(theta + 2.0 * dTheta, beta + 2.0 * dBeta) - f(theta - 2.0 * dTheta, beta - 2.0 * dBeta);
    return (8.0 * near - far) / 12.0;
}

double NumericT(Kernel f, double theta, double beta)
{
    const double h = StepTheta(theta);
    return CentralDifference(f, theta, beta, h, 0.0) / h;
}

double NumericP(Kernel f, double theta, double beta)
{
    const double h = StepBeta(beta);
    return CentralDifference(f, theta, beta, 0.0, h) / h;
}

// Seven significant figures of agreement between a kernel and the numerical
// derivative of the kernel below it.
constexpr double kSevenFigures = 1e-7;

// ∂ζ/∂θ goes through zero near 0 °C (the entropy of water is zero at the triple
// point), where it is a small difference of terms of size 10^4; there its seven
// figures are counted against a magnitude of 1 (108 J/(kg·K) of entropy).
constexpr double kEntropyCrossingMagnitude = 1.0;

struct DerivativeRow {
    const char* name;
    Kernel analytic;
    double (*numeric)(Kernel, double, double);
    Kernel differentiated;
    double magnitudeFloor;
};

const DerivativeRow kDerivatives[] = {
    {"zeta_T from zeta", LiquidGibbsT, NumericT, LiquidGibbs, kEntropyCrossingMagnitude},
    {"zeta_P from zeta", LiquidGibbsP, NumericP, LiquidGibbs, 0.0},
    {"zeta_TT from zeta_T", LiquidGibbsTT, NumericT, LiquidGibbsT, 0.0},
    {"zeta_PP from zeta_P", LiquidGibbsPP, NumericP, LiquidGibbsP, 0.0},
    {"zeta_TP from zeta_T", LiquidGibbsTP, NumericP, LiquidGibbsT, 0.0},
    {"zeta_TP from zeta_P", LiquidGibbsTP, NumericT, LiquidGibbsP, 0.0},
};

TEST(LiquidEquation, KernelsAreDerivativesOfTheGibbsFunction)
{
    for (const Point& point : kPoints) {
        SCOPED_TRACE(point.name);
        for (const DerivativeRow& row : kDerivatives) {
            SCOPED_TRACE(row.name);
            const double exact = row.analytic(point.theta, point.beta);
            const double numeric = row.numeric(row.differentiated, point.theta, point.beta);
            ASSERT_TRUE(std::isfinite(exact));
            EXPECT_NEAR(numeric, exact, kSevenFigures * std::max(std::fabs(exact), row.magnitudeFloor));
        }
    }
}

}  // namespace
