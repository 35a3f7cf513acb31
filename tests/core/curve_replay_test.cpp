// The replays of SaturationTemperature and BoundaryTemperature give the plain
// bisections' last midpoints bit for bit, over the whole range of pressures
// and beyond both ends of each bracket.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

#include "equations/CurveReplay.h"
#include "equations/SaturationLine.h"

namespace {

std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }

TEST(CurveReplay, SaturationTemperatureEqualsThePlainBisection)
{
    const auto saturationPressure = [](double t) { return SaturationPressure(t); };
    std::mt19937_64 random(73);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    const double p0 = SaturationPressure(0.0);
    const double p375 = SaturationPressure(375.0);
    // Pressures along the whole line, its ends exactly and within rounding of
    // them, and beyond both ends.
    std::vector<double> pressures = {p0, p375, std::nextafter(p0, 0.0), std::nextafter(p0, 1e9),
                                     std::nextafter(p375, 0.0), std::nextafter(p375, 1e9), 22115000.0,
                                     101325.0, 600.0, 3e7, 1e8};
    for (int k = 0; k < 20000; ++k)
        pressures.push_back(p0 * std::pow(p375 / p0, u(random)));
    for (int k = 0; k < 2000; ++k)
        pressures.push_back(SaturationPressure(375.0 * u(random)));  // exactly on the line
    for (double p : pressures)
        ASSERT_EQ(Bits(ReplaySaturationTemperature(saturationPressure, p)), Bits(SaturationTemperature(p)))
            << "p " << p;
}

TEST(CurveReplay, BoundaryTemperatureEqualsThePlainBisection)
{
    const auto boundaryPressure = [](double t) { return BoundaryPressure(t); };
    std::mt19937_64 random(74);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    const double low = BoundaryPressure(370.0);
    const double high = BoundaryPressure(550.0);
    std::vector<double> pressures = {low, high, std::nextafter(low, 0.0), std::nextafter(high, 1e9), 2e7, 1e8};
    for (int k = 0; k < 3000; ++k)
        pressures.push_back(0.9 * low * std::pow(1.1 * high / (0.9 * low), u(random)));
    for (int k = 0; k < 300; ++k)
        pressures.push_back(BoundaryPressure(370.0 + 180.0 * u(random)));
    for (double p : pressures)
        ASSERT_EQ(Bits(ReplayBoundaryTemperature(boundaryPressure, p)), Bits(BoundaryTemperature(p)))
            << "p " << p;
}

}  // namespace
