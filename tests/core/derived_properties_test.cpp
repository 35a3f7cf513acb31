#include "calculation/DerivedProperties.h"

#include <gtest/gtest.h>

#include <cmath>

#include "equations/FormulationLimits.h"
#include "equations/SaturationLine.h"
#include "equations/SideFunctions.h"
#include "equations/VolumeSolvers.h"

namespace {

enum class Side { Liquid, Vapour };

double SideVolume(Side side, double p, double t)
{
    return side == Side::Liquid ? LiquidVolume(p, t) : VapourVolume(p, t);
}

using SideFunction = double (*)(double p, double t, double v);

// The four selected quantities of one side, in DerivedQuantity order.
struct SideQuantity {
    const char* name;
    DerivedQuantity quantity;
    SideFunction liquid;
    SideFunction vapour;
};

constexpr SideQuantity kQuantities[] = {
    {"cp", DerivedQuantity::Cp, LiquidCp, VapourCp},
    {"dp/dv", DerivedQuantity::DpDv, LiquidDpDv, VapourDpDv},
    {"dp/dT", DerivedQuantity::DpDt, LiquidDpDt, VapourDpDt},
    {"dv/dp at s", DerivedQuantity::DvDpS, LiquidDvDpS, VapourDvDpS},
};

double SoundSpeed(SideFunction invSq, double p, double t, double v) { return 1.0 / std::sqrt(invSq(p, t, v)); }

struct ReferenceRow {
    const char* name;
    Side side;
    double p, t;
    double (*property)(double p, double t, double v);
    double expected;
    double halfLastDigit;  // the reference is given to this many digits
};

}  // namespace

// Evaluating the formulas exactly as written gives, at 10 MPa and 575 °C,
// cp = 2466.833 J/(kg·K) and W = 686.8391 m/s (not 2467.110 and 686.8775), and
// at 1 MPa and 300 °C β = 1.92228244e-3 1/K, which rounds to 1.922282e-3.
TEST(DerivedProperties, ReproduceReferenceStates)
{
    const ReferenceRow rows[] = {
        {"water 1 MPa 100 C: cp", Side::Liquid, 1e6, 100, LiquidCp, 4213.624, 0.5e-3},
        {"water 1 MPa 100 C: cv", Side::Liquid, 1e6, 100, LiquidCv, 3774.487, 0.5e-3},
        {"water 1 MPa 100 C: W", Side::Liquid, 1e6, 100,
         [](double p, double t, double v) { return SoundSpeed(LiquidInvSoundSpeedSq, p, t, v); }, 1522.185, 0.5e-3},
        {"water 1 MPa 100 C: beta", Side::Liquid, 1e6, 100, LiquidExpansion, 7.529911e-4, 0.5e-10},
        {"steam 1 MPa 300 C: cp", Side::Vapour, 1e6, 300, VapourCp, 2140.536, 0.5e-3},
        {"steam 1 MPa 300 C: cv", Side::Vapour, 1e6, 300, VapourCv, 1608.165, 0.5e-3},
        {"steam 1 MPa 300 C: W", Side::Vapour, 1e6, 300,
         [](double p, double t, double v) { return SoundSpeed(VapourInvSoundSpeedSq, p, t, v); }, 578.4318, 0.5e-4},
        {"steam 1 MPa 300 C: beta", Side::Vapour, 1e6, 300, VapourExpansion, 1.922282e-3, 0.5e-9},
        {"steam 10 MPa 575 C (spline): cp", Side::Vapour, 1e7, 575, VapourCp, 2466.833, 0.5e-3},
        {"steam 10 MPa 575 C (spline): W", Side::Vapour, 1e7, 575,
         [](double p, double t, double v) { return SoundSpeed(VapourInvSoundSpeedSq, p, t, v); }, 686.8391, 0.5e-4},
    };
    for (const ReferenceRow& row : rows) {
        SCOPED_TRACE(row.name);
        const double v = SideVolume(row.side, row.p, row.t);
        EXPECT_NEAR(row.property(row.p, row.t, v), row.expected, row.halfLastDigit);
    }
}

