// The dense-fluid equation (B):
// ψ = Σ(i = 0…5) Si(x)·Fi(θ) + Y(y)/θ^200 + D(θ) + P(θ) + (0.658496 − 9.42826·θ)·ln θ − I·θ·L(χ).
#include <array>
#include <cmath>
#include <cstddef>

#include "equations/DenseEquationData.h"
#include "equations/HelmholtzCommon.h"
#include "equations/HelmholtzSeries.h"
#include "equations/ReducingConstants.h"
#include "equations/SteamEquations.h"

// C(j,i): rows j = 0…12, columns i = 0…5; series lengths Ji below the table.
// Series 3 has length 0: its constant alone, no x-derivatives.
// clang-format off
extern constexpr DenseSeriesTable kDenseSeries = {
    {
        // C(j,0)        C(j,1)         C(j,2)          C(j,3)         C(j,4)           C(j,5)
        {-2.001373,      -6.06014666,   -0.123276953,   -0.010805751,  0.0007376,       -0.00613230955},  // j = 0
        {5.12720975,     11.5852903,    -1.8646787,     0,             -0.00536639835,  0.014261185},     // j = 1
        {-0.781512938,   6.30307794,    -0.685599838,   0,             -0.00535101053,  0},               // j = 2
        {0.109002991,    -3.12801635,   10.3381802,     0,             0.143688208,     0},               // j = 3
        {1.30013163,     0.811521009,   18.4937016,     0,             0.860200773,     0},               // j = 4
        {-0.553633463,   51.4202185,    -3.42323664,    0,             2.31298326,      0},               // j = 5
        {0.86696121,     509.763768,    -25.3346092,    0,             3.39832202,      0},               // j = 6
        {-1.10293967,    1950.43788,    -74.9698732,    0,             2.69708101,      0},               // j = 7
        {0.641218531,    955.457518,    -346.352237,    0,             0.936486383,     0},               // j = 8
        {-0.165746658,   -11998.4527,   560.013868,     0,             0,               0},               // j = 9
        {0,              -26821.9044,   6489.5633,      0,             0,               0},               // j = 10
        {0,              -9133.31914,   13563.4764,     0,             0,               0},               // j = 11
        {0,              14074.2816,    9077.68095,     0,             0,               0},               // j = 12
    },
    // J0 … J5
    {9, 12, 12, 0, 8, 1},
};
// clang-format on
static_assert(SeriesLengthsFit(kDenseSeries));

using namespace DenseEquationData;

namespace {

// Supplies the base class with the temperature factors of the series or their θ-derivatives. Any
// order other than 0 or 1 yields the second derivative, so callers must keep to 0…2.
struct CommonFactorsAt {
    CommonFactors operator()(int order, double theta) const
    {
        return order == 0   ? TemperatureFactors(theta)
               : order == 1 ? TemperatureFactorsT(theta)
                            : TemperatureFactorsTT(theta);
    }
};

// The steam equation's terms with Y(y)/θ^200 and D(θ).
class DenseTerms : public PlainHelmholtzTerms<13, kCommonFactorCount, CommonFactorsAt> {
public:
    // y depends on χ alone, so it is computed once here and shared by the Y derivatives of every
    // order.
    DenseTerms(const DenseSeriesTable& series, double chi, double theta)
        : PlainHelmholtzTerms(series, chi, theta), m_y(DensityVariableY(chi))
    {
    }
    // These are derivatives by y, not by χ. The kernels apply the chain rule with the same
    // DensityV and DensityVV factors as for the x-series.
    double Y(int order) const { return order == 0 ? YTerm(m_y) : order == 1 ? YTermY(m_y) : YTermYY(m_y); }
    // θ^(200 + k), where k rises by one with each θ-derivative. The power is very steep: θ^200 is
    // about 0.00028 at θ = 0.96 and about 2550 at θ = 1.04, so dividing by it magnifies Y below θ
    // = 1 and suppresses it above.
    double PowTheta(int k) const { return std::pow(Theta(), kDenseYTemperatureExponent + k); }
    double D(int order) const { return order == 0 ? DTerm(Theta()) : order == 1 ? DTermT(Theta()) : DTermTT(Theta()); }

private:
    double m_y;
};

// Builds the terms for one point and hands them to the kernel. They live only for this call, so
// two kernels at the same point each set them up anew. The kernel takes a non-const reference,
// hence the named local.
template <class Kernel>
double AtPoint(Kernel kernel, const DenseSeriesTable& series, double chi, double theta)
{
    DenseTerms t(series, chi, theta);
    return kernel(t);
}

}  // namespace

// The table argument replaces only the coefficients of the x-series; Y, D, the ideal part and the
// volume logarithm keep their built-in constants.
double DenseHelmholtz(const DenseSeriesTable& series, double chi, double theta)
{
    return AtPoint(DenseHelmholtzOf<DenseTerms>, series, chi, theta);
}
// D and the ideal part depend on θ alone and drop out of this χ-derivative.
double DenseHelmholtzV(const DenseSeriesTable& series, double chi, double theta)
{
    return AtPoint(DenseHelmholtzVOf<DenseTerms>, series, chi, theta);
}
double DenseHelmholtzVV(const DenseSeriesTable& series, double chi, double theta)
{
    return AtPoint(DenseHelmholtzVVOf<DenseTerms>, series, chi, theta);
}
// The θ-derivative of θ^(−200) brings the factor −200 to the Y term, and one more power of θ to
// its denominator.
double DenseHelmholtzVT(const DenseSeriesTable& series, double chi, double theta)
{
    return AtPoint(DenseHelmholtzVTOf<DenseTerms>, series, chi, theta);
}

double DenseHelmholtz(double chi, double theta) { return DenseHelmholtz(kDenseSeries, chi, theta); }
// This and the second θ-derivative exist for the built-in table only.
double DenseHelmholtzT(double chi, double theta)
{
    return AtPoint(DenseHelmholtzTOf<DenseTerms>, kDenseSeries, chi, theta);
}
double DenseHelmholtzV(double chi, double theta) { return DenseHelmholtzV(kDenseSeries, chi, theta); }
// The Y term gains 200·201 = 40200 over θ^202 here, so it weighs far more than in ψ itself.
double DenseHelmholtzTT(double chi, double theta)
{
    return AtPoint(DenseHelmholtzTTOf<DenseTerms>, kDenseSeries, chi, theta);
}
double DenseHelmholtzVV(double chi, double theta) { return DenseHelmholtzVV(kDenseSeries, chi, theta); }
double DenseHelmholtzVT(double chi, double theta) { return DenseHelmholtzVT(kDenseSeries, chi, theta); }

// The pressure is accepted but ignored: entropy follows from t and v through ∂ψ/∂θ alone.
double DenseEquationEntropy(double /*p*/, double t, double v)
{
    return HelmholtzEquationEntropy<DenseHelmholtzT>(t, v);
}

// p enters only as the product p·v and is not checked against the equation's own pressure at (t,
// v). A mismatch of 1000 Pa at v = 0.002 m3/kg therefore shifts h by 2 J/kg.
double DenseEquationEnthalpy(double p, double t, double v)
{
    // DenseHelmholtz is overloaded; the template's parameter type selects the version that takes
    // only χ and θ.
    return HelmholtzEquationEnthalpy<DenseHelmholtz, DenseHelmholtzT>(p, t, v);
}
