#pragma once
// The terms of the steam and dense-fluid equations written once, over the
// number type T and over how powers are formed. A powers policy p gives
// p(e) = b^e of its base b (θ or χ), p.Log() = ln b, p.Power(y, n) = y^n of
// another value and p.Constant(c), the constant c in the number type.
// LibraryPowers is the plain kernels' own: the library's power function with
// the exponent as a double; the kernel families and the estimates bring
// theirs. Every instance keeps the plain expression trees.
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

// Powers by the library's power function, as the plain kernels take them.
struct LibraryPowers {
    double base;
    double operator()(int e) const { return std::pow(base, static_cast<double>(e)); }
    double Log() const { return std::log(base); }
    static double Power(double y, int n) { return std::pow(y, static_cast<double>(n)); }
    static double Constant(double c) { return c; }
};

// ---- Sums of powers Σ a·θ^n and their derivatives ----

struct PowerTerm {
    double a;
    int n;
};

// n·(n − 1)·… (Order factors): the factor a term's coefficient takes in the
// Order-th derivative.
template <int Order>
constexpr int FallingFactorial(int n)
{
    int f = 1;
    for (int k = 0; k < Order; ++k)
        f *= n - k;
    return f;
}

// d^Order/dθ^Order of Σ ak·θ^nk, term by term from the first: a term whose
// exponent falls to 0 adds its coefficient, to 1 its coefficient times θ.
// The terms are unrolled, each with its exponent known to the compiler.
template <int Order, class T, std::size_t N, class Powers, std::size_t... K>
[[gnu::always_inline]] inline T PowerSumOfTerms(const std::array<PowerTerm, N>& terms, T theta, Powers& p,
                                                std::index_sequence<K...>)
{
    T sum{};
    bool first = true;
    const auto add = [&](const PowerTerm& term) {
        const int factor = FallingFactorial<Order>(term.n);
        if (factor == 0)
            return;
        const double k = Order == 0 ? term.a : factor * term.a;
        const int e = term.n - Order;
        const T value = e == 0 ? p.Constant(k) : e == 1 ? k * theta : k * p(e);
        sum = first ? value : sum + value;
        first = false;
    };
    (add(terms[K]), ...);
    return sum;
}

template <int Order, class T, std::size_t N, class Powers>
[[gnu::always_inline]] inline T PowerSum(const std::array<PowerTerm, N>& terms, T theta, Powers& p)
{
    return PowerSumOfTerms<Order>(terms, theta, p, std::make_index_sequence<N>{});
}

// d^Order/dθ^Order of N/D from those of N and D.
template <int Order, class T, class Powers>
[[gnu::always_inline]] inline T QuotientDerivative(const std::array<T, 3>& n, const std::array<T, 3>& d, Powers& p)
{
    if constexpr (Order == 0)
        return n[0] / d[0];
    else if constexpr (Order == 1)
        return (n[1] * d[0] - n[0] * d[1]) / p.Power(d[0], 2);
    else
        return (n[2] * d[0] - n[0] * d[2]) / p.Power(d[0], 2) -
               2.0 * d[1] * (n[1] * d[0] - n[0] * d[1]) / p.Power(d[0], 3);
}

// d^Order/dθ^Order of 1/D from those of D.
template <int Order, class T, class Powers>
[[gnu::always_inline]] inline T ReciprocalDerivative(const std::array<T, 3>& d, Powers& p)
{
    if constexpr (Order == 0)
        return 1.0 / d[0];
    else if constexpr (Order == 1)
        return -d[1] / p.Power(d[0], 2);
    else
        return -d[2] / p.Power(d[0], 2) + 2.0 * p.Power(d[1], 2) / p.Power(d[0], 3);
}