// cp, (∂v/∂T)p and (∂p/∂v)T against central differences of the side's own
// enthalpy and volume, one state per equation of state.
TEST(DerivedProperties, AgreeWithDifferencesOfEnthalpyAndVolume)
{
    struct Row {
        const char* name;
        Side side;
        double p, t;
    };
    const Row rows[] = {
        {"liquid-water equation", Side::Liquid, 1e6, 100},
        {"dense-fluid equation", Side::Liquid, 3e7, 380},
        {"steam equation", Side::Vapour, 1e6, 300},
        {"hot-steam equation", Side::Vapour, 1e7, 700},
    };
    const double dt = 0.01;     // K
    const double dpRel = 1e-4;  // of p
    // Volume roots stop at a relative 1e-9; over these steps that leaves some 1e-5.
    const double differenceTolerance = 1e-4;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const bool liquid = row.side == Side::Liquid;
        const auto enthalpy = [&](double t) {
            const double v = SideVolume(row.side, row.p, t);
            return liquid ? LiquidEnthalpy(row.p, t, v) : VapourEnthalpy(row.p, t, v);
        };
        const double v = SideVolume(row.side, row.p, row.t);
        const double cp = (enthalpy(row.t + dt) - enthalpy(row.t - dt)) / (2 * dt);
        const double dvdt =
            (SideVolume(row.side, row.p, row.t + dt) - SideVolume(row.side, row.p, row.t - dt)) / (2 * dt);
        const double dp = dpRel * row.p;
        const double dvdp =
            (SideVolume(row.side, row.p + dp, row.t) - SideVolume(row.side, row.p - dp, row.t)) / (2 * dp);

        const double cpSide = liquid ? LiquidCp(row.p, row.t, v) : VapourCp(row.p, row.t, v);
        const double dvdtSide = liquid ? LiquidDvDt(row.p, row.t, v) : VapourDvDt(row.p, row.t, v);
        const double dpdvSide = liquid ? LiquidDpDv(row.p, row.t, v) : VapourDpDv(row.p, row.t, v);
        EXPECT_NEAR(cpSide / cp, 1.0, differenceTolerance);
        EXPECT_NEAR(dvdtSide / dvdt, 1.0, differenceTolerance);
        EXPECT_NEAR(dpdvSide * dvdp, 1.0, differenceTolerance);
    }
}

TEST(DerivedProperties, HeatCapacitiesAndSoundSpeedArePhysical)
{
    struct Row {
        const char* name;
        Side side;
        double p, t;
    };
    // clang-format off
    const Row rows[] = {
        {"cold water", Side::Liquid, 1e5, 20},   {"water 345 C", Side::Liquid, 2e7, 345},
        {"dense fluid", Side::Liquid, 5e7, 450}, {"near-critical water", Side::Liquid, 21.9e6, 373},
        {"steam", Side::Vapour, 1e5, 150},       {"spline steam", Side::Vapour, 3e7, 560},
        {"hot steam", Side::Vapour, 1e8, 800},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const bool liquid = row.side == Side::Liquid;
        const double v = SideVolume(row.side, row.p, row.t);
        const double cp = liquid ? LiquidCp(row.p, row.t, v) : VapourCp(row.p, row.t, v);
        const double cv = liquid ? LiquidCv(row.p, row.t, v) : VapourCv(row.p, row.t, v);
        const double invW2 = liquid ? LiquidInvSoundSpeedSq(row.p, row.t, v) : VapourInvSoundSpeedSq(row.p, row.t, v);
        EXPECT_GT(cv, 0.0);
        EXPECT_GT(cp, cv);
        EXPECT_GT(invW2, 0.0);
    }
}

