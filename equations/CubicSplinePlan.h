#pragma once
// The natural cubic spline of CubicSplineValue split in two: the parts that
// depend on the knots' abscissae and the point alone (the plan), and the
// values through them. A plan serves every property splined at the same knots
// and point; the arithmetic is CubicSplineValue's, so the results are its bits.

struct CubicSplinePlan {
    static constexpr int kMaxKnots = 32;
    int n = 0;  // 0: no spline (fewer than two or more than kMaxKnots knots)
    // Per inner knot i (set for 1 … n − 2, upper also for 0): 1/6 of the left
    // interval, the eliminated diagonal and super-diagonal, both intervals.
    double sub[kMaxKnots];
    double diag[kMaxKnots];
    double upper[kMaxKnots];
    double hLeft[kMaxKnots];
    double hRight[kMaxKnots];
    // The interval [lo, hi] of the point and its cubic weights.
    int lo = 0;
    int hi = 0;
    double a = 0.0;
    double b = 0.0;
    double aCubic = 0.0;  // a³ − a
    double bCubic = 0.0;  // b³ − b
    double hSquare = 0.0;
};

CubicSplinePlan MakeCubicSplinePlan(int n, const double* x, double x0);
// The spline's value at the plan's point through y[0] … y[n − 1].
double CubicSplinePlanValue(const CubicSplinePlan& plan, const double* y);
