#pragma once
// A value and its magnitude: the value of the same formula with every input,
// constant and difference taken positive. A formula's computed value lies
// within some hundred units of roundoff times its magnitude of the exact one,
// however its powers and sums are rounded; kMagnitudeUnit, nine thousand
// units of roundoff, covers that many times over.
#include <cmath>
#include <type_traits>

inline constexpr double kMagnitudeUnit = 1e-12;

struct Magnitude {
    double v;
    double m;
};

inline Magnitude Of(double x) { return {x, std::fabs(x)}; }
inline Magnitude operator+(Magnitude a, Magnitude b) { return {a.v + b.v, a.m + b.m}; }
inline Magnitude operator-(Magnitude a, Magnitude b) { return {a.v - b.v, a.m + b.m}; }
inline Magnitude operator-(Magnitude a) { return {-a.v, a.m}; }
inline Magnitude operator*(Magnitude a, Magnitude b) { return {a.v * b.v, a.m * b.m}; }
inline Magnitude operator*(double c, Magnitude a) { return {c * a.v, std::fabs(c) * a.m}; }
// Division by a sum of positive terms.
inline Magnitude operator/(Magnitude a, Magnitude positive) { return {a.v / positive.v, a.m / positive.v}; }
inline Magnitude operator/(double c, Magnitude positive) { return {c / positive.v, std::fabs(c) / positive.v}; }

// The bound of the difference between two evaluations of the formula, each
// within unit times the magnitude of the exact value.
inline double ErrorOf(Magnitude a, double unit = kMagnitudeUnit) { return 2.0 * unit * a.m; }

// A constant in a formula counts as Of(c). Division by a constant is done as
// multiplication by its reciprocal: one rounding more, which the magnitude
// allows for.
inline Magnitude operator+(double c, Magnitude a) { return {c + a.v, std::fabs(c) + a.m}; }
inline Magnitude operator+(Magnitude a, double c) { return {a.v + c, a.m + std::fabs(c)}; }
inline Magnitude operator-(double c, Magnitude a) { return {c - a.v, std::fabs(c) + a.m}; }
inline Magnitude operator-(Magnitude a, double c) { return {a.v - c, a.m + std::fabs(c)}; }
inline Magnitude operator*(Magnitude a, double c) { return {a.v * c, a.m * std::fabs(c)}; }
inline Magnitude operator/(Magnitude a, double c) { return {a.v * (1.0 / c), a.m * (1.0 / std::fabs(c))}; }

// ---- Powers by repeated multiplication, for the estimates' instances of the
// equations' terms (HelmholtzTerms.h), in plain or in Magnitude arithmetic ----
// ln of a positive value; its magnitude |ln x| + 1 covers the rounding of the
// library's logarithm.
inline Magnitude MagnitudeLog(Magnitude x)
{
    const double value = std::log(x.v);
    return {value, std::fabs(value) + 1.0};
}

// y^n, n ≥ 0, by binary powering: the squares of y times each other.
template <class T>
T MultipliedPower(T y, int n)
{
    T result = y;
    bool first = true;
    for (T base = y; n > 0; n >>= 1) {
        if (n & 1) {
            result = first ? base : result * base;
            first = false;
        }
        if (n > 1)
            base = base * base;
    }
    if (first) {
        if constexpr (std::is_same_v<T, Magnitude>)
            return Of(1.0);
        else
            return T(1.0);
    }
    return result;
}

// The powers policy of HelmholtzTerms.h: b^e of a positive base b, those with
// |e| up to the reach (at most kTable) from a table, negative ones as powers
// of 1/b.
template <class T>
class MultipliedPowers {
public:
    static constexpr int kTable = 8;
    explicit MultipliedPowers(T base, int reach = kTable) : m_base(base), m_reach(reach < kTable ? reach : kTable)
    {
        m_up[1] = base;
        m_down[1] = 1.0 / base;
        for (int k = 2; k <= m_reach; ++k) {
            m_up[k] = m_up[k - 1] * base;
            m_down[k] = m_down[k - 1] * m_down[1];
        }
    }
    [[gnu::always_inline]] T operator()(int e) const
    {
        if (e >= 0)
            return e > 0 && e <= kTable && e <= m_reach ? m_up[e] : MultipliedPower(m_base, e);
        return -e <= kTable && -e <= m_reach ? m_down[-e] : MultipliedPower(m_down[1], -e);
    }
    T Log() const
    {
        if constexpr (std::is_same_v<T, Magnitude>)
            return MagnitudeLog(m_base);
        else
            return std::log(m_base);
    }
    static T Power(T y, int n) { return MultipliedPower(y, n); }
    static T Constant(double c)
    {
        if constexpr (std::is_same_v<T, Magnitude>)
            return Of(c);
        else
            return c;
    }

private:
    T m_base;
    int m_reach;
    T m_up[kTable + 1];
    T m_down[kTable + 1];
};
