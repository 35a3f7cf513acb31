/*
 * Checks viscosity, thermal conductivity and surface tension against reference numbers and against
 * rules the functions must keep. Pressures are in Pa, temperatures in °C and volumes in m3/kg.
 * Most states take their volume from the volume functions at the same pressure and temperature, so
 * an error there shows up here too.
 */
#include "calculation/TransportProperties.h"

#include <gtest/gtest.h>

#include "equations/SideFunctions.h"

TEST(TransportProperties, ReproduceReferenceStates)
{
    const double p = 1e6;
    const double vWater = LiquidVolume(p, 100);
    const double vSteam = VapourVolume(p, 300);
    const struct {
        const char* name;
        double value;
        double expected;
        double halfLastDigit;  // the reference is given to this many digits
    } rows[] = {
        {"water 1 MPa 100 C: mu", DynamicViscosity(p, 100, vWater), 2.824081e-4, 0.5e-10},
        {"water 1 MPa 100 C: lambda", LiquidConductivity(p, 100, vWater), 0.6793089, 0.5e-7},
        {"steam 1 MPa 300 C: mu", DynamicViscosity(p, 300, vSteam), 2.019870e-5, 0.5e-11},
        {"steam 1 MPa 300 C: lambda", VapourConductivity(p, 300, vSteam), 0.04495381, 0.5e-8},
        {"sigma at 100 C", SurfaceTensionAt(100), 0.05886790, 0.5e-8},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Half a unit of the last given digit is allowed: 0.6793089 ends at 1e-7, hence 0.5e-7.
        EXPECT_NEAR(row.value, row.expected, row.halfLastDigit);
    }
}

TEST(SurfaceTension, VanishesFromTheCriticalTemperatureUp)
{
    // The comparison with 0.0 is exact, so 374.0 itself must already give zero and not a tiny
    // remainder.
    for (double t : {374.0, 374.0000001, 374.1189, 400.0, 800.0}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(SurfaceTensionAt(t), 0.0);
    }
    double previous = SurfaceTensionAt(373.9999);
    EXPECT_GT(previous, 0.0);
    // Keep these in descending order, since each value is compared with the one before it.
    for (double t : {373.0, 300.0, 100.0, 0.01, 0.0}) {
        SCOPED_TRACE(t);
        const double sigma = SurfaceTensionAt(t);
        EXPECT_GT(sigma, previous);  // rises as the water cools
        previous = sigma;
    }
}

// The critical terms of viscosity live only near Tr = 1, ρr = 1.
TEST(Viscosity, CriticalTermsOnlyNearTheCriticalPoint)
{
    const struct {
        const char* name;
        double p, t, v;
    } far[] = {
        {"water 1 MPa 100 C", 1e6, 100, LiquidVolume(1e6, 100)},
        {"steam 1 MPa 300 C", 1e6, 300, VapourVolume(1e6, 300)},
        {"hot steam 10 MPa 700 C", 1e7, 700, VapourVolume(1e7, 700)},
    };
    for (const auto& row : far) {
        SCOPED_TRACE(row.name);
        // Exact equality: at these states the critical terms must add nothing at all, not merely
        // little.
        EXPECT_EQ(DynamicViscosity(row.p, row.t, row.v), BaseViscosity(row.p, row.t, row.v));
    }
    // 375 °C, 317 kg/m3: Tr − 1 and ρr − 1 both within 0.003.
    const double t = 375, v = 1 / 317.0;
    EXPECT_GT(DynamicViscosity(2.2e7, t, v), 1.5 * BaseViscosity(2.2e7, t, v));
}
