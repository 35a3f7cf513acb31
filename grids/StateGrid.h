#pragma once
// A grid of states (pressure in bar, temperature in °C) over the whole range
// of the calculator, with states on either side of every branch edge: the
// equation blends at 340 and 360 °C, the near-critical correction from
// 371.35 °C, the critical limit 374.1189 °C, the hot-steam band at 550 and
// 600 °C, the saturation line and the boundary isochore. Shared by the round
// trip test and its benchmark; the caller leaves out the two-phase states.
#include <cmath>
#include <string>
#include <vector>

#include "equations/FormulationLimits.h"
#include "equations/SaturationLine.h"
#include "grids/NumberText.h"

struct GridState {
    std::string name;
    double pressureBar;
    double temperature;
};

inline std::vector<GridState> StateGrid()
{
    // The equations switch at these temperatures by a comparison, so a step
    // far below a degree still lands on the other side; the saturation line
    // and the boundary isochore are found by bisection to 1e-9 relative, so
    // their step is larger than that.
    constexpr double kEdgeStep = 1e-9;   // °C
    constexpr double kCurveStep = 1e-5;  // °C
    constexpr double kEdges[] = {kLiquidOnlyLimit,          kDenseOnlyLimit, kNearCriticalStart,
                                 kCriticalTemperatureLimit, kSteamOnlyLimit, kHotSteamOnlyLimit};
    constexpr int kLogPressures = 20;
    constexpr double kGridTemperatureStep = 25.0;
    constexpr double kLimitStep = 1e-6;  // °C

    // Pressures as typed, in bar; the driver multiplies them by 100000.
    const double p0 = SaturationPressure(kMinimumTemperature) * 1e-5;
    const double pcPrime = SaturationPressure(kCriticalTemperatureLimit) * 1e-5;
    std::vector<double> pressures;
    for (int i = 0; i < kLogPressures - 1; ++i)
        pressures.push_back(p0 * std::pow(kMaximumPressure / 1e5 / p0, i / double(kLogPressures - 1)));
    for (double bar : {1.0, 10.0, 100.0, 200.0, 220.0, 221.1, 221.15, 221.2, 222.0, 223.5, 230.0, 250.0, 300.0, 500.0,
                       950.0, 960.0, 1000.0})
        pressures.push_back(bar);
    pressures.push_back(pcPrime * (1 + 1e-12));  // just above the saturation line's end

    std::vector<GridState> grid;
    for (const double bar : pressures) {
        const double p = bar * 1e5;
        const std::string at = ShortestText(bar) + " bar, ";
        for (double t = kMinimumTemperature; t <= kMaximumTemperature; t += kGridTemperatureStep) {
            // The ends just inside the range: at 0 and 800 °C themselves the
            // caloric values come back through kJ and may miss the limit by a
            // rounding.
            const double inside = t == kMinimumTemperature
                                      ? kMinimumTemperature + kLimitStep
                                      : (t == kMaximumTemperature ? kMaximumTemperature - kLimitStep : t);
            grid.push_back({at + ShortestText(t) + " °C", bar, inside});
        }
        for (const double edge : kEdges) {
            grid.push_back({at + "below " + ShortestText(edge) + " °C", bar, edge - kEdgeStep});
            grid.push_back({at + "above " + ShortestText(edge) + " °C", bar, edge + kEdgeStep});
        }
        const bool saturation = bar < pcPrime;
        const double edge = saturation ? SaturationTemperature(p) : BoundaryTemperature(p);
        const std::string curve = saturation ? "the saturation line" : "the boundary isochore";
        if (edge - kCurveStep >= 0)
            grid.push_back({at + "below " + curve, bar, edge - kCurveStep});
        grid.push_back({at + "above " + curve, bar, edge + kCurveStep});
    }
    return grid;
}
