// The replays of SaturationTemperature and BoundaryTemperature give the plain
// bisections' last midpoints bit for bit, over the whole range of pressures
// and beyond both ends of each bracket.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "fast/CurveReplay.h"
#include "equations/SaturationLine.h"

namespace {

std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }

// One curve's replay against its plain bisection: pressures at and within
// rounding of the bracket's ends and beyond them, pressures spread evenly in
// their logarithm over a span, and pressures exactly on the curve.
using Curve = double (*)(double t);  // pressure, Pa, of the curve at t °C

struct CurveRow {
    const char* name;
    std::uint64_t seed;
    Curve curvePressure;
    double (*replay)(Curve& curvePressure, double p);
    double (*plain)(double p);
    double tLow, tHigh;            // the bracket, °C
    std::vector<double> fixed;     // besides the ends of the bracket and their neighbours
    double spreadLow, spreadHigh;  // the span of the spread pressures, as factors of the ends' pressures
    int spread, onCurve;
};

TEST(CurveReplay, TemperaturesEqualThePlainBisections)
{
    const CurveRow rows[] = {
        {"saturation temperature",
         73,
         SaturationPressure,
         ReplaySaturationTemperature<Curve>,
         SaturationTemperature,
         0.0,
         375.0,
         {22115000.0, 101325.0, 600.0, 3e7, 1e8},
         1.0,
         1.0,
         20000,
         2000},
        {"boundary temperature",
         74,
         BoundaryPressure,
         ReplayBoundaryTemperature<Curve>,
         BoundaryTemperature,
         370.0,
         550.0,
         {2e7, 1e8},
         0.9,
         1.1,
         3000,
         300},
    };
    for (const CurveRow& row : rows) {
        SCOPED_TRACE(row.name);
        std::mt19937_64 random(row.seed);
        std::uniform_real_distribution<double> u(0.0, 1.0);
        const double low = row.curvePressure(row.tLow);
        const double high = row.curvePressure(row.tHigh);
        std::vector<double> pressures = {low,
                                         high,
                                         std::nextafter(low, 0.0),
                                         std::nextafter(low, 1e9),
                                         std::nextafter(high, 0.0),
                                         std::nextafter(high, 1e9)};
        pressures.insert(pressures.end(), row.fixed.begin(), row.fixed.end());
        const double from = row.spreadLow * low, to = row.spreadHigh * high;
        for (int k = 0; k < row.spread; ++k)
            pressures.push_back(from * std::pow(to / from, u(random)));
        for (int k = 0; k < row.onCurve; ++k)
            pressures.push_back(row.curvePressure(row.tLow + (row.tHigh - row.tLow) * u(random)));
        Curve curve = row.curvePressure;
        for (double p : pressures)
            ASSERT_EQ(Bits(row.replay(curve, p)), Bits(row.plain(p))) << "p " << p;
    }
}

}  // namespace

// The replays decide a comparison by position only because both curves rise
// on their whole brackets. The proofs below work in long double on the exact
// formulas (the replays allow for the rounding of the computed values apart).

// ps = pc·exp(S(z)) with S = Σ ak·Tk(z) and z rising with t (τ = 1/θ − 0.95
// falls with t, τ^0.4 rises with τ, and z falls with τ^0.4): ps rises on
// [0, 375] °C where S′(z) > 0 for z from z(0 °C) to z(375 °C). S′ is a
// polynomial: on each of many small cells its value at the left end exceeds
// the cell's width times a bound of |S″| over all the range.
TEST(CurveReplay, SaturationPressureRisesOnItsBracket)
{
    using R = long double;
    constexpr R a[12] = {-4.0596821L,     5.1322555L,     -1.1842407L,    0.11779592L,
                         -0.005157642L,   -0.0014689537L, 0.00053622818L, 0.00012455399L,
                         -4.9154288e-05L, 4.6302565e-05L, 1.5301334e-05L, -2.095453e-05L};
    // Monomial coefficients of S(z) from those of the Chebyshev polynomials.
    R t[12][12] = {};
    t[0][0] = 1;
    t[1][1] = 1;
    for (int k = 2; k < 12; ++k)
        for (int j = 0; j < 12; ++j)
            t[k][j] = (j > 0 ? 2 * t[k - 1][j - 1] : 0) - t[k - 2][j];
    R s[12] = {};
    for (int k = 0; k < 12; ++k)
        for (int j = 0; j < 12; ++j)
            s[j] += a[k] * t[k][j];
    const auto z = [](R celsius) {
        const R tau = 647.3L / (celsius + 273.15L) - 0.95L;
        return (2 * std::pow(tau, 0.4L) - 1.45220717L) / (-0.84878953L);
    };
    const R zLow = z(0.0L);
    const R zHigh = z(375.0L);
    ASSERT_LT(zLow, zHigh);
    const R reach = std::max(std::fabs(zLow), std::fabs(zHigh));
    R second = 0;  // bound of |S″| on |z| ≤ reach
    for (int j = 2; j < 12; ++j)
        second += j * (j - 1) * std::fabs(s[j]) * std::pow(reach, static_cast<R>(j - 2));
    const auto slope = [&](R x) {
        R d = 0;
        for (int j = 11; j >= 1; --j)
            d = d * x + j * s[j];
        return d;
    };
    constexpr int kCells = 20000;
    const R width = (zHigh - zLow) / kCells;
    R smallest = slope(zLow);
    for (int c = 0; c < kCells; ++c) {
        const R left = zLow + c * width;
        ASSERT_GT(slope(left) - width * second, 0) << "z " << static_cast<double>(left);
        smallest = std::min(smallest, slope(left));
    }
    EXPECT_GT(smallest, 100 * width * second);  // far from a close call
}

