#include "fast/IsothermModels.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "equations/DenseEquationData.h"
#include "equations/HelmholtzCommon.h"
#include "equations/HelmholtzSeries.h"
#include "equations/HotSteamEquation.h"
#include "equations/HotSteamEquationData.h"
#include "fast/KernelFamilies.h"
#include "fast/MagnitudeArithmetic.h"
#include "equations/ReducingConstants.h"
#include "equations/SteamEquationData.h"
#include "equations/SteamEquations.h"

namespace {

constexpr double kUnit = std::numeric_limits<double>::epsilon() / 2.0;  // unit roundoff
// Bound of the rounding error of a pressure computed by the plain kernel or
// by the model, relative to the sum of the magnitudes of its terms: some 30
// roundings each (powers within one unit in the last place, products, a dozen
// sums), with a margin of four.
constexpr double kRounding = 256.0 * kUnit;
// The same for the coefficients of a Taylor expansion built from the model.
constexpr double kExpansionRounding = 1e-13;

constexpr double kAlpha = kDensityScale;                        // ρ/(1000 kg/m3) = α/χ
constexpr double kX0 = kDensityOffsetX;                         // x = 0.43 − α/χ
constexpr double kYOffset = kDensityOffsetY - kDensityOffsetX;  // y − x, exact in double
constexpr int kMaxDegree = 32;
constexpr int kSeriesDegree = 11;      // of D(x) = Σi Fi·Si′(x)
constexpr int kDerivativeDegree = 12;  // of the series part of d(pe/pc)/dq in x

// The volume log's correction constants, c1…c4.
constexpr const std::array<double, 4>& kLog = kVolumeLogCorrection;

// L′(χ) = q + Σ n·cn·q^(n+1) and 1 + Σ n·(n+1)·cn·q^n, q = 1/χ; all terms positive.
double VolumeLogDerivative(double q)
{
    return q * (1.0 + q * (kLog[0] + q * (2.0 * kLog[1] + q * (3.0 * kLog[2] + q * 4.0 * kLog[3]))));
}

double VolumeLogSecond(double q)
{
    return 1.0 + q * (2.0 * kLog[0] + q * (6.0 * kLog[1] + q * (12.0 * kLog[2] + q * 20.0 * kLog[3])));
}

double Horner(const double* a, int degree, double x)
{
    double s = a[degree];
    for (int k = degree - 1; k >= 0; --k)
        s = s * x + a[k];
    return s;
}

double HornerDerivative(const double* a, int degree, double x)
{
    if (degree < 1)
        return 0.0;
    double s = degree * a[degree];
    for (int k = degree - 1; k >= 1; --k)
        s = s * x + k * a[k];
    return s;
}

// The coefficients of Si′ of the series tables.
constexpr DerivedSeriesTable kSteamDerivatives(SteamEquationData::kSteamSeries);

const DerivedSeriesTable<13, kCommonFactorCount>& DenseDerivatives()
{
    static const DerivedSeriesTable<13, kCommonFactorCount> table(kDenseSeries);
    return table;
}

// A polynomial in h about a centre with, for each coefficient, the sum of the
// magnitudes it was made from (times kExpansionRounding, a bound of its
// rounding error). Only the coefficients up to the degree are set.
struct Expansion {
    double c[kMaxDegree + 1];
    double m[kMaxDegree + 1];
    int degree = 0;
};

// Multiplies by (w − h).
void MultiplyByLinear(Expansion& e, double w)
{
    const double wAbs = std::fabs(w);
    e.c[e.degree + 1] = -e.c[e.degree];
    e.m[e.degree + 1] = e.m[e.degree];
    for (int j = e.degree; j >= 1; --j) {
        e.c[j] = w * e.c[j] - e.c[j - 1];
        e.m[j] = wAbs * e.m[j] + e.m[j - 1];
    }
    e.c[0] = w * e.c[0];
    e.m[0] = wAbs * e.m[0];
    ++e.degree;
}

// A lower bound of the expansion on |h| ≤ rho.
double LowerBound(const Expansion& e, double rho)
{
    double bound = e.c[0] - kExpansionRounding * e.m[0];
    double power = 1.0;
    for (int j = 1; j <= e.degree; ++j) {
        power *= rho;
        bound -= (std::fabs(e.c[j]) + kExpansionRounding * e.m[j]) * power;
    }
    return bound;
}

// Binomial coefficients C(n, k), n ≤ N, exact in double.
template <int N>
struct BinomialTable {
    double c[N + 1][N + 1] = {};
    constexpr BinomialTable()
    {
        for (int n = 0; n <= N; ++n) {
            c[n][0] = 1.0;
            for (int k = 1; k <= n; ++k)
                c[n][k] = c[n - 1][k - 1] + (k <= n - 1 ? c[n - 1][k] : 0.0);
        }
    }
};
// Up to the dense fluid's highest power of y.
constexpr BinomialTable<kMaxDegree> kBinomials;

// The polynomial Σ a[j]·x^j (degree n ≤ 12) about the centre c: its Taylor
// coefficients Σj a[j]·C(j, k)·c^(j−k), with their magnitudes.
Expansion Shifted(const double* a, const double* magnitude, int n, double c)
{
    double powers[kDerivativeDegree + 1];
    powers[0] = 1.0;
    for (int j = 1; j <= n; ++j)
        powers[j] = powers[j - 1] * c;
    Expansion e;
    e.degree = n;
    for (int k = 0; k <= n; ++k) {
        double sum = 0.0;
        double sumAbs = 0.0;
        for (int j = k; j <= n; ++j) {
            const double weight = kBinomials.c[j][k] * powers[j - k];
            sum += a[j] * weight;
            sumAbs += magnitude[j] * std::fabs(weight);
        }
        e.c[k] = sum;
        e.m[k] = sumAbs;
    }
    return e;
}

// Polynomials in x about 0 with magnitudes, for the construction below.
struct Monomials {
    double c[kDerivativeDegree + 2] = {};
    double m[kDerivativeDegree + 2] = {};
    int degree = 0;
};

// Multiplies by (x0 − x).
void MultiplyByFall(Monomials& p, double x0)
{
    p.c[p.degree + 1] = -p.c[p.degree];
    p.m[p.degree + 1] = p.m[p.degree];
    for (int j = p.degree; j >= 1; --j) {
        p.c[j] = x0 * p.c[j] - p.c[j - 1];
        p.m[j] = std::fabs(x0) * p.m[j] + p.m[j - 1];
    }
    p.c[0] *= x0;
    p.m[0] *= std::fabs(x0);
    ++p.degree;
}

}  // namespace