// At the critical temperature on the saturation line the factor has faded to
// 1 (cp, ∂p/∂v, ∂v/∂p at s: the steam equation's liquid root) or reached the
// tabulated saturation value 271028.66 Pa/K (∂p/∂T).
TEST(DerivedNearCritical, UsedAt374_1189)
{
    const double t = kCriticalTemperatureLimit;
    const double p = SaturationPressure(t);
    ASSERT_LT(p, BoundaryPressure(t));
    const double v = LiquidVolume(p, t);
    const double vRoot = SteamEquationLiquidVolume(p, t);
    // ts = SaturationTemperature(p) misses t by up to some 1e-6 K.
    const double saturationTolerance = 1e-5;  // relative

    EXPECT_NEAR(LiquidCp(p, t, v) / EquationDerivative(DerivedQuantity::Cp, Equation::Steam, p, t, vRoot), 1.0,
                saturationTolerance);
    EXPECT_NEAR(LiquidDpDv(p, t, v) / EquationDerivative(DerivedQuantity::DpDv, Equation::Steam, p, t, vRoot), 1.0,
                saturationTolerance);
    EXPECT_NEAR(LiquidDvDpS(p, t, v) / EquationDerivative(DerivedQuantity::DvDpS, Equation::Steam, p, t, v), 1.0,
                saturationTolerance);
    EXPECT_NEAR(LiquidDpDt(p, t, v) / 271028.663515043, 1.0, saturationTolerance);
    for (const SideQuantity& q : kQuantities) {
        SCOPED_TRACE(q.name);
        EXPECT_NE(q.liquid(p, t, v), EquationDerivative(q.quantity, Equation::Dense, p, t, v));
    }
}

// On the saturation line inside the window ∂p/∂T follows the table at ts.
TEST(DerivedNearCritical, DpDtFollowsTheSaturationTable)
{
    const double x[4] = {369.35, 370.35, 371.35, 374.1189};
    const double y[4] = {359932.0993225715, 344787.5330006498, 330298.1110689547, 271028.663515043};
    for (double p : {21.6e6, 21.9e6, 22.1e6}) {
        SCOPED_TRACE(p);
        const double ts = SaturationTemperature(p);
        ASSERT_GT(ts, kNearCriticalStart);
        EXPECT_NEAR(LiquidDpDt(p, ts, LiquidVolume(p, ts)) / CubicSplineValue(4, x, y, ts), 1.0, 1e-12);
    }
}

// Between the boundary temperature and the saturation temperature of a
// pressure the correction factor is a polynomial in t: the line from tb to
// the value at ts, times the line of the 371.35 °C ratio fading to 1 (a
// quadratic), or a straight line for ∂p/∂T. It is read back as the ratio to
// the steam equation's value at the volume that each quantity scales: the
// steam liquid root, or the liquid side's own volume for ∂v/∂p at s.
TEST(DerivedNearCritical, FactorIsPolynomialInTemperature)
{
    const double p = 21.9e6;
    const double tb = BoundaryTemperature(p), ts = SaturationTemperature(p);
    ASSERT_GT(ts - tb, 0.3);
    const double step = (ts - tb) / 5;
    const double roundingTolerance = 1e-9;  // of the factor
    for (const SideQuantity& q : kQuantities) {
        SCOPED_TRACE(q.name);
        double factor[4];
        for (int k = 0; k < 4; ++k) {
            const double t = tb + (k + 1) * step;
            const double v = LiquidVolume(p, t);
            const double vScaled = q.quantity == DerivedQuantity::DvDpS ? v : SteamEquationLiquidVolume(p, t);
            factor[k] = q.liquid(p, t, v) / EquationDerivative(q.quantity, Equation::Steam, p, t, vScaled);
        }
        const double scale = roundingTolerance * std::abs(factor[1]);
        EXPECT_NEAR(factor[3] - 3 * factor[2] + 3 * factor[1] - factor[0], 0.0, scale);  // at most quadratic
        if (q.quantity == DerivedQuantity::DpDt) {
            EXPECT_NEAR(factor[2] - 2 * factor[1] + factor[0], 0.0, scale);  // linear
        }
    }
}
