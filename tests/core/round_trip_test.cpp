// Round trips over the whole range: a p,t state gives h, u and s; the p,h,
// p,u and p,s modes, typed those values, give back its temperature and phase.
// The grid includes states on either side of every branch edge, which must
// show finite values.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <iostream>
#include <string>

#include "calculation/PropertiesCalc.h"
#include "fast/FastEvaluation.h"
#include "equations/ReducingConstants.h"
#include "equations/SaturationLine.h"
#include "grids/NumberText.h"
#include "grids/StateGrid.h"

namespace {

// The bisection stops when two successive midpoints lie within 0.0001 °C.
constexpr double kSolverTolerance = 0.0002;  // °C
// On the boundary isochore the liquid and the vapour side do not meet: from
// about 300 bar up their enthalpies there differ by up to some 60 J/kg (and
// u and s alike), so a vapour state just above the isochore can have a value
// that the liquid side reaches first, and comes back as water a few
// thousandths of a degree below it. Above 958.5 bar the isochore ends at its
// bisection's bracket end, 3e-7 °C below the 550 °C where the classification
// switches to steam; the states between answer on the other side as well.
// There the inverse modes must only come back to the isochore, either side.
constexpr double kIsochoreBand = 0.01;  // °C
constexpr int kShards = 4;

// Within the band around the boundary isochore (above the saturation line's end).
bool NearTheBoundaryIsochore(double bar, double t)
{
    const double p = bar * 1e5;
    if (p < SaturationPressure(kCriticalTemperatureLimit))
        return false;
    return std::fabs(t - BoundaryTemperature(p)) <= kIsochoreBand ||
           (p > BoundaryPressure(550.0) && std::fabs(t - 550.0) <= kIsochoreBand);
}

struct InverseMode {
    const char* name;
    int code;
    int row;  // the property typed as the second argument
};
constexpr InverseMode kInverseModes[] = {
    {"p,h", ModePH, RowEnthalpy},
    {"p,u", ModePU, RowInternalEnergy},
    {"p,s", ModePS, RowEntropy},
};

// The Calculate command in a mode, as the mode button leaves it.
bool Calculate(CPropertiesCalc& calc, int mode, const std::string& first, const std::string& second)
{
    calc.SelectMode(mode);
    calc.m_phase = Pending;
    return calc.CheckAndCalculate(first, second, true);
}

// The column the table draws a single-phase state in.
int ShownColumn(const CPropertiesCalc& calc) { return calc.m_displayRegion == RegionWater ? 0 : 1; }

// A drawn value that is not a number, or "" when there is none.
std::string NonFiniteValue(const CPropertiesCalc& calc)
{
    const int column = ShownColumn(calc);
    for (int row = 0; row < kShownRows; ++row) {
        const double x = calc.m_shown[column][row];
        if (!std::isfinite(x))
            return "row " + std::to_string(row) + " is " + ShortestText(x);
    }
    for (int k = 0; k < 4; ++k)
        if (!std::isfinite(calc.m_summary[k]))
            return "summary " + std::to_string(k) + " is " + ShortestText(calc.m_summary[k]);
    return {};
}

// Texts are written and read the same way in a locale with a decimal comma.
class RoundTrip : public testing::TestWithParam<int> {
protected:
    void SetUp() override { std::setlocale(LC_ALL, "de_DE.UTF-8"); }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_P(RoundTrip, InverseModesGiveBackTheTemperatureAndPhase)
{
    const std::vector<GridState> grid = StateGrid();
    int singlePhase = 0;
    int nearIsochore = 0;
    int failures = 0;
    auto fail = [&](const GridState& state, const std::string& what) {
        if (++failures <= 30)
            ADD_FAILURE() << state.name << ": " << what;
    };
    for (std::size_t i = GetParam(); i < grid.size(); i += kShards) {
        const GridState& state = grid[i];
        CPropertiesCalc calc{FastEvaluation()};
        const std::string first = ShortestText(state.pressureBar);
        if (!Calculate(calc, ModePT, first, ShortestText(state.temperature))) {
            fail(state, "p,t refused");
            continue;
        }
        if (calc.m_phase == SaturationLine)
            continue;
        ++singlePhase;
        if (const std::string bad = NonFiniteValue(calc); !bad.empty()) {
            fail(state, "p,t: " + bad);
            continue;
        }
        const int phase = calc.m_phase;
        const bool band = NearTheBoundaryIsochore(state.pressureBar, state.temperature);
        nearIsochore += band;
        const double tolerance = band ? kIsochoreBand : kSolverTolerance;
        const StateProperties shown = calc.m_shown[ShownColumn(calc)];
        for (const InverseMode& mode : kInverseModes) {
            const std::string second = ShortestText(shown[mode.row]);
            CPropertiesCalc inverse{FastEvaluation()};
            if (!Calculate(inverse, mode.code, first, second)) {
                fail(state, std::string(mode.name) + " refused " + second);
                continue;
            }
            const double t = inverse.m_summary[2];
            if (!(std::fabs(t - state.temperature) <= tolerance))
                fail(state, std::string(mode.name) + " " + second + " gave " + ShortestText(t) + " °C");
            if (inverse.m_phase != phase && !(band && (inverse.m_phase == Water || inverse.m_phase == Steam)))
                fail(state, std::string(mode.name) + " " + second + " gave phase " + std::to_string(inverse.m_phase) +
                                " for " + std::to_string(phase));
            if (const std::string bad = NonFiniteValue(inverse); !bad.empty())
                fail(state, std::string(mode.name) + ": " + bad);
        }
    }
    EXPECT_EQ(failures, 0);
    EXPECT_GT(singlePhase, 0);
    std::cout << singlePhase << " single-phase states, " << nearIsochore << " of them at the boundary isochore\n";
}

INSTANTIATE_TEST_SUITE_P(Shards, RoundTrip, testing::Range(0, kShards));

}  // namespace
