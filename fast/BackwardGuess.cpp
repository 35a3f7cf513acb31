// The tables: rows at pressures evenly spaced in ln p, from the lowest
// pressure to the saturation line's end and from there to 1000 bar, so that
// no interpolation straddles the change from ts(p) to tb(p); columns at shares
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
#include "equations/FormulationLimits.h"

namespace {

constexpr double kLowestPressure = 600.0;  // Pa, below the saturation pressure at 0 °C
constexpr int kRowsBelowLineEnd = 41;
constexpr int kRowsAboveLineEnd = 24;
constexpr int kRows = kRowsBelowLineEnd + kRowsAboveLineEnd;
constexpr int kColumns = 65;

struct Table {
    double lineEndPressure = 0.0;
    double logLowest = 0.0, logLineEnd = 0.0, logHighest = 0.0;
    std::array<std::array<double, kColumns>, kRows> values{};
};

// The share of the bracket at column j, crowded toward the side's edge: the
// vapour side's low end, the liquid side's high end.
double Share(PlaneSide side, int j)
{
    const double x = static_cast<double>(j) / (kColumns - 1);
    return side == PlaneSide::Vapour ? x * x : 1.0 - (1.0 - x) * (1.0 - x);
}

void Bracket(PlainPhysics& plain, PlaneSide side, double p, double* lo, double* hi)
{
    bool onSaturationLine = false;
    const double edge = SideEdgeTemperature(plain, p, &onSaturationLine);
    *lo = side == PlaneSide::Liquid ? kMinimumTemperature : edge;
    *hi = side == PlaneSide::Liquid ? edge : kMaximumTemperature;
}

Table MakeTable(PlaneSide side, Caloric what)
{
    PlainPhysics plain;
    Table table;
    table.lineEndPressure = plain.SaturationPressure(kCriticalTemperatureLimit);
    table.logLowest = std::log(kLowestPressure);
    table.logLineEnd = std::log(table.lineEndPressure);
    table.logHighest = std::log(kMaximumPressure);
    for (int i = 0; i < kRows; ++i) {
        // The last row below the line's end lies just below it, on the
        // saturation line's side.
        const bool below = i < kRowsBelowLineEnd;
        const double share = below ? static_cast<double>(i) / (kRowsBelowLineEnd - 1)
                                   : static_cast<double>(i - kRowsBelowLineEnd) / (kRowsAboveLineEnd - 1);
        double p = below ? std::exp(table.logLowest + share * (table.logLineEnd - table.logLowest))
                         : std::exp(table.logLineEnd + share * (table.logHighest - table.logLineEnd));
        if (i == kRowsBelowLineEnd - 1)
            p = std::nextafter(table.lineEndPressure, 0.0);
        if (i == kRowsBelowLineEnd)
            p = table.lineEndPressure;
        double lo = 0.0, hi = 0.0;
        Bracket(plain, side, p, &lo, &hi);
        for (int j = 0; j < kColumns; ++j) {
            const double t = lo + Share(side, j) * (hi - lo);
            // The plain value, from the fast evaluation of a call of its own.
            FastPhysics fast;
            table.values[i][j] = fast.CaloricValue(side, what, p, t, fast.Volume(side, p, t));
        }
    }
    return table;
}

const Table& TableOf(PlaneSide side, Caloric what)
{
    static std::once_flag made[2][3];
    static Table tables[2][3];
    const int s = side == PlaneSide::Liquid ? 0 : 1;
    const int w = static_cast<int>(what);
    std::call_once(made[s][w], [&] { tables[s][w] = MakeTable(side, what); });
    return tables[s][w];
}

// The cubic through (x[k], y[k]), k = 0..3, and its slope at x.
double Cubic(const double* x, const double* y, double at, double* slope)
{
    double value = 0.0;
    *slope = 0.0;
    for (int k = 0; k < 4; ++k) {
        double weight = 1.0;
        double derivative = 0.0;
        for (int m = 0; m < 4; ++m) {
            if (m == k)
                continue;
            // d/dx of the product so far times (x − x[m]) / (x[k] − x[m]).
            derivative = (derivative * (at - x[m]) + weight) / (x[k] - x[m]);
            weight *= (at - x[m]) / (x[k] - x[m]);
        }
        value += weight * y[k];
        *slope += derivative * y[k];
    }
    return value;
}

}  // namespace

bool GuessTemperature(PlaneSide side, Caloric what, double p, double target, double lo, double hi, BackwardGuess* guess)
{
    if (!(p >= kLowestPressure && p <= kMaximumPressure) || !(lo < hi) || !std::isfinite(target))
        return false;
    const Table& table = TableOf(side, what);

    // The four rows about p within its part of the table, and their weights.
    const bool below = p < table.lineEndPressure;
    const int first = below ? 0 : kRowsBelowLineEnd;
    const int rows = below ? kRowsBelowLineEnd : kRowsAboveLineEnd;
    const double from = below ? table.logLowest : table.logLineEnd;
    const double to = below ? table.logLineEnd : table.logHighest;
    const double x = (std::log(p) - from) / (to - from) * (rows - 1);
    const int row = std::clamp(static_cast<int>(x) - 1, 0, rows - 4);
    double weights[4];
    for (int k = 0; k < 4; ++k) {
        weights[k] = 1.0;
        for (int m = 0; m < 4; ++m)
            if (m != k)
                weights[k] *= (x - (row + m)) / static_cast<double>(k - m);
    }
    const auto value = [&](int j) {
        double sum = 0.0;
        for (int k = 0; k < 4; ++k)
            sum += weights[k] * table.values[first + row + k][j];
        return sum;
    };

    // The columns j, j + 1 about the target.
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
    const double ya = value(low), yb = value(high);
    double share = a + (target - ya) / (yb - ya) * (b - a);
    double slope = (yb - ya) / (b - a);
    for (int step = 0; step < 3; ++step) {
        const double y = Cubic(shares, values, share, &slope);
        if (!(slope > 0.0))
            break;
        share = std::clamp(share - (y - target) / slope, a, b);
    }
    if (!(slope > 0.0) || !std::isfinite(share))
        slope = (yb - ya) / (b - a);
    guess->t = lo + share * (hi - lo);
    guess->slope = slope / (hi - lo);
    return guess->t > lo && guess->t < hi && guess->slope > 0.0;
}
