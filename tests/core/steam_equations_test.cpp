#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "equations/HelmholtzSeries.h"
#include "equations/ReducingConstants.h"
#include "equations/SteamEquationData.h"
#include "equations/SteamEquations.h"
#include "fast/MagnitudeArithmetic.h"

namespace {

using Kernel = double (*)(double, double);

struct EquationKernels {
    const char* name;
    Kernel psi, psiT, psiV, psiTT, psiVV, psiVT;
};

constexpr EquationKernels kSteam = {"steam",          SteamHelmholtz,   SteamHelmholtzT, SteamHelmholtzV,
                                    SteamHelmholtzTT, SteamHelmholtzVV, SteamHelmholtzVT};
constexpr EquationKernels kDense = {"dense",          DenseHelmholtz,   DenseHelmholtzT, DenseHelmholtzV,
                                    DenseHelmholtzTT, DenseHelmholtzVV, DenseHelmholtzVT};

// Reference values are given to nine figures: half a unit of the ninth.
constexpr double kNineFiguresOfPsi = 0.5e-7;
// The boundary pressure is given to the pascal: half a pascal.
constexpr double kWholePascals = 0.5;

TEST(SteamEquations, MatchReferenceValues)
{
    const double boundaryTheta = ReducedTemperature(kCriticalTemperatureLimit);
    struct Row {
        const char* name;
        double value;
        double expected;
        double tolerance;
    } rows[] = {
        {"psiA(1, 1)", SteamHelmholtz(1.0, 1.0), -11.9564383, kNineFiguresOfPsi},
        {"psiB(1, 1)", DenseHelmholtz(1.0, 1.0), -12.4467088, kNineFiguresOfPsi},
        {"dpsiA/dchi(1, 1)", SteamHelmholtzV(1.0, 1.0), -1.00015538, kNineFiguresOfPsi},
        {"boundary isochore pressure at the critical limit, Pa",
         -kReducingPressure * DenseHelmholtzV(0.7336218913, boundaryTheta), 22354212.0, kWholePascals},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_NEAR(row.value, row.expected, row.tolerance);
    }
}

// Derivatives by central differences, extrapolated from the steps h and 2h
// (error of order h⁴): with a plain central difference the θ^-200 and θ^207
// terms leave an error of several 1e-7 at a step of 1e-5.
double FivePoint(double fPlusH, double fMinusH, double fPlus2H, double fMinus2H, double h)
{
    return (8.0 * (fPlusH - fMinusH) - (fPlus2H - fMinus2H)) / (12.0 * h);
}

double DerivativeInChi(Kernel f, double chi, double theta, double relativeStep)
{
    const double h = relativeStep * chi;
    return FivePoint(f(chi + h, theta), f(chi - h, theta), f(chi + 2.0 * h, theta), f(chi - 2.0 * h, theta), h);
}

double DerivativeInTheta(Kernel f, double chi, double theta, double relativeStep)
{
    const double h = relativeStep * theta;
    return FivePoint(f(chi, theta + h), f(chi, theta - h), f(chi, theta + 2.0 * h), f(chi, theta - 2.0 * h), h);
}

// Closed-form kernels agree with the differences to seven significant figures.
constexpr double kSevenFigures = 1e-7;
constexpr double kRelativeStep = 1e-5;

struct StatePoint {
    const char* name;
    double chi;
    double theta;
};

void ExpectKernelsAgreeWithDifferences(const EquationKernels& eq, const std::vector<StatePoint>& points, double chiStep,
                                       double thetaStep)
{
    for (const StatePoint& point : points) {
        const double chi = point.chi;
        const double theta = point.theta;
        struct Pair {
            const char* name;
            double analytic;
            double numeric;
        } pairs[] = {
            {"psiT vs d(psi)/dtheta", eq.psiT(chi, theta), DerivativeInTheta(eq.psi, chi, theta, thetaStep)},
            {"psiV vs d(psi)/dchi", eq.psiV(chi, theta), DerivativeInChi(eq.psi, chi, theta, chiStep)},
            {"psiTT vs d(psiT)/dtheta", eq.psiTT(chi, theta), DerivativeInTheta(eq.psiT, chi, theta, thetaStep)},
            {"psiVV vs d(psiV)/dchi", eq.psiVV(chi, theta), DerivativeInChi(eq.psiV, chi, theta, chiStep)},
            {"psiVT vs d(psiV)/dtheta", eq.psiVT(chi, theta), DerivativeInTheta(eq.psiV, chi, theta, thetaStep)},
        };
        for (const Pair& pair : pairs) {
            SCOPED_TRACE(std::string(eq.name) + ", " + point.name + ": " + pair.name);
            ASSERT_TRUE(std::isfinite(pair.analytic));
            EXPECT_LE(std::abs(pair.analytic - pair.numeric), kSevenFigures * std::abs(pair.analytic))
                << "analytic " << pair.analytic << ", numeric " << pair.numeric;
        }
    }
}

double Chi(double v) { return ReducedVolume(v); }
double Theta(double t) { return ReducedTemperature(t); }

// The χ-step of the steam equation is widened to 1e-3, where the h⁴ error is
// still far below 1e-7: in dilute steam at low temperature (χ up to 1e5, θ near
// 0.42) ψ carries the rounding of series terms of order 1e4 (F3 is about 1.6e4)
// while ∂ψ/∂χ is about 1e-5, and at (1, 1) ∂²ψ/∂χ² is 1.6e-4 against a ∂ψ/∂χ of −1.
constexpr double kSteamChiStep = 1e-3;

TEST(SteamEquationKernels, DerivativesMatchDifferencesOverSteamRange)
{
    ExpectKernelsAgreeWithDifferences(kSteam,
                                      {
                                          {"(1, 1)", 1.0, 1.0},
                                          {"(2, 1.1)", 2.0, 1.1},
                                          {"(0.8, 1)", 0.8, 1.0},
                                          {"saturated steam at 0 C", Chi(206.0), Theta(0.0)},
                                          {"steam at 100 C, 1 bar", Chi(1.696), Theta(100.0)},
                                          {"saturated steam at 200 C", Chi(0.1272), Theta(200.0)},
                                          {"saturated steam at 300 C", Chi(0.02167), Theta(300.0)},
                                          {"saturated steam at 370 C", Chi(0.004953), Theta(370.0)},
                                          {"chi 0.7 at 550 C", 0.7, Theta(550.0)},
                                          {"steam at 550 C, 1000 bar", Chi(0.00275), Theta(550.0)},
                                          {"chi 1e5 at 550 C", 1e5, Theta(550.0)},
                                          {"chi 3 at theta 1.28", 3.0, 1.28},
                                          {"chi 1e5 at theta 0.42", 1e5, 0.42},
                                      },
                                      kSteamChiStep, kRelativeStep);
}

TEST(DenseEquationKernels, DerivativesMatchDifferencesOverDenseRange)
{
    ExpectKernelsAgreeWithDifferences(
        kDense,
        {
            {"(1, 1)", 1.0, 1.0},
            {"(2, 1.1)", 2.0, 1.1},
            {"(0.8, 1)", 0.8, 1.0},
            {"800 kg/m3 at 340 C", Chi(0.00125), Theta(340.0)},
            {"600 kg/m3 at 340 C", Chi(1.0 / 600.0), Theta(340.0)},
            {"theta 0.947, chi 0.75", 0.75, 0.947},
            {"boundary isochore at the critical limit", 0.7336218913, Theta(kCriticalTemperatureLimit)},
            {"500 kg/m3 at 400 C", Chi(0.002), Theta(400.0)},
            {"800 kg/m3 at theta 1.28", Chi(0.00125), 1.28},
            {"chi 0.75 at theta 1.28", 0.75, 1.28},
        },
        kRelativeStep, kRelativeStep);
}

// Series 3 of the dense-fluid equation has length 0: its constant C(0,3)
// times F3(θ) is part of ψ, but no χ-derivative reads that series.
class DenseSeriesThree : public ::testing::Test {
protected:
    const std::vector<StatePoint> points_ = {
        {"800 kg/m3 at 340 C", Chi(0.00125), Theta(340.0)},
        {"boundary isochore at 374.1189 C", 0.7336218913, Theta(kCriticalTemperatureLimit)},
        {"chi 0.6 at theta 1.2", 0.6, 1.2},
    };
};

TEST_F(DenseSeriesThree, PublicKernelsUseThePrintedTable)
{
    for (const StatePoint& p : points_) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(DenseHelmholtz(p.chi, p.theta), DenseHelmholtz(kDenseSeries, p.chi, p.theta));
        EXPECT_EQ(DenseHelmholtzV(p.chi, p.theta), DenseHelmholtzV(kDenseSeries, p.chi, p.theta));
        EXPECT_EQ(DenseHelmholtzVV(p.chi, p.theta), DenseHelmholtzVV(kDenseSeries, p.chi, p.theta));
        EXPECT_EQ(DenseHelmholtzVT(p.chi, p.theta), DenseHelmholtzVT(kDenseSeries, p.chi, p.theta));
    }
}