// BoundaryPressure(t) = −pc·ψχ(χb, θ) of the dense-fluid equation at the fixed
// χb, a sum of the temperature factors with constant weights; its derivative
// in θ is positive at the left end of every small cell by more than the cell's
// width times a bound of the second derivative over the cell.
TEST(CurveReplay, BoundaryPressureRisesOnItsBracket)
{
    using R = long double;
    constexpr R pc = 22120000;
    constexpr R alpha = 0.315457413L;
    constexpr R chi = 0.7336218913L;
    constexpr R gas = 4.260321148L;
    const R x = 0.43L - alpha / chi;
    const R y = 0.73L - alpha / chi;
    const R dv = alpha / (chi * chi);
    // dense-fluid series derivatives Si′(x) at the boundary; series 3 has none
    constexpr int kLength[6] = {9, 12, 12, 0, 8, 1};
    constexpr R kColumn1[13] = {-6.06014666L, 11.5852903L,  6.30307794L, -3.12801635L, 0.811521009L,
                                51.4202185L,  509.763768L,  1950.43788L, 955.457518L,  -11998.4527L,
                                -26821.9044L, -9133.31914L, 14074.2816L};
    constexpr R kColumn2[13] = {-0.123276953L, -1.8646787L,  -0.685599838L, 10.3381802L,  18.4937016L,
                                -3.42323664L,  -25.3346092L, -74.9698732L,  -346.352237L, 560.013868L,
                                6489.5633L,    13563.4764L,  9077.68095L};
    constexpr R kColumn4[9] = {0.0007376L,  -0.00536639835L, -0.00535101053L, 0.143688208L, 0.860200773L,
                               2.31298326L, 3.39832202L,     2.69708101L,     0.936486383L};
    const auto derivative = [&](const R* c, int length) {
        R sum = 0;
        for (int j = 1; j <= length; ++j)
            sum += j * c[j] * std::pow(x, static_cast<R>(j - 1));
        return sum;
    };
    const R s1 = derivative(kColumn1, kLength[1]);
    const R s2 = derivative(kColumn2, kLength[2]);
    const R s4 = derivative(kColumn4, kLength[4]);
    const R s5 = 0.014261185L;
    const R yTerm = 15 * -24034.1897L * std::pow(y, 14.0L) + 21 * 25326566.8L * std::pow(y, 20.0L) +
                    29 * -84444612100.0L * std::pow(y, 28.0L);
    R volumeLog = 1 / chi;
    constexpr R kLog[4] = {0.343922679L, 0.041560867L, 0.0047403416L, 0.00098267234L};
    for (int n = 1; n <= 4; ++n)
        volumeLog += n * kLog[n - 1] * std::pow(chi, static_cast<R>(-n - 1));

    // dBP/dθ = −pc·(dv·(Σ si·Fi′ − 200·Y′·θ^−201) − I·L′)
    const auto slope = [&](R th) {
        const R n = 1.7L - 3.0153273L * std::pow(th, 22.0L);
        const R d = 0.3L + 1.0102442L * std::pow(th, 44.0L);
        const R dn = -22 * 3.0153273L * std::pow(th, 21.0L);
        const R dd = 44 * 1.0102442L * std::pow(th, 43.0L);
        const R f1 = -1 / (th * th);
        const R f2 = -5 / std::pow(th, 6.0L);
        const R f4 = (dn * d - n * dd) / (d * d);
        const R f5 = 24 * 0.00213843L * std::pow(th, 23.0L) - 36 * 3.98559e-05L * std::pow(th, 35.0L);
        return -pc *
               (dv * (s1 * f1 + s2 * f2 + s4 * f4 + s5 * f5 - 200 * yTerm / std::pow(th, 201.0L)) - gas * volumeLog);
    };
    // A bound of |d²BP/dθ²| on [lo, hi] from bounds of each factor's second derivative.
    const auto curvature = [&](R lo, R hi) {
        const R nMax = 1.7L + 3.0153273L * std::pow(hi, 22.0L);
        const R dnMax = 22 * 3.0153273L * std::pow(hi, 21.0L);
        const R ddnMax = 462 * 3.0153273L * std::pow(hi, 20.0L);
        const R dMin = 0.3L + 1.0102442L * std::pow(lo, 44.0L);
        const R dMax = 0.3L + 1.0102442L * std::pow(hi, 44.0L);
        const R ddMax = 44 * 1.0102442L * std::pow(hi, 43.0L);
        const R dddMax = 1892 * 1.0102442L * std::pow(hi, 42.0L);
        const R f1 = 2 / std::pow(lo, 3.0L);
        const R f2 = 30 / std::pow(lo, 7.0L);
        const R f4 = (ddnMax * dMax + nMax * dddMax) / (dMin * dMin) +
                     2 * ddMax * (dnMax * dMax + nMax * ddMax) / (dMin * dMin * dMin);
        const R f5 = 552 * 0.00213843L * std::pow(hi, 22.0L) + 1260 * 3.98559e-05L * std::pow(hi, 34.0L);
        return pc * dv *
               (std::fabs(s1) * f1 + std::fabs(s2) * f2 + std::fabs(s4) * f4 + std::fabs(s5) * f5 +
                200 * 201 * std::fabs(yTerm) / std::pow(lo, 202.0L));
    };
    const R thetaLow = (370.0L + 273.15L) / 647.3L;
    const R thetaHigh = (550.0L + 273.15L) / 647.3L;
    constexpr int kCells = 8000;
    const R width = (thetaHigh - thetaLow) / kCells;
    for (int c = 0; c < kCells; ++c) {
        const R left = thetaLow + c * width;
        ASSERT_GT(slope(left) - width * curvature(left, left + width), 0) << "theta " << static_cast<double>(left);
    }
}
