#include "calculation/DerivedProperties.h"

#include <cmath>
#include <limits>

#include "calculation/DerivedFormulas.h"
#include "equations/HotSteamEquation.h"
#include "equations/LiquidEquation.h"
#include "equations/ReducingConstants.h"
#include "equations/SteamEquations.h"

namespace {

// The plain kernels of an equation at one point (DerivedFormulas.h).
struct PlainGibbsKernels {
    double theta;
    double beta;
    double TT() const { return LiquidGibbsTT(theta, beta); }
    double VV() const { return LiquidGibbsPP(theta, beta); }
    double VT() const { return LiquidGibbsTP(theta, beta); }
    static double Square(double x) { return std::pow(x, 2.0); }
};

struct PlainHelmholtzKernels {
    double (*tt)(double chi, double theta);
    double (*vv)(double chi, double theta);
    double (*vt)(double chi, double theta);
    double chi;
    double theta;
    double TT() const { return tt(chi, theta); }
    double VV() const { return vv(chi, theta); }
    double VT() const { return vt(chi, theta); }
    static double Square(double x) { return std::pow(x, 2.0); }
};

double LiquidSide(DerivedQuantity q, double p, double t, double v)
{
    return PlainLiquidSide<PlainDerivedEvaluator>(SideDerivedQuantity{q}, p, t, v);
}

double VapourSide(DerivedQuantity q, double p, double t, double v)
{
    return PlainVapourSide<PlainDerivedEvaluator>(SideDerivedQuantity{q}, p, t, v);
}

}  // namespace

double EquationDerivative(DerivedQuantity quantity, Equation equation, double p, double t, double v)
{
    const double theta = ReducedTemperature(t);
    switch (equation) {
    case Equation::Liquid: return GibbsDerived(quantity, theta, PlainGibbsKernels{theta, ReducedPressure(p)});
    case Equation::Steam:
        return HelmholtzDerived(
            quantity, theta,
            PlainHelmholtzKernels{SteamHelmholtzTT, SteamHelmholtzVV, SteamHelmholtzVT, ReducedVolume(v), theta});
    case Equation::Dense:
        return HelmholtzDerived(
            quantity, theta,
            PlainHelmholtzKernels{DenseHelmholtzTT, DenseHelmholtzVV, DenseHelmholtzVT, ReducedVolume(v), theta});
    case Equation::HotSteam:
        return HelmholtzDerived(quantity, theta,
                                PlainHelmholtzKernels{HotSteamHelmholtzTT, HotSteamHelmholtzVV, HotSteamHelmholtzVT,
                                                      ReducedVolume(v), theta});
    }
    return std::numeric_limits<double>::quiet_NaN();
}

double LiquidCp(double p, double t, double v) { return LiquidSide(DerivedQuantity::Cp, p, t, v); }
double LiquidDpDv(double p, double t, double v) { return LiquidSide(DerivedQuantity::DpDv, p, t, v); }
double LiquidDpDt(double p, double t, double v) { return LiquidSide(DerivedQuantity::DpDt, p, t, v); }
double LiquidDvDpS(double p, double t, double v) { return LiquidSide(DerivedQuantity::DvDpS, p, t, v); }

double VapourCp(double p, double t, double v) { return VapourSide(DerivedQuantity::Cp, p, t, v); }
double VapourDpDv(double p, double t, double v) { return VapourSide(DerivedQuantity::DpDv, p, t, v); }
double VapourDpDt(double p, double t, double v) { return VapourSide(DerivedQuantity::DpDt, p, t, v); }
double VapourDvDpS(double p, double t, double v) { return VapourSide(DerivedQuantity::DvDpS, p, t, v); }

// Quantities derived from the four above, the same on both sides.

double LiquidDvDt(double p, double t, double v) { return -LiquidDpDt(p, t, v) / LiquidDpDv(p, t, v); }
double VapourDvDt(double p, double t, double v) { return -VapourDpDt(p, t, v) / VapourDpDv(p, t, v); }

double LiquidExpansion(double p, double t, double v) { return LiquidDvDt(p, t, v) / v; }
double VapourExpansion(double p, double t, double v) { return VapourDvDt(p, t, v) / v; }

double LiquidCv(double p, double t, double v) { return LiquidCp(p, t, v) * LiquidDvDpS(p, t, v) * LiquidDpDv(p, t, v); }

double VapourCv(double p, double t, double v) { return VapourCp(p, t, v) * VapourDvDpS(p, t, v) * VapourDpDv(p, t, v); }

double LiquidInvSoundSpeedSq(double p, double t, double v) { return -LiquidDvDpS(p, t, v) / std::pow(v, 2.0); }
double VapourInvSoundSpeedSq(double p, double t, double v) { return -VapourDvDpS(p, t, v) / std::pow(v, 2.0); }