TEST_F(DenseSeriesThree, ConstantChangesPsiButNoChiDerivative)
{
    DenseSeriesTable changed = kDenseSeries;
    constexpr double kShift = 1.0;
    changed.c[0][3] += kShift;
    // ψ moves by the shift times F3(θ); two values of order 10 differ to a few ulps.
    constexpr double kPsiRounding = 1e-12;
    for (const StatePoint& p : points_) {
        SCOPED_TRACE(p.name);
        const double f3 = TemperatureFactors(p.theta)[3];
        ASSERT_GT(std::abs(f3), 1e3 * kPsiRounding);
        EXPECT_NEAR(DenseHelmholtz(changed, p.chi, p.theta) - DenseHelmholtz(p.chi, p.theta), kShift * f3,
                    kPsiRounding);
        EXPECT_EQ(DenseHelmholtzV(changed, p.chi, p.theta), DenseHelmholtzV(p.chi, p.theta));
        EXPECT_EQ(DenseHelmholtzVV(changed, p.chi, p.theta), DenseHelmholtzVV(p.chi, p.theta));
        EXPECT_EQ(DenseHelmholtzVT(changed, p.chi, p.theta), DenseHelmholtzVT(p.chi, p.theta));
    }
}

TEST_F(DenseSeriesThree, EntriesPastItsLengthAreNeverRead)
{
    DenseSeriesTable changed = kDenseSeries;
    for (int j = 1; j < 13; ++j)
        changed.c[j][3] = 1e3;
    for (const StatePoint& p : points_) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(DenseHelmholtz(changed, p.chi, p.theta), DenseHelmholtz(p.chi, p.theta));
        EXPECT_EQ(DenseHelmholtzV(changed, p.chi, p.theta), DenseHelmholtzV(p.chi, p.theta));
        EXPECT_EQ(DenseHelmholtzVV(changed, p.chi, p.theta), DenseHelmholtzVV(p.chi, p.theta));
        EXPECT_EQ(DenseHelmholtzVT(changed, p.chi, p.theta), DenseHelmholtzVT(p.chi, p.theta));
    }
}

