// The kernels of one equation evaluated in one pass give every plain kernel's
// value bit for bit, across each equation's range.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

#include "equations/HotSteamEquation.h"
#include "fast/KernelFamilies.h"
#include "equations/LiquidEquation.h"
#include "equations/SteamEquations.h"

namespace {

// Many points, so that a power taken another way than the plain kernel takes
// it (a product for a library power differs in about one case in a thousand)
// cannot go unseen.
constexpr int kPoints = 20000;

// Draws random points from fixed seeds and compares the six values a family object gives with
// those of six separate functions of the same two arguments. Draw picks the arguments, the family
// is built from them, and each pair of values goes through Bits, so the comparison is of 64-bit
// patterns and even 0.0 and -0.0 differ. The fast and plain arrays are paired by index alone, so
// both must list the kernels in the same order. Two tests ask for the values out of that order, so
// that a value depending on an earlier request shows itself.
std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }

// With logarithmic set, both ends must be positive, since Draw divides by low and raises the ratio
// to a power.
struct Range {
    double low;
    double high;
    bool logarithmic;
};

// A logarithmic range gives each decade an equal share of the points. For 0.3 to 2e6 a fraction of
// 0.5 gives about 775, where the linear form gives about 1e6 and would leave the small volumes
// almost unvisited.
double Draw(std::mt19937_64& random, Range r)
{
    std::uniform_real_distribution<double> u(0.0, 1.0);
    const double f = u(random);
    return r.logarithmic ? r.low * std::pow(r.high / r.low, f) : r.low + (r.high - r.low) * f;
}

using Kernel = double (*)(double, double);

struct HelmholtzCase {
    const char* name;
    Range chi;
    Range theta;
    Kernel plain[6];  // ψ, ψθ, ψχ, ψθθ, ψχχ, ψχθ
};

template <class Family>
void ExpectFamilyEqualsKernels(Family& family, const Kernel (&plain)[6], double chi, double theta)
{
    // A braced list is evaluated from left to right, so the family is asked in this order at every
    // point, and for all six values before the first comparison.
    const double fast[6] = {family.Helmholtz(),   family.HelmholtzT(),  family.HelmholtzV(),
                            family.HelmholtzTT(), family.HelmholtzVV(), family.HelmholtzVT()};
    // A failed ASSERT leaves this function only; the loop of the calling test goes on to its next
    // point.
    for (int k = 0; k < 6; ++k)
        ASSERT_EQ(Bits(fast[k]), Bits(plain[k](chi, theta)))
            << "kernel " << k << " at chi " << chi << ", theta " << theta;
}

TEST(KernelFamilies, SteamAndDenseFluidEqualThePlainKernels)
{
    const HelmholtzCase cases[] = {
        {"steam, vapour and liquid roots",
         {0.3, 2e6, true},
         {0.42, 1.28, false},
         {SteamHelmholtz, SteamHelmholtzT, SteamHelmholtzV, SteamHelmholtzTT, SteamHelmholtzVV, SteamHelmholtzVT}},
        {"dense fluid",
         {0.35, 3.0, false},
         {0.94, 1.28, false},
         {DenseHelmholtz, DenseHelmholtzT, DenseHelmholtzV, DenseHelmholtzTT, DenseHelmholtzVV, DenseHelmholtzVT}},
    };
    // The fixed seed repeats the same points in every run, so a failure can be reproduced.
    std::mt19937_64 random(67);
    for (const HelmholtzCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (int k = 0; k < kPoints; ++k) {
            const double chi = Draw(random, c.chi);
            const double theta = Draw(random, c.theta);
            // Both sets of terms are built anew for each point and before the family that takes
            // them, so nothing carries over from the point before.
            HelmholtzVolumeTerms volume(chi);
            HelmholtzTemperatureTerms temperature(theta);
            // The first kernel of the case picks the family. Any case that does not start with
            // SteamHelmholtz is compared with the dense fluid family.
            if (c.plain[0] == SteamHelmholtz) {
                SteamHelmholtzFamily family(volume, temperature);
                ExpectFamilyEqualsKernels(family, c.plain, chi, theta);
            } else {
                DenseHelmholtzFamily family(volume, temperature);
                ExpectFamilyEqualsKernels(family, c.plain, chi, theta);
            }
        }
    }
}

