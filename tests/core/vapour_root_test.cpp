// Where the steam equation's vapour volume search ends at the end of its
// bracket without a change of sign, every value of the state that needs that
// volume is blank, in every mode and in both evaluations; where it finds its
// root, the values are shown. Whether the search found a root is judged here
// from the equation's own pressure on both sides of the volume it returned.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "calculation/PropertiesCalc.h"
#include "calculation/PhysicsEvaluation.h"
#include "equations/FormulationLimits.h"
#include "equations/ReducingConstants.h"
#include "equations/SaturationLine.h"
#include "equations/SideFunctions.h"
#include "equations/SteamEquations.h"
#include "fast/FastEvaluation.h"
#include "fast/FastPhysics.h"
#include "equations/VolumeSolvers.h"

namespace {

std::string Text(double x)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g", x);
    return buffer;
}

double SteamPressure(double v, double t)
{
    return -kReducingPressure * SteamHelmholtzV(ReducedVolume(v), ReducedTemperature(t));
}

// The pressure of the steam equation minus p changes its sign across the
// vapour volume the side gives at (p, t): a root lies within 1e-8 of it. Above
// the bracket's end of 400 m3/kg the ideal-gas floor of 1000 Pa and below
// stands for the root, as the formulation has it.
bool VapourRootAt(double p, double t)
{
    const double v = VapourVolume(p, t);
    if (v > kSteamVapourBracketHigh)
        return true;
    const double below = SteamPressure(v * (1.0 - 1e-8), t) - p;
    const double above = SteamPressure(v * (1.0 + 1e-8), t) - p;
    return (below > 0.0) != (above > 0.0);
}

// The rows of the steam column computed with the state's own volume.
constexpr int kVolumeRows[] = {RowEnthalpy, RowDensity,      RowSpecificVolume, RowInternalEnergy, RowEntropy,
                               RowCv,       RowKinViscosity, RowDynViscosity,   RowSoundSpeed};
// Rows that need the volume too, where the near-critical band has not blanked them already.
constexpr int kBandRows[] = {RowCp, RowConductivity, RowPrandtl, RowExpansion};

struct State {
    int mode;
    double first;   // bar, or °C in the ts mode
    double second;  // °C in the p,t mode
};

struct Zone {
    const char* name;
    std::vector<State> states;
};

std::vector<Zone> Zones()
{
    std::vector<Zone> zones;
    Zone pt{"p,t over 221.111..221.145 bar and 374.1035..374.1164 °C", {}};
    for (int i = 0; i <= 17; ++i)
        for (int j = 0; j <= 21; ++j)
            pt.states.push_back({ModePT, 221.111 + 0.002 * i, 374.1035 + 0.0006 * j});
    zones.push_back(pt);
    Zone belowSaturation{"p,t within 2e-7 below the saturation pressure", {}};
    for (int i = 0; i <= 21; ++i) {
        const double t = 374.1035 + 0.0006 * i;
        for (int k = 1; k <= 10; ++k)
            belowSaturation.states.push_back({ModePT, SaturationPressure(t) * 1e-5 * (1.0 - 2e-8 * k), t});
    }
    zones.push_back(belowSaturation);
    Zone ts{"ts over 374.1025..374.1175 °C", {}};
    for (int i = 0; i <= 75; ++i)
        ts.states.push_back({ModeTs, 374.1025 + 0.0002 * i, 0.0});
    zones.push_back(ts);
    Zone ps{"ps over 221.105..221.149 bar", {}};
    for (int i = 0; i <= 88; ++i)
        ps.states.push_back({ModePs, 221.105 + 0.0005 * i, 0.0});
    zones.push_back(ps);
    // At 700 Pa the root leaves the bracket's upper end of 400 m3/kg just
    // before the low-pressure floor (461·T/p) takes over, near 334 °C.
    Zone low{"p,t at 700 Pa over 330..340 °C", {}};
    for (int j = 0; j <= 50; ++j)
        low.states.push_back({ModePT, 0.007, 330.0 + 0.2 * j});
    zones.push_back(low);
    return zones;
}

