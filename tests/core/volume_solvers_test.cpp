#include <gtest/gtest.h>

#include "reference_rows.h"

#include <cmath>
#include <functional>

#include "equations/HotSteamEquation.h"
#include "equations/ReducingConstants.h"
#include "equations/SaturationLine.h"
#include "equations/SteamEquations.h"
#include "equations/VolumeSolvers.h"

namespace {

TEST(VolumeSolvers, ReproduceReferenceVolumes)
{
    const ReferenceRow rows[] = {
        {"steam vapour root, 10 bar 300 C", [] { return SteamEquationVapourVolume(1e6, 300.0); }, 0.25796, 5e-6},
        {"dense fluid, 300 bar 400 C", [] { return DenseEquationVolume(3e7, 400.0); }, 0.0027683, 5e-8},
        {"dense fluid, 1000 bar 340 C, root just above the march start", [] { return DenseEquationVolume(1e8, 340.0); },
         0.00128955, 5e-9},
        {"hot steam, 100 bar 700 C", [] { return HotSteamEquationVolume(1e7, 700.0); }, 0.0435566, 5e-8},
        {"steam liquid root on the saturation line at 371.35 C",
         [] { return SteamEquationLiquidVolume(21395175.0, 371.35); }, 0.0023261, 5e-8},
        {"dense fluid on the saturation line at 371.35 C", [] { return DenseEquationVolume(21395175.0, 371.35); },
         0.0023266, 5e-8},
        {"steam vapour root searched from 0.003147, 210 bar 370 C",
         [] { return SteamEquationVapourVolume(21000000.0, 370.0); }, 0.0051534, 5e-8},
    };
    ExpectReferenceRows(rows);
}

// Each solver's volume gives back the requested pressure through its equation.
TEST(VolumeSolvers, VolumeReproducesPressureOfItsEquation)
{
    using Kernel = double (*)(double, double);
    struct Row {
        const char* name;
        double (*solve)(double, double);
        Kernel kernelV;
        double p, t;
    };
    const Row rows[] = {
        {"steam vapour, 1 bar 150 C", SteamEquationVapourVolume, SteamHelmholtzV, 1e5, 150.0},
        {"steam vapour, 150 bar 500 C", SteamEquationVapourVolume, SteamHelmholtzV, 1.5e7, 500.0},
        {"steam vapour near critical, 220 bar 374 C", SteamEquationVapourVolume, SteamHelmholtzV, 2.2e7, 374.0},
        {"steam liquid, 219 bar 373 C", SteamEquationLiquidVolume, SteamHelmholtzV, 2.19e7, 373.0},
        {"steam liquid, 222 bar 374.1189 C", SteamEquationLiquidVolume, SteamHelmholtzV, 2.22e7, 374.1189},
        {"dense, 250 bar 380 C", DenseEquationVolume, DenseHelmholtzV, 2.5e7, 380.0},
        {"dense, 1000 bar 550 C", DenseEquationVolume, DenseHelmholtzV, 1e8, 550.0},
        {"dense, 200 bar 360 C", DenseEquationVolume, DenseHelmholtzV, 2e7, 360.0},
        {"hot steam, 0.1 bar 800 C", HotSteamEquationVolume, HotSteamHelmholtzV, 1e4, 800.0},
        {"hot steam, 1000 bar 600 C", HotSteamEquationVolume, HotSteamHelmholtzV, 1e8, 600.0},
    };
    // A relative volume tolerance of 1e-9 moves the pressure by about that much
    // times the compressibility; 1e-6 leaves room for stiff liquid-like states.
    constexpr double kPressureTolerance = 1e-6;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const double v = row.solve(row.p, row.t);
        const double pe = -kReducingPressure * row.kernelV(ReducedVolume(v), ReducedTemperature(row.t));
        EXPECT_NEAR(pe, row.p, kPressureTolerance * row.p);
    }
}