// The sum of powers and its derivatives up to Order.
template <int Order, class T, std::size_t N, class Powers>
[[gnu::always_inline]] inline std::array<T, 3> PowerSums(const std::array<PowerTerm, N>& terms, T theta, Powers& p)
{
    std::array<T, 3> d{};
    d[0] = PowerSum<0>(terms, theta, p);
    if constexpr (Order >= 1)
        d[1] = PowerSum<1>(terms, theta, p);
    if constexpr (Order >= 2)
        d[2] = PowerSum<2>(terms, theta, p);
    return d;
}

// ---- Temperature factors F0…F5 of both equations ----

// F3 = Σ ak·θ^nk
inline constexpr std::array<PowerTerm, 8> kFactor3 = {{
    {-0.065231876, 7},
    {1.9419, 1},
    {-1.87, 0},
    {454.98995, -1},
    {-2370.615, -2},
    {4544.9462, -3},
    {-3795.8482, -4},
    {1166.534, -5},
}};
// F4 = N/D, N and D sums of powers
inline constexpr std::array<PowerTerm, 2> kFactor4Numerator = {{{1.7, 0}, {-3.0153273, 22}}};
inline constexpr std::array<PowerTerm, 2> kFactor4Denominator = {{{0.3, 0}, {1.0102442, 44}}};
// F5 = Σ ak·θ^nk
inline constexpr std::array<PowerTerm, 2> kFactor5 = {{{0.00213843, 24}, {-3.98559e-05, 36}}};

inline constexpr std::size_t kCommonFactorCount = 6;
template <class T>
using FactorsOf = std::array<T, kCommonFactorCount>;
using CommonFactors = FactorsOf<double>;

// F0…F5 (Order 0) or their first or second θ-derivatives; F(i) multiplies series i.
template <int Order, class T, class Powers>
[[gnu::always_inline]] inline FactorsOf<T> TemperatureFactorsOf(T theta, Powers& p)
{
    const T f3 = PowerSum<Order>(kFactor3, theta, p);
    const T f4 = QuotientDerivative<Order>(PowerSums<Order>(kFactor4Numerator, theta, p),
                                           PowerSums<Order>(kFactor4Denominator, theta, p), p);
    const T f5 = PowerSum<Order>(kFactor5, theta, p);
    if constexpr (Order == 0)
        return {p.Constant(1.0), 1.0 / theta, p(-5), f3, f4, f5};
    else if constexpr (Order == 1)
        return {p.Constant(0.0), -1.0 / p(2), -5.0 * p(-6), f3, f4, f5};
    else
        return {p.Constant(0.0), 2.0 / p(3), 30.0 * p(-7), f3, f4, f5};
}

// ---- The ideal part P(θ) + (b0 + b1·θ)·ln θ ----

// P(θ) = Σ ak·θ^nk

inline constexpr std::array<PowerTerm, 3> kIdealPart = {{{30.71788, 0}, {-35.66832, 1}, {-2.264825, 2}}};
// (b0 + b1·θ)·ln θ
inline constexpr double kIdealLog[2] = {0.658496, -9.42826};

template <int Order, class T, class Powers>
[[gnu::always_inline]] inline T IdealPartOf(T theta, Powers& p)
{
    const T P = PowerSum<Order>(kIdealPart, theta, p);
    const T linear = p.Constant(kIdealLog[0]) + kIdealLog[1] * theta;
    if constexpr (Order == 0)
        return P + linear * p.Log();
    else if constexpr (Order == 1)
        return P + kIdealLog[1] * p.Log() + linear / theta;
    else
        return P + kIdealLog[1] / theta - kIdealLog[0] / p(2);
}

// ---- The volume log L(χ) = ln χ − Σ(n = 1…4) cn·χ^(−n) ----

inline constexpr std::array<double, 4> kVolumeLogCorrection = {
    0.343922679,    // c1
    0.041560867,    // c2
    0.0047403416,   // c3
    0.00098267234,  // c4
};