IsothermModel::IsothermModel(Equation equation, HelmholtzTemperatureTerms& terms)
    : m_equation(equation), m_theta(terms.Theta()), m_gas(kReducedGasConstant * terms.Theta())
{
    const CommonFactors& f = terms.Factors();
    if (equation == Equation::Steam) {
        double factors[7];
        for (std::size_t i = 0; i < kCommonFactorCount; ++i)
            factors[i] = f[i];
        factors[6] = terms.SteamFactor6();
        for (int k = 0; k <= kSeriesDegree; ++k) {
            for (int i = 0; i < 7; ++i) {
                const double term = factors[i] * kSteamDerivatives.c[1][k + 1][i];
                m_g[k] += term;
                m_gAbs[k] += std::fabs(term);
            }
        }
    } else {
        const auto& dense = DenseDerivatives();
        for (int k = 0; k <= kSeriesDegree; ++k) {
            for (std::size_t i = 0; i < kCommonFactorCount; ++i) {
                const double term = f[i] * dense.c[1][k + 1][i];
                m_g[k] += term;
                m_gAbs[k] += std::fabs(term);
            }
        }
        const double powTheta = terms.PowTheta(0);
        for (std::size_t k = 0; k < DenseEquationData::kDenseYTerms; ++k) {
            const double m = DenseEquationData::kDenseYExponents[k];
            m_yCoefficient[k] = m * DenseEquationData::kDenseYCoefficients[k] / powTheta;
            m_yExponent[k] = static_cast<int>(m) - 1;
        }
        m_yTerms = static_cast<int>(DenseEquationData::kDenseYTerms);
    }
    m_degree = kSeriesDegree;

    // d(pe/pc)/dq = I·θ·(1 + Σ n·(n+1)·cn·q^n) + w·(w·D′(x) − 2·D(x)) with
    // w = α·q = 0.43 − x, as a polynomial in x (the dense fluid's Y′ apart).
    Monomials d;
    Monomials dx;
    d.degree = kSeriesDegree;
    dx.degree = kSeriesDegree - 1;
    for (int k = 0; k <= kSeriesDegree; ++k) {
        d.c[k] = m_g[k];
        d.m[k] = m_gAbs[k];
        if (k >= 1) {
            dx.c[k - 1] = k * m_g[k];
            dx.m[k - 1] = k * m_gAbs[k];
        }
    }
    MultiplyByFall(dx, kX0);
    MultiplyByFall(dx, kX0);
    MultiplyByFall(d, kX0);
    Monomials power;
    power.c[0] = power.m[0] = 1.0;
    double alphaPower = 1.0;
    double logPart[kDerivativeDegree + 1] = {1.0};
    double logPartAbs[kDerivativeDegree + 1] = {1.0};
    for (int n = 1; n <= 4; ++n) {
        MultiplyByFall(power, kX0);
        alphaPower *= kAlpha;
        const double weight = n * (n + 1) * kLog[n - 1] / alphaPower;
        for (int j = 0; j <= power.degree; ++j) {
            logPart[j] += weight * power.c[j];
            logPartAbs[j] += weight * power.m[j];
        }
    }
    for (int j = 0; j <= kDerivativeDegree; ++j) {
        m_derivative[j] = dx.c[j] - 2.0 * d.c[j] + m_gas * logPart[j];
        m_derivativeAbs[j] = dx.m[j] + 2.0 * d.m[j] + m_gas * logPartAbs[j];
    }
}

