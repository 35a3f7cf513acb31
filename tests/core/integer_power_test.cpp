// IntegerPow(x, n) gives the bits of std::pow(x, n): over millions of drawn
// bases on the ranges the kernel families meet and far beyond, at the
// rounding midpoints and binade edges where it must leave the answer to the
// library, and at the special values.
#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "sanitizer_build.h"
#include "fast/IntegerPower.h"

namespace {

// Bases drawn per exponent and row; under the sanitizers every call is slower.
#ifdef UNDER_SANITIZER
constexpr int kSamples = 15000;
#else
constexpr int kSamples = 60000;
#endif

// Every exponent the kernel families and the fast transport terms take.
constexpr int kFamilyExponents[] = {-9, -8, -7, -6, -5, -4, -3, -2, -1,  1,   2,   3,   4,   5,
                                    6,  7,  8,  9,  10, 11, 12, 16, 17,  18,  19,  20,  21,  22,
                                    23, 24, 34, 35, 36, 42, 43, 44, 200, 201, 202, 205, 206, 207};

std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }

struct Draw {
    std::mt19937_64 random{20240607};
    double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(random); }
    double LogUniform(double lo, double hi) { return lo * std::pow(hi / lo, Uniform(0.0, 1.0)); }
    double Sign() { return (random() & 1) ? -1.0 : 1.0; }
};

// Compares IntegerPow with std::pow; keeps the first difference for the message.
struct Comparison {
    long compared = 0;
    long differing = 0;
    std::string first;

    void Check(double x, int n) { Compare(x, n, IntegerPow(x, n)); }

    void Compare(double x, int n, double fast)
    {
        const double library = std::pow(x, static_cast<double>(n));
        ++compared;
        if (Bits(fast) != Bits(library) && differing++ == 0) {
            char text[160];
            std::snprintf(text, sizeof text, "x = %a, n = %d: %a, pow gives %a", x, n, fast, library);
            first = text;
        }
    }
};

struct SampledRange {
    const char* name;
    double (*base)(Draw& d, int n);
};

constexpr double a6 = 0.65371543;  // of the liquid-water equation's a6 − θ

const SampledRange kRanges[] = {
    {"reduced temperature θ", [](Draw& d, int) { return d.Uniform(0.40, 1.70); }},
    {"density variables, 1/Tr − 1 and ρr − 1", [](Draw& d, int) { return d.Uniform(-1.0, 3.5); }},
    {"reduced volume χ", [](Draw& d, int) { return d.LogUniform(0.25, 4e6); }},
    {"a6 − θ", [](Draw& d, int) { return a6 - d.Uniform(0.42, 1.0); }},
    {"a10 + β", [](Draw& d, int) { return d.Uniform(7.0, 12.0); }},
    {"1 ± small", [](Draw& d, int) { return 1.0 + d.Sign() * d.LogUniform(1e-16, 1e-2); }},
    {"negative bases", [](Draw& d, int) { return -d.LogUniform(1e-3, 50.0); }},
    // Derivatives squared in the derived properties, of any sign and size.
    {"wide, both signs", [](Draw& d, int) { return d.Sign() * d.LogUniform(1e-30, 1e30); }},
    // x^n just above or below a power of two: the binade of the result changes.
    {"next to a power of two",
     [](Draw& d, int n) {
         const double j = std::floor(d.Uniform(-40.0, 40.0));
         return std::exp2(j / n) * (1.0 + d.Sign() * d.LogUniform(1e-17, 1e-10));
     }},
    // Results near or past overflow and underflow, subnormal ones too.
    {"whole exponent range",
     [](Draw& d, int) { return d.Sign() * std::ldexp(d.Uniform(1.0, 2.0), static_cast<int>(d.Uniform(-1074, 1024))); }},
    // Any bit pattern: NaNs, infinities, zeros and subnormals included.
    {"any bit pattern", [](Draw& d, int) { return std::bit_cast<double>(static_cast<std::uint64_t>(d.random())); }},
};

TEST(IntegerPow, GivesTheLibraryPowBitsOnEveryRange)
{
    for (const SampledRange& range : kRanges) {
        SCOPED_TRACE(range.name);
        Draw draw;
        for (int n : kFamilyExponents) {
            Comparison c;
            for (int k = 0; k < kSamples; ++k)
                c.Check(range.base(draw, n), n);
            EXPECT_EQ(c.differing, 0) << c.differing << " of " << c.compared << " differ, first " << c.first;
        }
    }
}

// The runs the kernel families take, longer ones, and runs whose far end
// passes the shortcut's limit; each power formed from the one before.
struct Run {
    int first;
    int last;
};
constexpr Run kRuns[] = {{2, 12}, {-1, -6}, {2, 7}, {-1, -9}, {1, 40}, {-1, -40}, {200, 207}, {-200, -207}, {250, 260}};

void CheckRuns(Comparison& c, double x)
{
    for (const Run& run : kRuns) {
        double out[64];
        IntegerPowRun(x, run.first, run.last, out);
        const int step = run.first < 0 ? -1 : 1;
        for (int n = run.first, k = 0; n != run.last + step; n += step, ++k)
            c.Compare(x, n, out[k]);
    }
}