// L, L′ = 1/χ + Σ n·cn·χ^(−n−1) or L″ = −1/χ² − Σ n·(n + 1)·cn·χ^(−n−2);
// p gives the powers of χ.
template <int Order, class T, class Powers>
[[gnu::always_inline]] inline T VolumeLogOf(T chi, Powers& p)
{
    T sum{};
    for (std::size_t k = 0; k < kVolumeLogCorrection.size(); ++k) {
        const double n = static_cast<double>(k + 1);
        const int e = -static_cast<int>(k + 1) - Order;
        if constexpr (Order == 0)
            sum = sum + kVolumeLogCorrection[k] * p(e);
        else if constexpr (Order == 1)
            sum = sum + n * kVolumeLogCorrection[k] * p(e);
        else
            sum = sum + n * (n + 1.0) * kVolumeLogCorrection[k] * p(e);
    }
    if constexpr (Order == 0)
        return p.Log() - sum;
    else if constexpr (Order == 1)
        return 1.0 / chi + sum;
    else
        return -1.0 / p(2) - sum;
}

// ---- The power series Si(x) = Σ(j = 0…Ji) C(j,i)·x^j ----

// Coefficients C(j,i) in rows j and columns i, with the length Ji of each
// series i. Rows past Ji are never read.
template <std::size_t Rows, std::size_t Count>
struct HelmholtzSeriesTable {
    double c[Rows][Count];
    int length[Count];
};

template <std::size_t Rows, std::size_t Count>
constexpr bool SeriesLengthsFit(const HelmholtzSeriesTable<Rows, Count>& table)
{
    for (std::size_t i = 0; i < Count; ++i)
        if (table.length[i] < 0 || static_cast<std::size_t>(table.length[i]) >= Rows)
            return false;
    return true;
}

// The coefficient of x^(j−Order) in the Order-th x-derivative of series i:
// C(j,i), j·C(j,i) or j·(j − 1)·C(j,i).
template <int Order, std::size_t Rows, std::size_t Count>
constexpr double SeriesCoefficient(const HelmholtzSeriesTable<Rows, Count>& table, int j, std::size_t i)
{
    if constexpr (Order == 0)
        return table.c[j][i];
    else if constexpr (Order == 1)
        return j * table.c[j][i];
    else
        return j * (j - 1) * table.c[j][i];
}

// A table's coefficients of Si, Si′ and Si″, formed once.
template <std::size_t Rows, std::size_t Count>
struct DerivedSeriesTable {
    double c[3][Rows][Count] = {};
    int length[Count] = {};
    constexpr explicit DerivedSeriesTable(const HelmholtzSeriesTable<Rows, Count>& table)
    {
        for (std::size_t i = 0; i < Count; ++i) {
            length[i] = table.length[i];
            for (int j = 0; j <= table.length[i]; ++j) {
                c[0][j][i] = SeriesCoefficient<0>(table, j, i);
                c[1][j][i] = SeriesCoefficient<1>(table, j, i);
                c[2][j][i] = SeriesCoefficient<2>(table, j, i);
            }
        }
    }
};

// Si, Si′ or Si″ at x; xPower(k) gives x^k. A series shorter than Order adds nothing.
template <int Order, class T, std::size_t Rows, std::size_t Count, class XPowers>
T SeriesValue(const HelmholtzSeriesTable<Rows, Count>& table, std::size_t i, XPowers&& xPower)
{
    T s{};
    for (int j = Order; j <= table.length[i]; ++j)
        s = s + SeriesCoefficient<Order>(table, j, i) * xPower(j - Order);
    return s;
}

template <int Order, class T, std::size_t Rows, std::size_t Count, class XPowers>
T SeriesValue(const DerivedSeriesTable<Rows, Count>& table, std::size_t i, XPowers&& xPower)
{
    T s{};
    for (int j = Order; j <= table.length[i]; ++j)
        s = s + table.c[Order][j][i] * xPower(j - Order);
    return s;
}

// Σi s(i)·f(i) over Count series.
template <class T, std::size_t Count, class Series, class Factors>
T WeightedSum(Series&& s, Factors&& f)
{
    T sum{};
    for (std::size_t i = 0; i < Count; ++i)
        sum = sum + s(i) * f(i);
    return sum;
}
