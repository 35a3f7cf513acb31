// The tables: rows at pressures evenly spaced in ln p, in parts split where
// the values change their rule, so that no interpolation straddles the
// low-pressure floor's limit or the change from ts(p) to tb(p); columns at shares
// of the bracket crowded toward the side's edge, where the values bend most.
// A guess interpolates the row values cubically in ln p, finds the columns
// about the target and solves the cubic through four of them.
#include "fast/BackwardGuess.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>

#include "calculation/StatePhysics.h"
#include "fast/FastPhysics.h"
#include "fast/RootEnclosure.h"
#include "equations/FormulationLimits.h"
#include "equations/VolumeSolvers.h"

namespace {

constexpr double kLowestPressure = 600.0;  // Pa, below the saturation pressure at 0 °C
// The parts of the table: up to the low-pressure floor's limit, where the
// vapour volume may be the floor's; from there to the saturation line's end;
// from there to 1000 bar. Each row of a part's ends lies on its own side.
constexpr int kParts = 3;
constexpr int kPartRows[kParts] = {12, 61, 32};
constexpr int kPartFirst[kParts] = {0, kPartRows[0], kPartRows[0] + kPartRows[1]};
constexpr int kColumns = 65;

constexpr int kRows = kPartFirst[2] + kPartRows[2];

struct Table {
    double edges[kParts + 1] = {};  // Pa
    double pressures[kRows] = {};   // Pa, of each row
    std::array<std::array<double, kColumns>, kRows> values{};
};

// The rows of part k of the table, and ln p of its first and last row.
struct Part {
    int first, rows;
    double from, to;
};

Part PartOf(const Table& table, int k)
{
    return {kPartFirst[k], kPartRows[k], std::log(table.edges[k]), std::log(table.edges[k + 1])};
}

// The share of the bracket at column j, crowded toward the side's edge: the
// vapour side's low end, the liquid side's high end.
double Share(PlaneSide side, int j)
{
    const double x = static_cast<double>(j) / (kColumns - 1);
    return side == PlaneSide::Vapour ? x * x : 1.0 - (1.0 - x) * (1.0 - x);
}

// Filled in place: a table is too large for a thread's stack to hold twice.
void MakeTable(PlaneSide side, Caloric what, Table* table)
{
    PlainPhysics plain;
    const double lineEnd = plain.SaturationPressure(kCriticalTemperatureLimit);
    const double edges[kParts + 1] = {kLowestPressure, kLowPressureFloorLimit, lineEnd, kMaximumPressure};
    std::copy(edges, edges + kParts + 1, table->edges);
    for (int k = 0; k < kParts; ++k) {
        const Part part = PartOf(*table, k);
        for (int r = 0; r < part.rows; ++r) {
            double p = std::exp(part.from + (part.to - part.from) * r / (part.rows - 1));
            if (r == 0)
                p = k == 1 ? std::nextafter(edges[1], lineEnd) : edges[k];
            if (r == part.rows - 1)
                p = k == 1 ? std::nextafter(lineEnd, 0.0) : edges[k + 1];
            bool onSaturationLine = false;
            const double edge = SideEdgeTemperature(plain, p, &onSaturationLine);
            const double lo = side == PlaneSide::Liquid ? kMinimumTemperature : edge;
            const double hi = side == PlaneSide::Liquid ? edge : kMaximumTemperature;
            table->pressures[part.first + r] = p;
            for (int j = 0; j < kColumns; ++j) {
                const double t = j == kColumns - 1 ? hi : lo + Share(side, j) * (hi - lo);
                // The plain value, from the fast evaluation of a call of its own.
                FastPhysics fast;
                table->values[part.first + r][j] = fast.CaloricValue(side, what, p, t, fast.Volume(side, p, t));
            }
        }
    }
}

const Table& TableOf(PlaneSide side, Caloric what)
{
    static std::once_flag made[2][3];
    static Table tables[2][3];
    const int s = side == PlaneSide::Liquid ? 0 : 1;
    const int w = static_cast<int>(what);
    std::call_once(made[s][w], [&] { MakeTable(side, what, &tables[s][w]); });
    return tables[s][w];
}

// The weights of the cubic through four nodes at x, and of its slope.
void CubicWeights(const double* nodes, double x, double* weights, double* slopes)
{
    for (int k = 0; k < 4; ++k) {
        weights[k] = 1.0;
        slopes[k] = 0.0;
        for (int m = 0; m < 4; ++m) {
            if (m == k)
                continue;
            // The product's derivative taken along with it.
            slopes[k] = (slopes[k] * (x - nodes[m]) + weights[k]) / (nodes[k] - nodes[m]);
            weights[k] *= (x - nodes[m]) / (nodes[k] - nodes[m]);
        }
    }
}

}  // namespace