IsothermModel::IsothermModel(double theta)
    : m_equation(Equation::HotSteam), m_theta(theta), m_gas(kReducedGasConstant * theta)
{
    using namespace HotSteamEquationData;
    // pe/pc = I·θ·q + I·θ·Σ Bn·q^(n+1) + E·(I·θ·Σ c′n·q^(n+1) − 0.001732515·w·Σ n·dn·q^(n+1)).
    const double band = Band(theta);
    const double w = BandArgument(theta);
    for (int n = 1; n <= kCorrectionVolumeTerms; ++n) {
        double b = 0.0;
        double bAbs = 0.0;
        if (n <= kVirialVolumeTerms) {
            double power = 1.0;
            for (int i = 0; i < kVirialTemperatureTerms; ++i) {
                b += kVirial[i][n - 1] * power;
                bAbs += std::fabs(kVirial[i][n - 1]) * power;
                power /= theta;
            }
        }
        const double c = band * m_gas * kCorrection[n - 1].cPrime;
        const double d = band * kBandWeight * w * n * kCorrection[n - 1].d;
        m_k[n] = m_gas * b + c - d;
        m_kAbs[n] = m_gas * bAbs + std::fabs(c) + std::fabs(d);
    }
    m_degree = kCorrectionVolumeTerms;
    // d(pe/pc)/dq = I·θ + Σ (n + 1)·k[n]·q^n
    m_derivative[0] = m_derivativeAbs[0] = m_gas;
    for (int n = 1; n <= m_degree; ++n) {
        m_derivative[n] = (n + 1) * m_k[n];
        m_derivativeAbs[n] = (n + 1) * m_kAbs[n];
    }
}

double IsothermModel::PlainPressure(double m) const
{
    const double chi = ReducedVolume(m);
    if (m_terms && m_equation != Equation::HotSteam) {
        HelmholtzVolumeTerms volume(chi);
        if (m_equation == Equation::Steam)
            return -kReducingPressure * SteamHelmholtzFamily(volume, *m_terms).HelmholtzV();
        return -kReducingPressure * DenseHelmholtzFamily(volume, *m_terms).HelmholtzV();
    }
    switch (m_equation) {
    case Equation::Steam: return -kReducingPressure * SteamHelmholtzV(chi, m_theta);
    case Equation::Dense: return -kReducingPressure * DenseHelmholtzV(chi, m_theta);
    case Equation::HotSteam:
    case Equation::Liquid: break;  // no isotherm model of the liquid-water equation
    }
    return -kReducingPressure * HotSteamHelmholtzV(chi, m_theta);
}

