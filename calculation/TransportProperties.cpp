#include "calculation/TransportProperties.h"

#include <cmath>
#include <cstddef>

#include "calculation/DerivedProperties.h"
#include "equations/ReducingConstants.h"

namespace {

// Reference state of viscosity and conductivity: Tr = T/647.27, ρr = ρ/317.763.
constexpr double kReferenceTemperature = 647.27;  // K
constexpr double kReferenceDensity = 317.763;     // kg/m3
constexpr double kReferencePressure = 22115000.0; // Pa, conductivity critical term

struct ReducedState {
    double tr;    // T/647.27
    double rhoR;  // ρ/317.763
};

ReducedState Reduce(double t, double v)
{
    const double rho = 1.0 / v;
    return {(t + kCelsiusOffset) / kReferenceTemperature, rho / kReferenceDensity};
}

// √Tr / Σ(k = 0…N−1) ak·Tr^(−k)
template <std::size_t N>
double DiluteGasPart(const double (&a)[N], double tr)
{
    double sum = 0.0;
    for (std::size_t k = 0; k < N; ++k)
        sum += a[k] * std::pow(tr, -static_cast<double>(k));
    return std::sqrt(tr) / sum;
}

// exp(ρr·Σi Σj cij·(1/Tr − 1)^i·(ρr − 1)^j), one running sum, i outer, j inner.
template <std::size_t I, std::size_t J>
double DensePart(const double (&c)[I][J], ReducedState s)
{
    const double x = 1.0 / s.tr - 1.0;
    const double y = s.rhoR - 1.0;
    double sum = 0.0;
    for (std::size_t i = 0; i < I; ++i)
        for (std::size_t j = 0; j < J; ++j)
            sum += c[i][j] * std::pow(x, static_cast<double>(i)) * std::pow(y, static_cast<double>(j));
    return std::exp(s.rhoR * sum);
}

// Viscosity: a0..a3 and bij (row i = power of 1/Tr − 1, column j = power of ρr − 1).
constexpr double kViscosityA[4] = {0.0181583, 0.0177624, 0.0105287, -0.0036744};
constexpr double kViscosityB[6][5] = {
    // j = 0      1           2           3          4
    {0.501938, 0.235622, -0.274637, 0.145831, -0.0270448},    // i = 0
    {0.162888, 0.789393, -0.743539, 0.263129, -0.0253093},    // i = 1
    {-0.130356, 0.673665, -0.959456, 0.347247, -0.0267758},   // i = 2
    {0.907919, 1.207552, -0.687343, 0.213486, -0.0822904},    // i = 3
    {-0.551119, 0.0670665, -0.497089, 0.100754, 0.0602253},   // i = 4
    {0.146543, -0.084337, 0.195286, -0.032932, -0.0202595},   // i = 5
};

// Conductivity: L0..L3 and cij (row i = power of 1/Tr − 1, column j = power of ρr − 1).
constexpr double kConductivityL[4] = {2.02223, 14.11166, 5.25597, -2.0187};
constexpr double kConductivityC[5][6] = {
    // j = 0        1             2           3             4             5
    {1.3293046, -0.40452437, 0.2440949, 0.018660751, -0.12961068, 0.044809953},  // i = 0
    {1.7018363, -2.2156845, 1.6511057, -0.76736002, 0.37283344, -0.1120316},     // i = 1
    {5.2246158, -10.124111, 4.9874687, -0.27297694, -0.43083393, 0.13333849},    // i = 2
    {8.7127675, -9.5000611, 4.3786606, -0.91783782, 0, 0},                       // i = 3
    {-1.8525999, 0.9340469, 0, 0, 0, 0},                                         // i = 4
};

// λ0·λ1 plus the critical term, from the side's (∂p/∂v)T and (∂p/∂T)v.
double Conductivity(double p, double t, double v, double dpdv, double dpdt)
{
    const ReducedState s = Reduce(t, v);
    const double lambda0 = DiluteGasPart(kConductivityL, s.tr);
    const double lambda1 = DensePart(kConductivityC, s);
    const double drhodp = -1.0 / (dpdv * std::pow(v, 2.0));
    const double chi = s.rhoR * drhodp * kReferencePressure / kReferenceDensity;
    const double lambda2 = (3.7711e-08 / BaseViscosity(p, t, v)) * std::pow(s.tr / s.rhoR, 2.0) *
                           std::pow(dpdt * kReferenceTemperature / kReferencePressure, 2.0) *
                           std::pow(chi, 0.4678) * std::sqrt(s.rhoR) *
                           std::exp(-18.66 * std::pow(s.tr - 1.0, 2.0) - std::pow(s.rhoR - 1.0, 4.0));
    return lambda0 * lambda1 + lambda2;
}

}  // namespace

double BaseViscosity(double /*p*/, double t, double v)
{
    const ReducedState s = Reduce(t, v);
    return 1e-6 * DiluteGasPart(kViscosityA, s.tr) * DensePart(kViscosityB, s);
}

double DynamicViscosity(double /*p*/, double t, double v)
{
    const ReducedState s = Reduce(t, v);
    const double rho = 1.0 / v;
    const double mu0 = DiluteGasPart(kViscosityA, s.tr);
    const double mu1 = DensePart(kViscosityB, s);

    // Critical enhancement: two terms confined near Tr = 1, ρr = 1.
    const double dT = std::abs(s.tr - 1.0);
    const double rhoS = 317.763 + 107.661 * std::pow(dT, 0.067174) * std::exp(-543.48 * std::pow(dT, 0.37835));
    const double q = rho / rhoS;
    const double c = std::sqrt(5.11063 / s.tr + 3.88937);
    const double k = std::abs((q / s.tr) / (std::pow(c / (c - q), 2.0) - 2.25 * q / s.tr));
    const double near = 0.01204 * k * std::exp(-5279.0 * std::pow(s.tr - 1.0, 2.0) - 102.4 * std::pow(s.rhoR - 1.0, 4.0));
    const double core = 0.1432 * std::exp(-308000.0 * std::pow(s.tr - 1.0, 2.0) - 1107.0 * std::pow(s.rhoR - 1.0, 4.0));
    return 1e-6 * mu0 * (mu1 + near + core);
}

double LiquidConductivity(double p, double t, double v)
{
    return Conductivity(p, t, v, LiquidDpDv(p, t, v), LiquidDpDt(p, t, v));
}

double VapourConductivity(double p, double t, double v)
{
    return Conductivity(p, t, v, VapourDpDv(p, t, v), VapourDpDt(p, t, v));
}

double SurfaceTensionAt(double t)
{
    const double tau = 647.15 - (t + kCelsiusOffset);
    if (tau <= 0.0)
        return 0.0;
    return 0.2356 * std::pow(tau / 647.15, 1.256) * (1.0 - 0.625 * tau / 647.15);
}