TEST(VapourRoot, ValuesNeedingTheVolumeAreBlankExactlyWhereTheSearchHasNoRoot)
{
    for (const Zone& zone : Zones()) {
        SCOPED_TRACE(zone.name);
        for (const bool plain : {false, true}) {
            SCOPED_TRACE(plain ? "plain evaluation" : "fast evaluation");
            int withRoot = 0, withoutRoot = 0;
            // The plain evaluation, some twenty times slower, on every third state.
            for (std::size_t n = 0; n < zone.states.size(); n += plain ? 3 : 1) {
                const State& s = zone.states[n];
                CPropertiesCalc calc(plain ? PlainEvaluation() : FastEvaluation());
                calc.SelectMode(s.mode);
                if (calc.m_phase != SaturationLine)
                    calc.m_phase = Pending;
                const bool twoArguments = s.mode == ModePT;
                ASSERT_TRUE(calc.CheckAndCalculate(Text(s.first), twoArguments ? Text(s.second) : "", true));
                SCOPED_TRACE(Text(s.first) + " " + (twoArguments ? Text(s.second) : std::string()));
                // The state the columns show, and its saturation temperature.
                const double p = calc.m_summary[1] * 1e5;
                const double t = calc.m_summary[2];
                const double ts = s.mode == ModePT ? SaturationTemperature(p) : t;
                const bool steamShown = calc.m_phase != Water;
                const bool rootAtT = VapourRootAt(p, t);
                const bool rootAtTs = VapourRootAt(p, ts);
                if (steamShown) {
                    ++(rootAtT ? withRoot : withoutRoot);
                    for (int row : kVolumeRows)
                        EXPECT_EQ(calc.m_shown[1][row] == SentinelBlank, !rootAtT) << "row " << row;
                    for (int row : kBandRows)
                        EXPECT_TRUE(rootAtT || calc.m_shown[1][row] == SentinelBlank) << "row " << row;
                }
                // The latent heat needs the saturated vapour; the dryness too.
                if (calc.m_phase != Water && calc.m_phase != Steam) {
                    EXPECT_EQ(calc.m_summary[3] == SentinelBlank, !rootAtTs);
                }
                if (s.mode == ModePT && (calc.m_phase == Water || calc.m_phase == Steam)) {
                    const bool xKnown = rootAtTs && (calc.m_phase == Water || rootAtT);
                    EXPECT_EQ(calc.m_summary[0] == SentinelBlank, !xKnown);
                }
                // What needs no vapour volume stays: P, T, and the water column.
                EXPECT_NE(calc.m_summary[1], SentinelBlank);
                EXPECT_NE(calc.m_summary[2], SentinelBlank);
                if (calc.m_phase != Steam) {
                    EXPECT_NE(calc.m_shown[0][RowDensity], SentinelBlank);
                }
            }
            // Each zone holds states of both kinds.
            EXPECT_GT(withRoot, 0);
            EXPECT_GT(withoutRoot, 0);
        }
    }
}

// Between 550 and 600 °C the vapour volume is a spline through the knots'
// roots; above 1000 Pa their searches find them at every pressure of the
// range, at and below it the knots are searched again.
TEST(VapourRoot, TheKnotsOfTheVapourSplineHaveRootsAbove1000Pa)
{
    for (const double t : kVapourKnotTemperatures) {
        SCOPED_TRACE(t);
        for (double logP = std::log(1000.001); logP <= std::log(1e8); logP += 0.05) {
            const double p = std::exp(logP);
            EXPECT_TRUE(VapourVolumeFound(p, t, VapourVolume(p, t))) << p;
            EXPECT_TRUE(VapourVolumeFound(p, 575.0, VapourVolume(p, 575.0))) << p;
        }
    }
}

TEST(VapourRoot, BetweenTheEquationsAKnotWithoutRootMakesTheVolumeUnfound)
{
    // At 550 °C the steam equation's root leaves the bracket of 400 m3/kg at
    // about 948.7 Pa, before the floor 461·T/p passes 400 m3/kg.
    const double p = 948.70411051041765;
    ASSERT_FALSE(VapourVolumeFound(p, 550.0, VapourVolume(p, 550.0)));
    for (const double t : {560.0, 575.0, 590.0}) {
        SCOPED_TRACE(t);
        EXPECT_FALSE(VapourVolumeFound(p, t, VapourVolume(p, t)));
        EXPECT_TRUE(VapourVolumeFound(1.5 * p, t, VapourVolume(1.5 * p, t)));
    }
}

// The fast evaluation answers from the knots' volumes it remembers for the
// call; its answer must be the plain one wherever the knots are searched
// again, on both sides of the pressure where a knot loses its root.
TEST(VapourRoot, TheFastEvaluationFindsTheKnotsRootsAsThePlainOneDoes)
{
    int unfound = 0;
    for (const double p : {611.7, 700.0, 900.0, 948.70411051041765, 948.8, 1000.0}) {
        for (const double t : {550.5, 560.0, 575.0, 590.0, 599.5}) {
            SCOPED_TRACE(std::to_string(p) + " Pa, " + std::to_string(t) + " °C");
            const bool plain = VapourVolumeFound(p, t, VapourVolume(p, t));
            FastPhysics fast;
            EXPECT_EQ(fast.VapourVolumeIsRoot(p, t, fast.Volume(PlaneSide::Vapour, p, t)), plain);
            unfound += plain ? 0 : 1;
        }
    }
    EXPECT_GT(unfound, 0);  // the table holds states without a root
}

}  // namespace
