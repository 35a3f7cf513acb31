#include "calculation/TransportProperties.h"

#include <cmath>
#include <cstddef>

#include "calculation/DerivedProperties.h"
#include "calculation/TransportConstants.h"
#include "equations/ReducingConstants.h"

using namespace TransportConstants;

namespace {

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