double IsothermModel::ErrorBound(double q, double x, double t1, double y) const
{
    if (m_equation == Equation::HotSteam)
        return kReducingPressure * kRounding * q * (m_gas + q * Horner(m_kAbs + 1, m_degree - 1, q));
    const double xAbs = std::fabs(x);
    const double yAbs = std::fabs(y);
    double yValue = 0.0;
    double ySlope = 0.0;
    for (int k = 0; k < m_yTerms; ++k) {
        const double c = std::fabs(m_yCoefficient[k]);
        const int n = m_yExponent[k];
        const double power = MultipliedPower(yAbs, n - 1);
        yValue += c * power * yAbs;
        ySlope += c * n * power;
    }
    const double dv = kAlpha * q * q;
    // The plain kernel rounds x and y from χ (two roundings each): the series
    // see them within that distance of their exact values.
    const double shift = 2.5 * kUnit;
    return kReducingPressure *
           (kRounding * (dv * (Horner(m_gAbs, m_degree, xAbs) + yValue) + m_gas * VolumeLogDerivative(q)) +
            shift * dv * (HornerDerivative(m_gAbs, m_degree, xAbs) * (xAbs + t1) + ySlope * (yAbs + t1)));
}

ModelPressure IsothermModel::Pressure(double m) const
{
    const double chi = ReducedVolume(m);
    const double q = 1.0 / chi;
    if (m_equation == Equation::HotSteam) {
        const double p = kReducingPressure * q * (m_gas + q * Horner(m_k + 1, m_degree - 1, q));
        return {p, ErrorBound(q, 0.0, 0.0, 0.0)};
    }
    // x and y exactly as the kernels form them.
    const double t1 = kDensityScale / chi;
    const double x = kX0 - t1;
    const double y = kDensityOffsetY - t1;
    if (m_yTerms > 0) {
        double h = Horner(m_g, m_degree, x);
        for (int k = 0; k < m_yTerms; ++k)
            h += m_yCoefficient[k] * MultipliedPower(y, m_yExponent[k]);
        const double psiV = kAlpha * q * q * h - m_gas * VolumeLogDerivative(q);
        return {-kReducingPressure * psiV, ErrorBound(q, x, t1, y)};
    }
    // The steam equation: D(x), the sum of its terms' magnitudes and of its
    // derivative's in one pass (ErrorBound without the dense fluid's Y′).
    const double xAbs = std::fabs(x);
    double h = m_g[m_degree];
    double hAbs = m_gAbs[m_degree];
    double hSlope = 0.0;
    for (int k = m_degree - 1; k >= 0; --k) {
        hSlope = hSlope * xAbs + hAbs;
        h = h * x + m_g[k];
        hAbs = hAbs * xAbs + m_gAbs[k];
    }
    const double dv = kAlpha * q * q;
    const double logPart = VolumeLogDerivative(q);
    const double psiV = dv * h - m_gas * logPart;
    const double error =
        kReducingPressure * (kRounding * (dv * hAbs + m_gas * logPart) + 2.5 * kUnit * dv * hSlope * (xAbs + t1));
    return {-kReducingPressure * psiV, error};
}

// The model pressure and d(pe/pc)/dq at q = 1/χ.
void IsothermModel::PressureAndDerivative(double q, double* p, double* derivative) const
{
    if (m_equation == Equation::HotSteam) {
        *p = kReducingPressure * q * (m_gas + q * Horner(m_k + 1, m_degree - 1, q));
        *derivative = Horner(m_derivative, m_degree, q);
        return;
    }
    const double w = kAlpha * q;
    const double x = kX0 - w;
    double h = 0.0;
    double hx = 0.0;
    for (int k = m_degree; k >= 0; --k) {
        hx = hx * x + h;
        h = h * x + m_g[k];
    }
    if (m_yTerms > 0) {
        const double y = x + kYOffset;
        for (int k = 0; k < m_yTerms; ++k) {
            const int n = m_yExponent[k];
            const double power = MultipliedPower(y, n - 1);
            h += m_yCoefficient[k] * power * y;
            hx += m_yCoefficient[k] * n * power;
        }
    }
    *p = -kReducingPressure * (w * q * h - m_gas * VolumeLogDerivative(q));
    *derivative = m_gas * VolumeLogSecond(q) + w * (w * hx - 2.0 * h);
}

double IsothermModel::Slope(double m) const
{
    const double q = kReducingVolume / m;
    double p = 0.0;
    double derivative = 0.0;
    PressureAndDerivative(q, &p, &derivative);
    return kReducingPressure * derivative * q * q / kReducingVolume;
}

