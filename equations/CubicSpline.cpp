#include <array>
#include <cmath>
#include <limits>

#include "equations/CubicSplinePlan.h"
#include "equations/SideFunctions.h"

// Natural cubic spline (zero second derivatives at both ends). Second
// derivatives M at the knots: the tridiagonal system
// h(i−1)/6·M(i−1) + (h(i−1) + h(i))/3·M(i) + h(i)/6·M(i+1) = Δ(i) − Δ(i−1),
// with Δ(i) the slope of interval i, solved by forward elimination.
CubicSplinePlan MakeCubicSplinePlan(int n, const double* x, double x0)
{
    CubicSplinePlan plan;
    if (n < 2 || n > CubicSplinePlan::kMaxKnots)
        return plan;
    plan.n = n;
    plan.upper[0] = 0.0;
    for (int i = 1; i < n - 1; ++i) {
        plan.hLeft[i] = x[i] - x[i - 1];
        plan.hRight[i] = x[i + 1] - x[i];
        plan.sub[i] = plan.hLeft[i] / 6.0;
        plan.diag[i] = (plan.hLeft[i] + plan.hRight[i]) / 3.0 - plan.sub[i] * plan.upper[i - 1];
        plan.upper[i] = (plan.hRight[i] / 6.0) / plan.diag[i];
    }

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
    plan.lo = lo;
    plan.hi = hi;
    plan.a = (x[hi] - x0) / h;
    plan.b = (x0 - x[lo]) / h;
    plan.aCubic = plan.a * plan.a * plan.a - plan.a;
    plan.bCubic = plan.b * plan.b * plan.b - plan.b;
    plan.hSquare = h * h;
    return plan;
}

double CubicSplinePlanValue(const CubicSplinePlan& plan, const double* y)
{
    const int n = plan.n;
    if (n == 0)
        return std::numeric_limits<double>::quiet_NaN();
    std::array<double, CubicSplinePlan::kMaxKnots> m{};
    for (int i = 1; i < n - 1; ++i) {
        const double rhs = (y[i + 1] - y[i]) / plan.hRight[i] - (y[i] - y[i - 1]) / plan.hLeft[i];
        m[i] = (rhs - plan.sub[i] * m[i - 1]) / plan.diag[i];
    }
    for (int i = n - 2; i >= 1; --i)
        m[i] -= plan.upper[i] * m[i + 1];
    const int lo = plan.lo;
    const int hi = plan.hi;
    return plan.a * y[lo] + plan.b * y[hi] + (plan.aCubic * m[lo] + plan.bCubic * m[hi]) * plan.hSquare / 6.0;
}

// Gives a non-number for fewer than two or more than 32 knots.
double CubicSplineValue(int n, const double* x, const double* y, double x0)
{
    return CubicSplinePlanValue(MakeCubicSplinePlan(n, x, x0), y);
}