// Chains: the temperature factors' exponents, and one with long gaps.
constexpr int kFactorExponents[] = {2, 3, 5, 6, 7, 20, 21, 22, 23, 24, 34, 35, 36, 42, 43, 44, 205, 206, 207};
constexpr int kGappedExponents[] = {1, 4, 9, 10, 30, 60, 61, 122, 200, 256};
constexpr PowerChain kFactorChain(kFactorExponents);
constexpr PowerChain kGappedChain(kGappedExponents);

void CheckChains(Comparison& c, double x)
{
    double out[32];
    IntegerPowChain(x, kFactorChain, out);
    for (std::size_t k = 0; k < std::size(kFactorExponents); ++k)
        c.Compare(x, kFactorExponents[k], out[k]);
    IntegerPowChain(x, kGappedChain, out);
    for (std::size_t k = 0; k < std::size(kGappedExponents); ++k)
        c.Compare(x, kGappedExponents[k], out[k]);
}

TEST(IntegerPowRunsAndChains, GiveTheLibraryPowBitsOnEveryRange)
{
    for (const SampledRange& range : kRanges) {
        SCOPED_TRACE(range.name);
        Draw draw;
        Comparison c;
        for (int k = 0; k < kSamples / 4; ++k) {
            const double x = range.base(draw, 12);
            CheckRuns(c, x);
            CheckChains(c, x);
        }
        EXPECT_EQ(c.differing, 0) << c.differing << " of " << c.compared << " differ, first " << c.first;
    }
}

// Exact rounding midpoints, where pow may round either way: x = m·2^−k with m
// odd and k·n = 52 puts x^n (in [2, 4)) on an odd multiple of half its ULP.
TEST(IntegerPow, LeavesRoundingMidpointsToTheLibrary)
{
    struct Midpoints {
        const char* name;
        int n;
        int k;
    };
    const Midpoints kRows[] = {{"squares", 2, 26}, {"fourth powers", 4, 13}};
    for (const Midpoints& row : kRows) {
        SCOPED_TRACE(row.name);
        Draw draw;
        const double lo = std::exp2(1.0 / row.n + row.k);  // 2^(1/n) and 4^(1/n), scaled by 2^k
        const double hi = std::exp2(2.0 / row.n + row.k);
        Comparison c;
        for (int s = 0; s < kSamples; ++s) {
            const double m = 2.0 * std::floor(draw.Uniform(lo, hi) / 2.0) + 1.0;
            const double x = std::ldexp(m, -row.k);
            // x^n = p + e exactly with |e| half the ULP of p: a midpoint indeed.
            const double root = row.n == 4 ? x * x : x;  // x² is exact for the fourth powers
            const double p = root * root;
            ASSERT_EQ(std::fabs(std::fma(root, root, -p)), std::ldexp(1.0, std::ilogb(p) - 53)) << x;
            c.Check(x, row.n);
            c.Check(-x, row.n);
        }
        EXPECT_EQ(c.differing, 0) << c.differing << " of " << c.compared << " differ, first " << c.first;
    }
}

// Bases where a shortcut would go wrong, with the family's exponents and those
// the shortcut does not take (0, ±1, beyond its limit, extreme ones).
TEST(IntegerPow, GivesTheLibraryPowBitsAtSpecialValues)
{
    constexpr double kInf = std::numeric_limits<double>::infinity();
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kMin = std::numeric_limits<double>::min();
    constexpr double kMax = std::numeric_limits<double>::max();
    constexpr double kTiny = std::numeric_limits<double>::denorm_min();
    std::vector<double> bases = {0.0,
                                 kInf,
                                 kNaN,
                                 kMin,
                                 kMax,
                                 kTiny,
                                 1.0,
                                 2.0,
                                 0.5,
                                 3.0,
                                 1.5,
                                 0x1p-900,
                                 0x1p900,
                                 std::nextafter(1.0, 0.0),
                                 std::nextafter(1.0, 2.0),
                                 0x1.fffffffffffffp-1};
    std::vector<int> exponents(std::begin(kFamilyExponents), std::end(kFamilyExponents));
    for (int n : {0, 13, 100, 255, 256, 257, 1000, INT_MAX, -10, -100, -255, -256, -257, -1000, INT_MIN})
        exponents.push_back(n);
    // Where x^n lands at 2^±900, at the overflow and underflow limits and at
    // the smallest normal number, from both sides.
    for (int n : exponents) {
        if (n == 0)
            continue;
        for (double e : {900.0, 1022.0, 1024.0, 1074.0}) {
            for (double side : {-1.0, 1.0}) {
                const double x = std::exp2(side * e / n);
                bases.insert(bases.end(), {x, std::nextafter(x, 0.0), std::nextafter(x, kInf)});
            }
        }
    }
    const std::size_t positive = bases.size();
    for (std::size_t i = 0; i < positive; ++i)
        bases.push_back(-bases[i]);

    Comparison c;
    for (double x : bases)
        for (int n : exponents)
            c.Check(x, n);
    EXPECT_EQ(c.differing, 0) << c.differing << " of " << c.compared << " differ, first " << c.first;

    Comparison runs;
    for (double x : bases) {
        CheckRuns(runs, x);
        CheckChains(runs, x);
    }
    EXPECT_EQ(runs.differing, 0) << runs.differing << " of " << runs.compared << " differ, first " << runs.first;
}

}  // namespace
