#include <cmath>

#include <gtest/gtest.h>

#include "equations/HotSteamEquation.h"
#include "equations/ReducingConstants.h"

namespace {

using Kernel = double (*)(double chi, double theta);

// Published values, printed to nine significant figures: they may differ from
// the kernels by half a unit of the ninth figure.
TEST(HotSteamEquation, KernelsGiveThePublishedValues)
{
    struct Row {
        const char* name;
        Kernel kernel;
        double chi;
        double theta;
        double expected;
        double halfLastDigit;
    };
    const Row rows[] = {
        {"psi(50, 1.2)", HotSteamHelmholtz, 50.0, 1.2, -37.3759895, 0.5e-7},
        {"dpsi/dtheta(50, 1.2)", HotSteamHelmholtzT, 50.0, 1.2, -68.2314174, 0.5e-7},
        {"dpsi/dchi(5, 1.5)", HotSteamHelmholtzV, 5.0, 1.5, -1.17834211, 0.5e-8},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_NEAR(row.kernel(row.chi, row.theta), row.expected, row.halfLastDigit);
    }
}

// Every derivative kernel against a central difference of the kernel one order
// lower, at states inside the band around 550 °C (E near 1) and outside it, up
// to 800 °C and out to nearly ideal-gas volumes.
TEST(HotSteamEquation, DerivativeKernelsAreDerivativesOfTheValue)
{
    // A relative step of 1e-5 leaves truncation and rounding errors near 1e-10.
    constexpr double kRelativeStep = 1e-5;
    // Seven significant figures.
    constexpr double kSevenFigures = 1e-7;

    struct Point {
        const char* name;
        double chi;
        double theta;
    };
    const Point points[] = {
        {"chi 2, theta 1.27 (band centre)", 2.0, 1.27},
        {"chi 3, theta 1.24 (530 C)", 3.0, 1.24},
        {"chi 50, theta 1.2", 50.0, 1.2},
        {"chi 10, theta 1.35", 10.0, 1.35},
        {"chi 5, theta 1.5", 5.0, 1.5},
        {"chi 500, theta 1.6", 500.0, 1.6},
        {"chi 3, theta 1.66 (800 C)", 3.0, 1.66},
        {"chi 1e5, theta 1.66 (800 C)", 1e5, 1.66},
    };

    enum class Along { Theta, Chi };
    struct Pair {
        const char* name;
        Kernel derivative;
        Kernel primitive;
        Along along;
    };
    const Pair pairs[] = {
        {"dpsi/dtheta", HotSteamHelmholtzT, HotSteamHelmholtz, Along::Theta},
        {"dpsi/dchi", HotSteamHelmholtzV, HotSteamHelmholtz, Along::Chi},
        {"d2psi/dtheta2", HotSteamHelmholtzTT, HotSteamHelmholtzT, Along::Theta},
        {"d2psi/dchi2", HotSteamHelmholtzVV, HotSteamHelmholtzV, Along::Chi},
        {"d2psi/dchi dtheta from dpsi/dchi", HotSteamHelmholtzVT, HotSteamHelmholtzV, Along::Theta},
        {"d2psi/dchi dtheta from dpsi/dtheta", HotSteamHelmholtzVT, HotSteamHelmholtzT, Along::Chi},
    };

    for (const Point& point : points) {
        SCOPED_TRACE(point.name);
        for (const Pair& pair : pairs) {
            SCOPED_TRACE(pair.name);
            double numeric = 0.0;
            if (pair.along == Along::Theta) {
                const double h = kRelativeStep * point.theta;
                numeric = (pair.primitive(point.chi, point.theta + h) - pair.primitive(point.chi, point.theta - h)) /
                          (2.0 * h);
            } else {
                const double h = kRelativeStep * point.chi;
                numeric = (pair.primitive(point.chi + h, point.theta) - pair.primitive(point.chi - h, point.theta)) /
                          (2.0 * h);
            }
            EXPECT_NEAR(pair.derivative(point.chi, point.theta), numeric, kSevenFigures * std::fabs(numeric));
        }
    }
}

// With the equation's own pressure p = −pc·∂ψ/∂χ, the property functions must
// obey dh = T·ds + v·dp along any path: this ties the entropy and enthalpy
// scalings, the Kelvin offset and the p·v term together.
TEST(HotSteamEquation, EnthalpyAndEntropyObeyTheGibbsRelation)
{
    constexpr double kStep = 1e-4;             // relative step in T and in v
    constexpr double kDifferenceError = 1e-7;  // the differences agree to about 4e-9

    const auto pressure = [](double t, double v) {
        return -kReducingPressure * HotSteamHelmholtzV(ReducedVolume(v), ReducedTemperature(t));
    };

    struct State {
        const char* name;
        double t;  // °C
        double v;  // m3/kg
    };
    const State states[] = {
        {"550 C, 0.01 m3/kg", 550.0, 0.01},
        {"600 C, 0.03 m3/kg", 600.0, 0.03},
        {"700 C, 0.006 m3/kg", 700.0, 0.006},
        {"800 C, 2 m3/kg", 800.0, 2.0},
    };
    for (const State& state : states) {
        SCOPED_TRACE(state.name);
        const double kelvin = state.t + kCelsiusOffset;
        struct Step {
            const char* name;
            double dt;
            double dv;
        };
        const Step steps[] = {
            {"along the isochore", kStep * kelvin, 0.0},
            {"along the isotherm", 0.0, kStep * state.v},
        };
        for (const Step& step : steps) {
            SCOPED_TRACE(step.name);
            const double tPlus = state.t + step.dt;
            const double tMinus = state.t - step.dt;
            const double vPlus = state.v + step.dv;
            const double vMinus = state.v - step.dv;
            const double pPlus = pressure(tPlus, vPlus);
            const double pMinus = pressure(tMinus, vMinus);
            const double dh =
                HotSteamEquationEnthalpy(pPlus, tPlus, vPlus) - HotSteamEquationEnthalpy(pMinus, tMinus, vMinus);
            const double tds = kelvin * (HotSteamEquationEntropy(pPlus, tPlus, vPlus) -
                                         HotSteamEquationEntropy(pMinus, tMinus, vMinus));
            const double vdp = state.v * (pPlus - pMinus);
            EXPECT_NEAR(dh, tds + vdp, kDifferenceError * (std::fabs(tds) + std::fabs(vdp)));
        }
    }
}

// At very large volumes steam is an ideal gas: at one temperature the entropy
// grows by R·ln(v2/v1) with R = 461.51 J/(kg·K).
TEST(HotSteamEquation, EntropyOfDiluteSteamFollowsTheGasConstant)
{
    constexpr double kGasConstant = 461.51;  // J/(kg·K)
    constexpr double kVirialResidue = 1e-6;  // the 1/χ terms leave about 5e-7 at χ = 1e6
    const double v1 = 1e6 * kReducingVolume;
    const double v2 = 1e7 * kReducingVolume;
    const double temperatures[] = {600.0, 700.0, 800.0};
    for (double t : temperatures) {
        SCOPED_TRACE(t);
        const double ds = HotSteamEquationEntropy(0.0, t, v2) - HotSteamEquationEntropy(0.0, t, v1);
        const double expected = kGasConstant * std::log(v2 / v1);
        EXPECT_NEAR(ds, expected, kVirialResidue * expected);
    }
}

}  // namespace
