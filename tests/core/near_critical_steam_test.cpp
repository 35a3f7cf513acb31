// Steam of the near-critical window (371.35 < t ≤ 374.1189 °C) below the
// saturation pressure: it is shown at the typed pressure as steam, its
// properties follow the isobars smoothly, and where the vapour side has no
// sound value close to the critical pressure the cell is blank, never wrong.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "calculation/PropertiesCalc.h"
#include "fast/FastEvaluation.h"
#include "equations/FormulationLimits.h"
#include "equations/SaturationLine.h"
#include "units/ArgumentText.h"

namespace {

std::string Text(double x)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g", x);
    return buffer;
}

// p,t typed and calculated as the Calculate command does it.
CPropertiesCalc PT(const std::string& pBar, const std::string& tC)
{
    CPropertiesCalc calc{FastEvaluation()};
    calc.SelectMode(ModePT);
    calc.m_phase = Pending;
    EXPECT_TRUE(calc.CheckAndCalculate(pBar, tC, true)) << pBar << " " << tC;
    return calc;
}

TEST(NearCriticalSteam, IsShownAtTheTypedPressure)
{
    struct Row {
        const char* name;
        const char* p;
        const char* t;
        double pBar;
        double tC;
    };
    const Row rows[] = {
        {"1 bar, 372 °C", "1", "372", 1.0, 372.0},
        {"10 bar, 372 °C", "10", "372", 10.0, 372.0},
        {"100 bar, 373 °C", "100", "373", 100.0, 373.0},
        {"200 bar, 374 °C", "200", "374", 200.0, 374.0},
        {"10 bar, 374.1185 °C", "10", "374.1185", 10.0, 374.1185},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CPropertiesCalc calc = PT(row.p, row.t);
        EXPECT_EQ(calc.m_phase, Steam);
        EXPECT_EQ(calc.m_displayRegion, RegionSteam);
        EXPECT_DOUBLE_EQ(calc.m_summary[1], row.pBar);
        EXPECT_DOUBLE_EQ(calc.m_summary[2], row.tC);
        EXPECT_DOUBLE_EQ(calc.m_shown[1][RowPressure], row.pBar);
        EXPECT_EQ(calc.m_shown[0][RowEnthalpy], SentinelBlank);
        for (int r : {RowEnthalpy, RowDensity, RowSpecificVolume, RowCp, RowExpansion})
            EXPECT_GT(calc.m_shown[1][r], 0.0) << "row " << r;
    }
}

// Along an isobar through the window, on its steam branch (above the
// saturation temperature), v, h and s rise with t and no step is more than ten
// times the one before it.
TEST(NearCriticalSteam, IsobarsRiseSmoothlyThroughTheWindow)
{
    for (double pBar : {1.0, 10.0, 100.0, 200.0, 214.0}) {
        SCOPED_TRACE("p = " + Text(pBar) + " bar");
        const double ts = SaturationTemperature(pBar * 1e5);
        std::vector<std::vector<double>> rows(3);
        for (int i = 0; i <= 290; ++i) {
            const double t = 371.3 + 0.01 * i;
            if (t <= ts)
                continue;  // 214 bar boils at 371.38 °C: water below
            const CPropertiesCalc calc = PT(Text(pBar), Text(t));
            ASSERT_EQ(calc.m_phase, Steam) << t;
            rows[0].push_back(calc.m_shown[1][RowSpecificVolume]);
            rows[1].push_back(calc.m_shown[1][RowEnthalpy]);
            rows[2].push_back(calc.m_shown[1][RowEntropy]);
        }
        ASSERT_GT(rows[0].size(), 250u);
        const char* names[3] = {"v", "h", "s"};
        for (int q = 0; q < 3; ++q) {
            const std::vector<double>& y = rows[static_cast<size_t>(q)];
            for (size_t i = 1; i < y.size(); ++i) {
                ASSERT_GT(y[i], y[i - 1]) << names[q] << " at step " << i;
                if (i >= 2) {
                    ASSERT_LE(y[i] - y[i - 1], 10.0 * (y[i - 1] - y[i - 2])) << names[q] << " at step " << i;
                }
            }
        }
    }
}

TEST(NearCriticalSteam, ExactlyOnTheSaturationPressureIsTheSaturationLine)
{
    for (double t : {371.5, 372.0, 373.0, 374.0}) {
        SCOPED_TRACE("t = " + Text(t));
        // A pressure text that reads as ps(t) exactly once converted to Pa.
        const double ps = SaturationPressure(t);
        std::string text;
        double x = std::nextafter(std::nextafter(ps / 1e5, 0.0), 0.0);
        for (int step = 0; step < 5 && text.empty(); ++step, x = std::nextafter(x, 1e300)) {
            if (ReadArgumentNumber(Text(x)) * 100000.0 == ps)
                text = Text(x);
        }
        ASSERT_FALSE(text.empty());
        const CPropertiesCalc calc = PT(text, Text(t));
        EXPECT_EQ(calc.m_phase, SaturationLine);
        EXPECT_EQ(calc.m_displayRegion, RegionSaturationLine);
        EXPECT_EQ(calc.m_summary[0], SentinelSaturation);
    }
}

// Just below the saturation pressure close to the critical pressure every
// steam cell is a finite positive value or blank: never a negative heat
// capacity or expansion coefficient, never a number that is not one.
TEST(NearCriticalSteam, JustBelowTheSaturationPressureShowsSoundValuesOrBlanks)
{
    int blanks = 0;
    for (double t = 374.09; t <= kCriticalTemperatureLimit; t += 0.0013) {
        const double ps = SaturationPressure(t);
        for (double p : {ps * (1 - 1e-4), ps * (1 - 1e-6), ps * (1 - 1e-9), std::nextafter(ps, 0.0)}) {
            SCOPED_TRACE("p = " + Text(p) + " Pa, t = " + Text(t) + " °C");
            const CPropertiesCalc calc = PT(Text(p / 1e5), Text(t));
            ASSERT_EQ(calc.m_phase, Steam);
            for (int row = RowPressure; row < kShownRows; ++row) {
                const double value = calc.m_shown[1][row];
                if (value == SentinelBlank) {
                    ++blanks;
                    continue;
                }
                EXPECT_TRUE(std::isfinite(value) && value > 0.0) << "row " << row << " = " << value;
            }
        }
    }
    // Above 221.11 bar the band blanks what the vapour side cannot give.
    EXPECT_GT(blanks, 0);
}

}  // namespace