// Entropy and enthalpy at (p, t, v): the volume is the caller's, and the
// pressure argument enters the enthalpy only through p·v.
TEST(SteamEquationProperties, PressureArgumentEntersEnthalpyOnlyAsPV)
{
    using Property = double (*)(double, double, double);
    struct Row {
        const char* name;
        Property entropy, enthalpy;
        double t, v;
    } rows[] = {
        {"steam at 200 C", SteamEquationEntropy, SteamEquationEnthalpy, 200.0, 0.1272},
        {"dense fluid at 360 C", DenseEquationEntropy, DenseEquationEnthalpy, 360.0, 0.0016},
    };
    // An enthalpy of order 1e6 J/kg computed twice: rounding of a few ulps.
    constexpr double kEnthalpyRounding = 1e-8;
    const double p1 = 1e5;
    const double p2 = 3e7;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.entropy(p1, row.t, row.v), row.entropy(p2, row.t, row.v));
        EXPECT_NEAR(row.enthalpy(p2, row.t, row.v) - row.enthalpy(p1, row.t, row.v), (p2 - p1) * row.v,
                    kEnthalpyRounding * std::abs(row.enthalpy(p1, row.t, row.v)));
    }
}

// States of the later industrial formulation: saturated steam at 100 C and
// its verification states at 500 kg/m3. The two formulations differ by a
// few tenths of a percent near the critical point.
TEST(SteamEquationProperties, AgreeWithSteamTables)
{
    using Property = double (*)(double, double, double);
    struct Row {
        const char* name;
        Property entropy, enthalpy;
        double p, t, v;
        double s, h;
    } rows[] = {
        {"saturated steam at 100 C", SteamEquationEntropy, SteamEquationEnthalpy, 101418.0, 100.0, 1.67186, 7354.1,
         2675.57e3},
        {"500 kg/m3 at 650 K", DenseEquationEntropy, DenseEquationEnthalpy, 25.5837018e6, 650.0 - kCelsiusOffset, 0.002,
         4054.27273, 1863.43019e3},
        {"500 kg/m3 at 750 K", DenseEquationEntropy, DenseEquationEnthalpy, 78.3095639e6, 750.0 - kCelsiusOffset, 0.002,
         4469.71906, 2258.68845e3},
    };
    constexpr double kFormulationDifference = 5e-3;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_NEAR(row.entropy(row.p, row.t, row.v), row.s, kFormulationDifference * row.s);
        EXPECT_NEAR(row.enthalpy(row.p, row.t, row.v), row.h, kFormulationDifference * row.h);
    }
}

