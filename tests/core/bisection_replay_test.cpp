// The replays of the volume solvers give the solvers' results bit for bit,
// also where an isotherm of the steam equation is not monotone and where the
// bracket holds no root at all.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

#include "sanitizer_build.h"
#include "fast/BisectionReplay.h"
#include "fast/KernelFamilies.h"
#include "equations/ReducingConstants.h"
#include "equations/SaturationLine.h"
#include "equations/VolumeSolvers.h"

namespace {

#ifdef UNDER_SANITIZER
constexpr int kStates = 1500;
#else
constexpr int kStates = 6000;
#endif

std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }

struct Draw {
    std::mt19937_64 random{71};
    double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); }
    double LogUniform(double lo, double hi) { return lo * std::pow(hi / lo, Uniform(0.0, 1.0)); }
};

// One replay against its solver over states drawn for it: the temperature,
// then the pressure at that temperature.
struct RootRow {
    const char* name;
    int states;
    double (*temperature)(Draw& d, int k);
    double (*pressure)(Draw& d, int k, double t);
    double (*replay)(double p, double t);
    double (*solver)(double p, double t);
};

TEST(BisectionReplay, EveryRootEqualsTheSolver)
{
    const RootRow rows[] = {
        // Vapour states, states near and on the saturation line, and the
        // liquid-like states where the side functions still ask for the root.
        {"steam equation, vapour root", kStates,
         [](Draw& d, int k) { return k % 3 == 0 ? d.Uniform(360.0, 376.0) : d.Uniform(0.0, 550.0); },
         [](Draw& d, int k, double t) {
             const double ps = SaturationPressure(std::min(t, 374.0));
             return k % 4 == 0 ? ps * d.Uniform(0.98, 1.0) : d.LogUniform(100.0, 1e8);
         },
         [](double p, double t) {
             HelmholtzTemperatureTerms terms(ReducedTemperature(t));
             return ReplaySteamEquationVapourVolume(IsothermModel(Equation::Steam, terms), p, t);
         },
         SteamEquationVapourVolume},
        {"steam equation, liquid root", kStates / 2, [](Draw& d, int) { return d.Uniform(360.0, 380.0); },
         [](Draw& d, int, double) { return d.Uniform(1.5e7, 3e7); },
         [](double p, double t) {
             HelmholtzTemperatureTerms terms(ReducedTemperature(t));
             return ReplaySteamEquationLiquidVolume(IsothermModel(Equation::Steam, terms), p);
         },
         SteamEquationLiquidVolume},
        {"hot-steam equation", kStates, [](Draw& d, int) { return d.Uniform(545.0, 800.0); },
         [](Draw& d, int, double) { return d.LogUniform(100.0, 1e8); },
         [](double p, double t) { return ReplayHotSteamEquationVolume(IsothermModel(ReducedTemperature(t)), p, t); },
         HotSteamEquationVolume},
        // The dense fluid's march and bisection.
        {"dense-fluid equation", kStates, [](Draw& d, int) { return d.Uniform(340.0, 550.0); },
         [](Draw& d, int k, double) { return k % 3 == 0 ? d.Uniform(1.4e7, 2.5e7) : d.LogUniform(1.4e7, 1e8); },
         [](double p, double t) {
             HelmholtzTemperatureTerms terms(ReducedTemperature(t));
             return ReplayDenseEquationVolume(IsothermModel(Equation::Dense, terms), p);
         },
         DenseEquationVolume},
    };
    for (const RootRow& row : rows) {
        SCOPED_TRACE(row.name);
        Draw d;
        for (int k = 0; k < row.states; ++k) {
            const double t = row.temperature(d, k);
            const double p = row.pressure(d, k, t);
            ASSERT_EQ(Bits(row.replay(p, t)), Bits(row.solver(p, t))) << "p " << p << ", t " << t;
        }
    }
}

TEST(BisectionReplay, RootsEqualTheSolverWithATableOfFallingVolumes)
{
    // Models of fixed temperatures with their falling segments made once, as
    // the fast evaluation keeps them, over the whole range of pressures.
    // At the end of the saturation line, where the columns above the critical
    // pressure take their latent heat, the table covers the whole bracket:
    // above the pressure at its low end there is no root, and every midpoint
    // is decided by its position.
    Draw d;
    const double lineTop = SaturationTemperature(1e8);
    for (double t : {200.0, 374.5, 545.0, 550.0, lineTop}) {
        HelmholtzTemperatureTerms terms(ReducedTemperature(t));
        IsothermModel steam(Equation::Steam, terms);
        const FallingTable table = MakeFallingTable(steam, 0.0019, 400.0, 2.0, kSteamTableFirstRatio);
        steam.UseFallingTable(&table);
        double maxError = 0.0;
        double minSlope = 0.0;
        if (t == lineTop) {
            EXPECT_TRUE(table.Covers(0.0019, 400.0, &maxError, &minSlope));
        }
        for (int k = 0; k < kStates / 8; ++k) {
            const double p = k % 2 == 0 ? d.LogUniform(100.0, 1e8) : d.Uniform(2e7, 5e7);
            ASSERT_EQ(Bits(ReplaySteamEquationVapourVolume(steam, p, t)), Bits(SteamEquationVapourVolume(p, t)))
                << "p " << p << ", t " << t;
        }
    }
    for (double t : {590.0, 600.0, 800.0}) {
        IsothermModel hot(ReducedTemperature(t));
        const FallingTable table = MakeFallingTable(hot, 0.001, 500.0);
        hot.UseFallingTable(&table);
        for (int k = 0; k < kStates / 8; ++k) {
            const double p = d.LogUniform(100.0, 1e8);
            ASSERT_EQ(Bits(ReplayHotSteamEquationVolume(hot, p, t)), Bits(HotSteamEquationVolume(p, t)))
                << "p " << p << ", t " << t;
        }
    }
    // The dense fluid's march, with segments of an eighth of an octave.
    for (double t : {SaturationTemperature(1e8), 360.0, 400.0}) {
        HelmholtzTemperatureTerms terms(ReducedTemperature(t));
        IsothermModel dense(Equation::Dense, terms);
        const FallingTable table = MakeFallingTable(dense, 0.00125, 0.0101, std::exp2(0.125));
        dense.UseFallingTable(&table);
        for (int k = 0; k < kStates / 8; ++k) {
            const double p = d.LogUniform(1.4e7, 1e8);
            ASSERT_EQ(Bits(ReplayDenseEquationVolume(dense, p)), Bits(DenseEquationVolume(p, t)))
                << "p " << p << ", t " << t;
        }
    }
}

}  // namespace
