#include "calculation/TransportProperties.h"

#include <cmath>
#include <cstddef>

#include "calculation/DerivedProperties.h"
#include "calculation/TransportConstants.h"
#include "calculation/TransportTerms.h"
#include "equations/ReducingConstants.h"

using namespace TransportConstants;

namespace {

// Every power by std::pow, formed where the correlation takes it.
struct PlainPowers {
    template <std::size_t N>
    struct Ascending {
        explicit Ascending(double x) : base(x) {}
        double operator[](std::size_t k) const { return std::pow(base, static_cast<double>(k)); }
        double base;
    };
    template <std::size_t N>
    struct Reciprocal {
        explicit Reciprocal(double x) : base(x) {}
        double operator[](std::size_t k) const { return std::pow(base, -static_cast<double>(k)); }
        double base;
    };
    static double Pow(double x, int n) { return std::pow(x, static_cast<double>(n)); }
};

using PlainCorrelations = TransportCorrelations<PlainPowers>;

}  // namespace

double BaseViscosity(double /*p*/, double t, double v) { return BaseViscosityOf(PlainCorrelations(Reduce(t, v))); }

double DynamicViscosity(double /*p*/, double t, double v)
{
    return DynamicViscosityOf<PlainPowers>(PlainCorrelations(Reduce(t, v)), v);
}

double LiquidConductivity(double p, double t, double v)
{
    return ConductivityOf<PlainPowers>(PlainCorrelations(Reduce(t, v)), v, LiquidDpDv(p, t, v), LiquidDpDt(p, t, v));
}

double VapourConductivity(double p, double t, double v)
{
    return ConductivityOf<PlainPowers>(PlainCorrelations(Reduce(t, v)), v, VapourDpDv(p, t, v), VapourDpDt(p, t, v));
}

double SurfaceTensionAt(double t)
{
    const double tau = 647.15 - (t + kCelsiusOffset);
    if (tau <= 0.0)
        return 0.0;
    return 0.2356 * std::pow(tau / 647.15, 1.256) * (1.0 - 0.625 * tau / 647.15);
}