// The estimates' instance of the terms, in Magnitude arithmetic with powers
// by repeated multiplication, lies within its own error bound of the plain
// instance: every factor and derivative, over both equations' temperatures
// and volumes. A power or constant taken wrongly by either instance is off by
// far more than the bound.
TEST(SteamEquationTerms, MultipliedMagnitudesBoundThePlainTerms)
{
    using M = Magnitude;
    using Plain = double (*)(double);
    // Within the bound, and the bound no wider than F3's cancellation makes it.
    const auto bounds = [](M estimate, double plain) {
        return std::fabs(estimate.v - plain) <= ErrorOf(estimate) &&
               ErrorOf(estimate) < 1e-6 * (std::fabs(plain) + 1.0);
    };
    for (double theta = 0.42; theta <= 1.3; theta += 0.0173) {
        SCOPED_TRACE(theta);
        MultipliedPowers<M> p(Of(theta));
        const std::array<M, 7> f[3] = {SteamEquationData::SteamFactorsOf<0>(Of(theta), p),
                                       SteamEquationData::SteamFactorsOf<1>(Of(theta), p),
                                       SteamEquationData::SteamFactorsOf<2>(Of(theta), p)};
        const CommonFactors plain[3] = {TemperatureFactors(theta), TemperatureFactorsT(theta),
                                        TemperatureFactorsTT(theta)};
        const Plain plainF6[3] = {SteamEquationData::SteamFactor6, SteamEquationData::SteamFactor6T,
                                  SteamEquationData::SteamFactor6TT};
        const M part[3] = {IdealPartOf<0>(Of(theta), p), IdealPartOf<1>(Of(theta), p), IdealPartOf<2>(Of(theta), p)};
        const Plain plainPart[3] = {HelmholtzTemperaturePart, HelmholtzTemperaturePartT, HelmholtzTemperaturePartTT};
        for (int order = 0; order < 3; ++order) {
            SCOPED_TRACE(order);
            for (std::size_t i = 0; i < kCommonFactorCount; ++i)
                EXPECT_TRUE(bounds(f[order][i], plain[order][i])) << "F" << i;
            EXPECT_TRUE(bounds(f[order][6], plainF6[order](theta))) << "F6";
            EXPECT_TRUE(bounds(part[order], plainPart[order](theta))) << "ideal part";
        }
    }
    const Plain plainLog[3] = {VolumeLog, VolumeLogV, VolumeLogVV};
    for (double chi = 0.35; chi < 400.0; chi *= 1.19) {
        SCOPED_TRACE(chi);
        MultipliedPowers<M> p(Of(chi));
        const M log[3] = {VolumeLogOf<0>(Of(chi), p), VolumeLogOf<1>(Of(chi), p), VolumeLogOf<2>(Of(chi), p)};
        for (int order = 0; order < 3; ++order)
            EXPECT_TRUE(bounds(log[order], plainLog[order](chi))) << "L of order " << order;
    }
}

}  // namespace