TEST(KernelFamilies, HotSteamEqualsThePlainKernels)
{
    const Kernel plain[6] = {HotSteamHelmholtz,   HotSteamHelmholtzT,  HotSteamHelmholtzV,
                             HotSteamHelmholtzTT, HotSteamHelmholtzVV, HotSteamHelmholtzVT};
    std::mt19937_64 random(68);
    for (int k = 0; k < kPoints; ++k) {
        const double chi = Draw(random, {0.4, 2e6, true});
        const double theta = Draw(random, {1.25, 1.7, false});
        HotSteamTemperatureTerms temperature(theta);
        // This family takes chi itself, where the steam and dense families take an object of
        // volume terms.
        HotSteamHelmholtzFamily family(chi, temperature);
        ExpectFamilyEqualsKernels(family, plain, chi, theta);
    }
}

// Families at several volumes that share one temperature's terms, each asked
// for its kernels in another order, give the plain kernels: no part is taken
// from the cache of another order or another family's volume.
TEST(KernelFamilies, HotSteamSharingTemperatureTermsInAnyOrder)
{
    const Kernel plain[6] = {HotSteamHelmholtz,   HotSteamHelmholtzT,  HotSteamHelmholtzV,
                             HotSteamHelmholtzTT, HotSteamHelmholtzVV, HotSteamHelmholtzVT};
    using Member = double (HotSteamHelmholtzFamily::*)();
    const Member fast[6] = {&HotSteamHelmholtzFamily::Helmholtz,   &HotSteamHelmholtzFamily::HelmholtzT,
                            &HotSteamHelmholtzFamily::HelmholtzV,  &HotSteamHelmholtzFamily::HelmholtzTT,
                            &HotSteamHelmholtzFamily::HelmholtzVV, &HotSteamHelmholtzFamily::HelmholtzVT};
    // Each row is a permutation of 0 to 5, so every kernel is asked once. The first row starts
    // with the mixed derivative and ends with the function itself.
    const int orders[][6] = {{5, 4, 3, 2, 1, 0}, {3, 0, 4, 1, 5, 2}, {2, 5, 4, 0, 3, 1}};
    std::mt19937_64 random(71);
    for (int k = 0; k < kPoints / 10; ++k) {
        const double theta = Draw(random, {1.25, 1.7, false});
        // One object serves the three families below, so whatever the first one leaves in it is
        // met by the second and third.
        HotSteamTemperatureTerms temperature(theta);
        for (const auto& order : orders) {
            const double chi = Draw(random, {0.4, 2e6, true});
            HotSteamHelmholtzFamily family(chi, temperature);
            for (int i : order)
                ASSERT_EQ(Bits((family.*fast[i])()), Bits(plain[i](chi, theta)))
                    << "kernel " << i << " at chi " << chi << ", theta " << theta;
        }
    }
}

TEST(KernelFamilies, LiquidWaterEqualsThePlainKernels)
{
    // These functions take theta first and beta second, while the Helmholtz kernels take chi
    // before theta.
    const Kernel plain[6] = {LiquidGibbs, LiquidGibbsT, LiquidGibbsP, LiquidGibbsTT, LiquidGibbsPP, LiquidGibbsTP};
    std::mt19937_64 random(69);
    for (int k = 0; k < kPoints; ++k) {
        const double theta = Draw(random, {0.42, 0.985, false});
        // The range spans more than five decades, hence the logarithmic draw.
        const double beta = Draw(random, {2.7e-5, 4.6, true});
        LiquidGibbsFamily family(theta, beta);
        const double fast[6] = {family.Gibbs(),   family.GibbsT(),  family.GibbsP(),
                                family.GibbsTT(), family.GibbsPP(), family.GibbsTP()};
        for (int i = 0; i < 6; ++i)
            ASSERT_EQ(Bits(fast[i]), Bits(plain[i](theta, beta)))
                << "kernel " << i << " at theta " << theta << ", beta " << beta;
    }
}

// Asked in another order, a family gives the same values.
TEST(KernelFamilies, OrderOfRequestsDoesNotMatter)
{
    HelmholtzVolumeTerms volume(3.7);
    HelmholtzTemperatureTerms temperature(1.02);
    SteamHelmholtzFamily family(volume, temperature);
    EXPECT_EQ(Bits(family.HelmholtzVT()), Bits(SteamHelmholtzVT(3.7, 1.02)));
    EXPECT_EQ(Bits(family.HelmholtzVV()), Bits(SteamHelmholtzVV(3.7, 1.02)));
    EXPECT_EQ(Bits(family.Helmholtz()), Bits(SteamHelmholtz(3.7, 1.02)));
}

}  // namespace
