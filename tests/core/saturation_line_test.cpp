#include <gtest/gtest.h>

#include "reference_rows.h"

#include <cmath>
#include <functional>

#include "equations/SaturationLine.h"

namespace {

// Reference values of the saturation line, the boundary isochore and their
// inverses.
TEST(SaturationLine, ReproducesReferenceValues)
{
    const ReferenceRow rows[] = {
        {"ps(100 C)", [] { return SaturationPressure(100.0); }, 101324.5, 0.05},
        {"ps(0 C)", [] { return SaturationPressure(0.0); }, 610.747, 0.0005},
        {"ps(0.01 C)", [] { return SaturationPressure(0.01); }, 611.191, 0.0005},
        {"ps(374.1189 C)", [] { return SaturationPressure(374.1189); }, 22115186.0, 0.5},
        {"ts(101325 Pa)", [] { return SaturationTemperature(101325.0); }, 100.00013, 5e-6},
        {"ts(22115000 Pa)", [] { return SaturationTemperature(22115000.0); }, 374.11820, 5e-6},
        {"pb(374.1189 C)", [] { return BoundaryPressure(374.1189); }, 22354212.0, 0.5},
        {"pb(370 C), lower end of its bracket", [] { return BoundaryPressure(370.0); }, 20964390.0, 0.5},
        {"pb(550 C), upper end of its bracket", [] { return BoundaryPressure(550.0); }, 95854152.0, 0.5},
        {"tb(20 MPa) below the bracket", [] { return BoundaryTemperature(20000000.0); }, 370.0, 1e-6},
        {"tb(100 MPa) above the bracket", [] { return BoundaryTemperature(100000000.0); }, 550.0, 1e-6},
        {"ts(23 MPa) above ps(375)", [] { return SaturationTemperature(23000000.0); }, 375.0, 1e-6},
    };
    ExpectReferenceRows(rows);
}

// The boundary isochore meets the saturation line near 371.339 °C: the sign of
// pb − ps changes within half a unit of the third decimal.
TEST(SaturationLine, BoundaryMeetsSaturationNear371339)
{
    const auto gap = [](double t) { return BoundaryPressure(t) - SaturationPressure(t); };
    EXPECT_LT(gap(371.3385), 0.0);
    EXPECT_GT(gap(371.3395), 0.0);
}

// Below ps(0) the search runs towards 0 °C and still stops.
TEST(SaturationLine, TemperatureBelowTriplePressureRunsToZeroAndStops)
{
    const double t = SaturationTemperature(100.0);
    EXPECT_GE(t, 0.0);
    EXPECT_LT(t, 1e-190);
}

// Each inverse undoes its curve to the bisection's relative tolerance of 1e-9.
TEST(SaturationLine, InversesUndoTheirCurves)
{
    struct Row {
        const char* name;
        double t;
    };
    const Row saturation[] = {{"1 C", 1.0}, {"100 C", 100.0}, {"250 C", 250.0}, {"370 C", 370.0}, {"374 C", 374.0}};
    for (const auto& row : saturation) {
        SCOPED_TRACE(row.name);
        EXPECT_NEAR(SaturationTemperature(SaturationPressure(row.t)), row.t, 2e-9 * row.t);
    }
    const Row boundary[] = {{"371 C", 371.0}, {"374.1189 C", 374.1189}, {"450 C", 450.0}, {"549 C", 549.0}};
    for (const auto& row : boundary) {
        SCOPED_TRACE(row.name);
        EXPECT_NEAR(BoundaryTemperature(BoundaryPressure(row.t)), row.t, 2e-9 * row.t);
    }
}

// A non-number pressure ends at an end of the bracket instead of looping.
TEST(SaturationLine, NonNumberPressureStillStops)
{
    EXPECT_TRUE(std::isfinite(SaturationTemperature(std::nan(""))));
    EXPECT_TRUE(std::isfinite(BoundaryTemperature(std::nan(""))));
}

}  // namespace