bool IsothermModel::Root(double p, double lo, double hi, double start, double* root) const
{
    // Newton's method on q = vc/m, where the pressure of a dilute gas is nearly
    // linear, kept inside the bracket that the signs met so far have shown.
    const double qLow = kReducingVolume / hi;
    const double qHigh = lo > 0.0 ? kReducingVolume / lo : std::numeric_limits<double>::infinity();
    double q = kReducingVolume / std::clamp(start, lo, hi);
    double bracketLow = qLow;
    double bracketHigh = qHigh;
    bool converging = false;
    bool topSeen = false;
    for (int iteration = 0; iteration < 40; ++iteration) {
        double model = 0.0;
        double derivative = 0.0;
        PressureAndDerivative(q, &model, &derivative);
        const double f = model - p;
        if (!std::isfinite(f))
            return false;
        if (f == 0.0) {
            *root = kReducingVolume / q;
            return *root >= lo && *root <= hi;
        }
        if (f > 0.0)
            bracketHigh = std::min(bracketHigh, q);
        else
            bracketLow = std::max(bracketLow, q);
        double next = q - f / (kReducingPressure * derivative);
        const bool newton = derivative > 0.0 && next >= bracketLow && next <= bracketHigh;
        if (!newton && !topSeen && bracketHigh == qHigh && std::isfinite(qHigh)) {
            // Every pressure met lies below p and the steps head for the
            // bracket's smallest volume: where the model lies below p there
            // too, no root is sought further (above all where the isotherm
            // has none, as steam's at 375 °C above the critical pressure).
            topSeen = true;
            double top = 0.0;
            double slope = 0.0;
            PressureAndDerivative(qHigh, &top, &slope);
            if (top < p)
                return false;
        }
        if (!newton)
            next = std::isfinite(bracketHigh) ? 0.5 * (bracketLow + bracketHigh) : 2.0 * q;
        if (!(next >= qLow && next <= qHigh))
            return false;
        // One more Newton step once the steps have become small.
        if (converging || std::fabs(next - q) <= 1e-12 * q) {
            if (converging) {
                *root = kReducingVolume / next;
                return *root >= lo && *root <= hi;
            }
            converging = true;
        }
        q = next;
    }
    return false;
}

bool IsothermModel::DerivativeLowerBound(double lo, double hi, double* lower) const
{
    const double qLow = kReducingVolume / hi;
    const double qHigh = kReducingVolume / lo;
    if (!(qHigh >= qLow) || !std::isfinite(qHigh))
        return false;
    // Where the derivative's polynomial is not positive at an end, no lower
    // bound above zero can be shown: told at once, without the expansion
    // (as below the vapour root near saturation, in the isotherm's loop).
    if (m_equation == Equation::HotSteam) {
        if (!(Horner(m_derivative, m_degree, qLow) > 0.0 && Horner(m_derivative, m_degree, qHigh) > 0.0))
            return false;
        const double centre = 0.5 * (qLow + qHigh);
        const double rho = 0.5 * (qHigh - qLow) * (1.0 + 4.0 * kUnit) + 4.0 * kUnit * qHigh;
        *lower = LowerBound(Shifted(m_derivative, m_derivativeAbs, m_degree, centre), rho);
        return std::isfinite(*lower);
    }
    // The interval of x, widened by the rounding of x from χ and of χ from m.
    const double xLow = kX0 - kAlpha * qHigh;
    const double xHigh = kX0 - kAlpha * qLow;
    if (m_yTerms == 0 &&
        !(Horner(m_derivative, kDerivativeDegree, xLow) > 0.0 && Horner(m_derivative, kDerivativeDegree, xHigh) > 0.0))
        return false;
    const double centre = 0.5 * (xLow + xHigh);
    double rho = 0.5 * (xHigh - xLow) + 8.0 * kUnit * (kX0 + kAlpha * qHigh);
    Expansion g = Shifted(m_derivative, m_derivativeAbs, kDerivativeDegree, centre);
    if (m_yTerms > 0) {
        // w²·Q′(y) − 2·w·Q(y) with Q = Y′/θ^200, w = 0.43 − x = 0.73 − y, about y's centre.
        const double yCentre = centre + kYOffset;
        rho += 2.0 * kUnit * std::fabs(yCentre);
        double yPowers[kMaxDegree + 1];
        yPowers[0] = 1.0;
        int top = 0;
        for (int k = 0; k < m_yTerms; ++k)
            top = std::max(top, m_yExponent[k]);
        for (int j = 1; j <= top; ++j)
            yPowers[j] = yPowers[j - 1] * yCentre;
        Expansion qv;
        qv.degree = top;
        for (int j = 0; j <= top; ++j)
            qv.c[j] = qv.m[j] = 0.0;
        for (int k = 0; k < m_yTerms; ++k) {
            const int n = m_yExponent[k];
            for (int j = 0; j <= n; ++j) {
                const double term = m_yCoefficient[k] * kBinomials.c[n][j] * yPowers[n - j];
                qv.c[j] += term;
                qv.m[j] += std::fabs(term);
            }
        }
        Expansion qd;
        qd.degree = top - 1;
        for (int j = 0; j < top; ++j) {
            qd.c[j] = (j + 1) * qv.c[j + 1];
            qd.m[j] = (j + 1) * qv.m[j + 1];
        }
        const double w = kX0 - centre;
        MultiplyByLinear(qd, w);
        MultiplyByLinear(qd, w);
        MultiplyByLinear(qv, w);
        for (int j = g.degree + 1; j <= qd.degree; ++j)
            g.c[j] = g.m[j] = 0.0;
        g.degree = std::max(g.degree, qd.degree);
        for (int j = 0; j <= qd.degree; ++j) {
            g.c[j] += qd.c[j] - (j <= qv.degree ? 2.0 * qv.c[j] : 0.0);
            g.m[j] += qd.m[j] + (j <= qv.degree ? 2.0 * qv.m[j] : 0.0);
        }
    }
    *lower = LowerBound(g, rho);
    return std::isfinite(*lower);
}