// At 1000 Pa and below the ideal-gas volume 461·T/p replaces a bisection that
// cannot leave its bracket; above 1000 Pa the bracket end stands.
TEST(VolumeSolvers, LowPressureFloorAppliesUpTo1000PaInclusive)
{
    EXPECT_DOUBLE_EQ(SteamEquationVapourVolume(100.0, 100.0), 461.0 * 373.15 / 100.0);
    EXPECT_NEAR(SteamEquationVapourVolume(100.0, 100.0), 1720.2215, 5e-5);
    EXPECT_DOUBLE_EQ(HotSteamEquationVolume(100.0, 700.0), 461.0 * 973.15 / 100.0);

    // Equation A at 700 °C and 1000 Pa has its root above 400 m3/kg.
    EXPECT_DOUBLE_EQ(SteamEquationVapourVolume(1000.0, 700.0), 461.0 * 973.15 / 1000.0);
    EXPECT_NEAR(SteamEquationVapourVolume(1000.5, 700.0), 400.0, 1e-6 * 400.0);
    // Equation C at 1100 °C and 1000 Pa has its root above 500 m3/kg.
    EXPECT_NEAR(HotSteamEquationVolume(1000.5, 1100.0), 500.0, 1e-6 * 500.0);

    // Where the real root lies inside the bracket it is larger than the floor
    // (461.51 against 461 J/(kg·K)) and stands.
    const double v = SteamEquationVapourVolume(1000.0, 20.0);
    EXPECT_GT(v, 461.0 * 293.15 / 1000.0);
    EXPECT_NEAR(-kReducingPressure * SteamHelmholtzV(ReducedVolume(v), ReducedTemperature(20.0)), 1000.0, 1e-6);
}

// The vapour root is searched from 0.003147 for 365.71 <= t < 374.1189 and
// 20 MPa <= p < 22.115 MPa, from 0.0019 elsewhere. Just above the saturation
// pressure the search from 0.0019 finds the liquid-like root of the steam
// equation, the narrow search only the end of its bracket.
TEST(VolumeSolvers, VapourRootSearchedAboveLiquidBracketNearCriticalPoint)
{
    constexpr double kNarrowLowerEnd = 0.003147;
    struct Row {
        const char* name;
        double p, t;
        bool narrow;
    };
    const Row rows[] = {
        {"inside, 210 bar 365.71 C", 21000000.0, 365.71, true},
        {"below the window, 210 bar 365.70 C", 21000000.0, 365.70, false},
        {"inside, 221.149 bar 374 C", 22114900.0, 374.0, true},
        {"at the critical pressure limit, 221.15 bar 374 C", 22115000.0, 374.0, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_GT(row.p, SaturationPressure(row.t));
        const double v = SteamEquationVapourVolume(row.p, row.t);
        if (row.narrow)
            EXPECT_NEAR(v, kNarrowLowerEnd, 1e-9 * kNarrowLowerEnd);
        else
            EXPECT_LT(v, kNarrowLowerEnd);
    }
}

// The dense-fluid march has an upper limit: a state with no dense root returns
// a volume at about 0.01 m3/kg instead of marching on.
TEST(VolumeSolvers, DenseMarchStopsForStatesWithoutDenseRoot)
{
    struct Row {
        const char* name;
        double p, t;
    };
    const Row rows[] = {
        {"zero pressure, 500 C", 0.0, 500.0},
        {"negative pressure, 450 C", -1e5, 450.0},
        {"vapour-like, 1 bar 500 C", 1e5, 500.0},
        {"vapour-like, 10 bar 550 C", 1e6, 550.0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_NEAR(DenseEquationVolume(row.p, row.t), 0.01, 3e-5);
    }
    // A non-number ends the march at its first comparison.
    EXPECT_LT(DenseEquationVolume(std::nan(""), 400.0), 0.0013);
}

// Below the dense-fluid equation's pressure minimum at 400 °C (about 26.6 MPa
// near 0.0038 m3/kg) the march passes the minimum on a rising step; the
// bisection then follows the rising slope and ends on the near side of the
// minimum, one march step below it.
TEST(VolumeSolvers, DenseBisectionFollowsTheSlopeOfTheLastMarchStep)
{
    const double t = 400.0;
    const auto pe = [t](double v) {
        return -kReducingPressure * DenseHelmholtzV(ReducedVolume(v), ReducedTemperature(t));
    };
    double vMin = 0.00125;
    for (double v = 0.00125; v < 0.006; v = v + 1e-5) {
        if (pe(v) < pe(vMin))
            vMin = v;
    }
    ASSERT_GT(pe(vMin), 2e7);
    const double v = DenseEquationVolume(2e7, t);
    EXPECT_LT(v, vMin);
    EXPECT_NEAR(v, vMin - 1e-5, 1e-9);
}

}  // namespace