bool GuessTemperature(PlaneSide side, Caloric what, double p, double target, double lo, double hi, BackwardGuess* guess)
{
    if (!(p >= kLowestPressure && p <= kMaximumPressure) || !(lo < hi) || !std::isfinite(target))
        return false;
    const Table& table = TableOf(side, what);

    // The values at p: the cubic in ln p through four rows about it within
    // its part of the table.
    // The part that serves p, as the floor and the sides take it.
    const Part part = PartOf(table, p <= table.edges[1] ? 0 : p < table.edges[2] ? 1 : 2);
    const double x = (std::log(p) - part.from) / (part.to - part.from) * (part.rows - 1);
    const int row = std::clamp(static_cast<int>(x) - 1, 0, part.rows - 4);
    const double rows[4] = {0.0, 1.0, 2.0, 3.0};
    double w[4], unused[4];
    CubicWeights(rows, x - row, w, unused);
    const auto value = [&](int j) {
        double sum = 0.0;
        for (int k = 0; k < 4; ++k)
            sum += w[k] * table.values[part.first + row + k][j];
        return sum;
    };

    // The columns low, high = low + 1 about the target.
    if (!(value(0) < target && target < value(kColumns - 1)))
        return false;
    int low = 0, high = kColumns - 1;
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        (value(middle) <= target ? low : high) = middle;
    }

    // The cubic through four columns about them, solved by Newton steps from
    // the straight line between the two.
    const int j0 = std::clamp(low - 1, 0, kColumns - 4);
    double shares[4], values[4];
    for (int k = 0; k < 4; ++k) {
        shares[k] = Share(side, j0 + k);
        values[k] = value(j0 + k);
    }
    const double a = Share(side, low), b = Share(side, high);
    const double chord = (value(high) - value(low)) / (b - a);
    double share = a + (target - value(low)) / chord;
    double slope = chord;
    for (int step = 0; step < 3 && slope > 0.0; ++step) {
        double cw[4], sw[4];
        CubicWeights(shares, share, cw, sw);
        double y = 0.0;
        slope = 0.0;
        for (int k = 0; k < 4; ++k) {
            y += cw[k] * values[k];
            slope += sw[k] * values[k];
        }
        if (slope > 0.0)
            share = std::clamp(share - (y - target) / slope, a, b);
    }
    if (!(slope > 0.0) || !std::isfinite(share))
        slope = chord;
    guess->t = lo + share * (hi - lo);
    guess->slope = slope / (hi - lo);
    return guess->t > lo && guess->t < hi && guess->slope > 0.0;
}

// The liquid's s, h and u at 0 °C stay below these at every pressure up to
// 1000 bar: about twice the highest seen on 400,000 pressures (0.868
// J/(kg·K) at 240 bar, 95.9 kJ/kg at 1000 bar, 513 J/kg at 490 bar; s and u
// rise and then fall with p there, so no two rows bound them between).
constexpr double kLiquidAtZeroHighest[3] = {2.0, 2e5, 1e3};  // s, h, u as Caloric numbers them

Ordering LimitOrder(PlaneSide side, Caloric what, double p, double target)
{
    const double margin = 2.0 * PlainSpread(what);  // the noise at p and at a row
    if (side == PlaneSide::Liquid)
        return target > kLiquidAtZeroHighest[static_cast<int>(what)] + margin ? Ordering::Less : Ordering::Unordered;
    // Above the low-pressure floor's limit the vapour's s, h and u at 800 °C
    // fall with p, so at p each lies between its values at the rows about p.
    const Table& table = TableOf(side, what);
    const double* first = table.pressures + kPartFirst[1];
    const double* end = table.pressures + kRows;
    if (!(p >= *first && p <= end[-1]))
        return Ordering::Unordered;
    const int upper = static_cast<int>(std::lower_bound(first, end, p) - table.pressures);
    const int lower = table.pressures[upper] == p ? upper : upper - 1;
    if (target < table.values[upper][kColumns - 1] - margin)
        return Ordering::Greater;
    if (target > table.values[lower][kColumns - 1] + margin)
        return Ordering::Less;
    return Ordering::Unordered;
}
