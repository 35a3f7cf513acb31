// A sweep over every state the driver admits: the side that the phase
// classification chooses gives finite values everywhere.
#include <gtest/gtest.h>

#include <cmath>

#include "calculation/PropertiesCalc.h"
#include "fast/FastEvaluation.h"
#include "equations/SaturationLine.h"
#include "equations/SideFunctions.h"

namespace {

struct SideValues {
    double v, h, s, u;
};

SideValues Liquid(double p, double t)
{
    const double v = LiquidVolume(p, t);
    return {v, LiquidEnthalpy(p, t, v), LiquidEntropy(p, t, v), LiquidInternalEnergy(p, t, v)};
}

SideValues Vapour(double p, double t)
{
    const double v = VapourVolume(p, t);
    return {v, VapourEnthalpy(p, t, v), VapourEntropy(p, t, v), VapourInternalEnergy(p, t, v)};
}

bool Finite(const SideValues& x)
{
    return std::isfinite(x.v) && x.v > 0.0 && std::isfinite(x.h) && std::isfinite(x.s) && std::isfinite(x.u);
}

TEST(RangeSweep, ChosenSideIsFiniteOverTheWholeRange)
{
    CPropertiesCalc calc{FastEvaluation()};
    constexpr int kTemperatures = 81;  // 0..800 °C in 10 °C steps, plus the branch edges below
    constexpr int kPressures = 60;     // 611 Pa..100 MPa, evenly in log p
    int failures = 0;
    auto check = [&](double p, double t) {
        int phase = NoPhase;
        calc.ClassifyPT(p, t, &phase);
        bool ok = true;
        if (phase == Water) {
            ok = Finite(Liquid(p, t));
        } else if (phase == Steam) {
            ok = Finite(Vapour(p, t));
        } else {
            // Two-phase: both sides at the saturation temperature of the pressure.
            const double ts = SaturationTemperature(p);
            ok = Finite(Liquid(p, ts)) && Finite(Vapour(p, ts));
        }
        if (!ok && ++failures < 10)
            ADD_FAILURE() << "not finite at p = " << p << " Pa, t = " << t << " °C, phase " << phase;
    };
    for (int j = 0; j < kPressures; ++j) {
        const double p = 611.0 * std::pow(100e6 / 611.0, j / double(kPressures - 1));
        for (int i = 0; i < kTemperatures; ++i)
            check(p, 10.0 * i);
        for (double t : {340.0, 350.0, 360.0, 371.35, 372.5, 374.1189, 374.5, 545.0, 550.0, 575.0, 590.0, 600.0})
            check(p, t);
    }
    EXPECT_EQ(failures, 0);
}

}  // namespace