bool IsothermModel::Falling(double lo, double hi, double* maxError, double* minSlope) const
{
    if (!(lo > 0.0 && hi >= lo))
        return false;
    double lower = 0.0;
    if (!DerivativeLowerBound(lo, hi, &lower) || !(lower > 0.0))
        return false;
    const double qLow = kReducingVolume / hi;
    const double qHigh = kReducingVolume / lo;
    *minSlope = kReducingPressure * lower * qLow * qLow / kReducingVolume;
    if (m_equation == Equation::HotSteam) {
        *maxError = ErrorBound(qHigh, 0.0, 0.0, 0.0);
    } else {
        const double t1 = kAlpha * qHigh;
        const double xLow = kX0 - t1;
        const double xHigh = kX0 - kAlpha * qLow;
        const double xMax = std::max(std::fabs(xLow), std::fabs(xHigh));
        const double yMax = std::max(std::fabs(xLow + kYOffset), std::fabs(xHigh + kYOffset));
        *maxError = ErrorBound(qHigh, xMax, t1, yMax) * (1.0 + 16.0 * kUnit);
    }
    return std::isfinite(*maxError);
}

FallingTable MakeFallingTable(const IsothermModel& model, double lo, double hi, double ratio, double firstRatio)
{
    FallingTable table;
    double edge = lo;
    firstRatio = firstRatio > 0.0 ? firstRatio : ratio;
    double step = firstRatio;
    table.edge[0] = edge;
    while (table.count < FallingTable::kSegments && edge < hi) {
        const double next = std::min(hi, step * edge);
        const int k = table.count;
        table.falling[k] = model.Falling(edge, next, &table.maxError[k], &table.minSlope[k]);
        if (!table.falling[k] && step > firstRatio) {
            step = std::max(firstRatio, std::sqrt(step));
            continue;
        }
        table.edge[k + 1] = next;
        ++table.count;
        edge = next;
        step = std::min(ratio, step * step);
    }
    return table;
}

bool FallingTable::Covers(double lo, double hi, double* maxErrorOut, double* minSlopeOut) const
{
    if (!(count > 0 && lo >= edge[0] && hi <= edge[count] && lo <= hi))
        return false;
    double maxErr = 0.0;
    double minSl = std::numeric_limits<double>::infinity();
    for (int k = 0; k < count; ++k) {
        if (edge[k + 1] < lo || edge[k] > hi)
            continue;
        if (!falling[k])
            return false;
        maxErr = std::max(maxErr, maxError[k]);
        minSl = std::min(minSl, minSlope[k]);
    }
    *maxErrorOut = maxErr;
    *minSlopeOut = minSl;
    return true;
}
