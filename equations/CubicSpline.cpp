#include <array>
#include <cmath>
#include <limits>

#include "equations/SideFunctions.h"

namespace {

// Knot storage is fixed-size; the vapour side uses four knots.
constexpr int kMaxSplineKnots = 32;

}  // namespace

// Natural cubic spline (zero second derivatives at both ends). Gives a
// non-number for fewer than two or more than kMaxSplineKnots knots.
double CubicSplineValue(int n, const double* x, const double* y, double x0)
{
    if (n < 2 || n > kMaxSplineKnots)
        return std::numeric_limits<double>::quiet_NaN();

    // Second derivatives M at the knots: the tridiagonal system
    // h(i−1)/6·M(i−1) + (h(i−1) + h(i))/3·M(i) + h(i)/6·M(i+1) = Δ(i) − Δ(i−1),
    // with Δ(i) the slope of interval i, solved by forward elimination.
    std::array<double, kMaxSplineKnots> m{};
    std::array<double, kMaxSplineKnots> upper{};  // eliminated super-diagonal
    for (int i = 1; i < n - 1; ++i) {
        const double hLeft = x[i] - x[i - 1];
        const double hRight = x[i + 1] - x[i];
        const double rhs = (y[i + 1] - y[i]) / hRight - (y[i] - y[i - 1]) / hLeft;
        const double sub = hLeft / 6.0;
        const double diag = (hLeft + hRight) / 3.0 - sub * upper[i - 1];
        upper[i] = (hRight / 6.0) / diag;
        m[i] = (rhs - sub * m[i - 1]) / diag;
    }
    for (int i = n - 2; i >= 1; --i)
        m[i] -= upper[i] * m[i + 1];

    // Interval k with x0 between x[k] and x[k+1]; the first or last interval
    // outside the knots.
    const bool ascending = x[n - 1] >= x[0];
    int lo = 0;
    int hi = n - 1;
    while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        if (ascending ? x0 >= x[mid] : x0 <= x[mid])
            lo = mid;
        else
            hi = mid;
    }

    const double h = x[hi] - x[lo];
    const double a = (x[hi] - x0) / h;
    const double b = (x0 - x[lo]) / h;
    return a * y[lo] + b * y[hi] + ((a * a * a - a) * m[lo] + (b * b * b - b) * m[hi]) * (h * h) / 6.0;
}
