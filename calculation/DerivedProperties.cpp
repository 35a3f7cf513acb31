#include "calculation/DerivedProperties.h"

#include <cmath>
#include <limits>

#include "equations/HotSteamEquation.h"
#include "equations/LiquidEquation.h"
#include "equations/ReducingConstants.h"
#include "equations/SaturationLine.h"
#include "equations/SideFunctions.h"
#include "equations/SteamEquations.h"
#include "equations/VolumeSolvers.h"

namespace {

constexpr double kPc = kReducingPressure;
constexpr double kVc = kReducingVolume;
constexpr double kTc = kReducingTemperature;

// Liquid-water equation, from ζθθ, ζββ, ζθβ at (θ, β).

double Region1Cp(double theta, double beta)
{
    return -theta * LiquidGibbsTT(theta, beta) * kPc * kVc / kTc;
}

double Region1DpDv(double theta, double beta)
{
    return (kPc / kVc) / LiquidGibbsPP(theta, beta);
}

double Region1DpDt(double theta, double beta)
{
    return -(kPc / kTc) * LiquidGibbsTP(theta, beta) / LiquidGibbsPP(theta, beta);
}

double Region1DvDpS(double theta, double beta)
{
    const double zTT = LiquidGibbsTT(theta, beta);
    const double zPP = LiquidGibbsPP(theta, beta);
    const double zTP = LiquidGibbsTP(theta, beta);
    return (zPP - std::pow(zTP, 2.0) / zTT) * kVc / kPc;
}

// Helmholtz equations, from ψθθ, ψχχ, ψχθ at (χ, θ).

struct HelmholtzSecondDerivatives {
    double (*tt)(double chi, double theta);
    double (*vv)(double chi, double theta);
    double (*vt)(double chi, double theta);
};

constexpr HelmholtzSecondDerivatives kSteam{SteamHelmholtzTT, SteamHelmholtzVV, SteamHelmholtzVT};
constexpr HelmholtzSecondDerivatives kDense{DenseHelmholtzTT, DenseHelmholtzVV, DenseHelmholtzVT};
constexpr HelmholtzSecondDerivatives kHotSteam{HotSteamHelmholtzTT, HotSteamHelmholtzVV, HotSteamHelmholtzVT};

double HelmholtzCp(const HelmholtzSecondDerivatives& psi, double chi, double theta)
{
    const double psiTT = psi.tt(chi, theta);
    const double psiVV = psi.vv(chi, theta);
    const double psiVT = psi.vt(chi, theta);
    return (theta * std::pow(psiVT, 2.0) / psiVV - theta * psiTT) * kPc * kVc / kTc;
}

double HelmholtzDpDv(const HelmholtzSecondDerivatives& psi, double chi, double theta)
{
    return -(kPc / kVc) * psi.vv(chi, theta);
}

double HelmholtzDpDt(const HelmholtzSecondDerivatives& psi, double chi, double theta)
{
    return -(kPc / kTc) * psi.vt(chi, theta);
}

double HelmholtzDvDpS(const HelmholtzSecondDerivatives& psi, double chi, double theta)
{
    const double psiTT = psi.tt(chi, theta);
    const double psiVV = psi.vv(chi, theta);
    const double psiVT = psi.vt(chi, theta);
    return (kVc / kPc) / (std::pow(psiVT, 2.0) / psiTT - psiVV);
}

// One row per DerivedQuantity, in its order.
struct QuantityKernels {
    double (*region1)(double theta, double beta);
    double (*helmholtz)(const HelmholtzSecondDerivatives& psi, double chi, double theta);
};

constexpr QuantityKernels kKernels[] = {
    {Region1Cp, HelmholtzCp},
    {Region1DpDv, HelmholtzDpDv},
    {Region1DpDt, HelmholtzDpDt},
    {Region1DvDpS, HelmholtzDvDpS},
};

double Dense(DerivedQuantity q, double p, double t, double v)
{
    return EquationDerivative(q, Equation::Dense, p, t, v);
}

double Steam(DerivedQuantity q, double p, double t, double v)
{
    return EquationDerivative(q, Equation::Steam, p, t, v);
}

// Near the critical point the liquid side takes the steam equation's liquid
// root, scaled by a factor that matches the dense-fluid equation on the
// boundary isochore and moves linearly in t towards its value at saturation.
enum class NearCriticalFactor {
    DenseRatio,       // dense-fluid / steam ratio at 371.35 °C, fading to 1 at 374.1189 °C
    SaturationTable,  // tabulated value on the saturation line (∂p/∂T)v
    SideVolumeRatio,  // as DenseRatio, both kernels at the liquid side's volume
};

constexpr double kCorrectionStart = 371.35;                // °C, exclusive
constexpr double kCorrectionSlope = 0.3611542489797427;    // 1/(374.1189 − 371.35)

// (∂p/∂T)v of water on the saturation line near the critical point, Pa/K.
constexpr double kSaturationDpDtTemperatures[4] = {369.35, 370.35, 371.35, 374.1189};
constexpr double kSaturationDpDtValues[4] = {359932.0993225715, 344787.5330006498, 330298.1110689547,
                                             271028.663515043};

double NearCriticalValue(DerivedQuantity q, NearCriticalFactor factor, double p, double t, double v)
{
    const double ts = SaturationTemperature(p);
    const double tb = BoundaryTemperature(p);
    const bool sideVolume = factor == NearCriticalFactor::SideVolumeRatio;

    double m;
    if (factor == NearCriticalFactor::SaturationTable) {
        m = CubicSplineValue(4, kSaturationDpDtTemperatures, kSaturationDpDtValues, ts) /
            Steam(q, p, ts, SteamEquationLiquidVolume(p, ts));
    } else {
        const double p1 = SaturationPressure(kCorrectionStart);
        double r0;
        if (sideVolume) {
            const double v1 = LiquidVolume(p1, kCorrectionStart);
            r0 = Dense(q, p1, kCorrectionStart, v1) / Steam(q, p1, kCorrectionStart, v1);
        } else {
            r0 = Dense(q, p1, kCorrectionStart, DenseEquationVolume(p1, kCorrectionStart)) /
                 Steam(q, p1, kCorrectionStart, SteamEquationLiquidVolume(p1, kCorrectionStart));
        }
        m = r0 - (t - kCorrectionStart) * (r0 - 1.0) * kCorrectionSlope;
    }

    if (std::abs(ts - tb) > 1e-20) {
        double rb;
        if (sideVolume) {
            const double vb = LiquidVolume(p, tb);
            rb = Dense(q, p, tb, vb) / Steam(q, p, tb, vb);
        } else {
            rb = Dense(q, p, tb, DenseEquationVolume(p, tb)) / Steam(q, p, tb, SteamEquationLiquidVolume(p, tb));
        }
        m = rb + (m - rb) * (t - tb) / (ts - tb);
    }

    const double vState = sideVolume ? v : SteamEquationLiquidVolume(p, t);
    return Steam(q, p, t, vState) * m;
}

double LiquidSide(DerivedQuantity q, NearCriticalFactor factor, double p, double t, double v)
{
    if (t > kCorrectionStart && t <= kCriticalTemperatureLimit && BoundaryPressure(t) > p)
        return NearCriticalValue(q, factor, p, t, v);
    if (t <= 340.0)
        return EquationDerivative(q, Equation::Liquid, p, t, v);
    if (t >= 360.0)
        return Dense(q, p, t, v);
    // 340..360 °C: linear blend, weight 1 of liquid water at 340 °C, 0 at 360 °C.
    const double w = (360.0 - t) * 0.05;
    return Dense(q, p, t, v) * (1.0 - w) + w * EquationDerivative(q, Equation::Liquid, p, t, v);
}

// Steam equation up to 550 °C, hot-steam equation from 600 °C, and between
// them a natural cubic spline through both equations at their own volumes.
double VapourSide(DerivedQuantity q, double p, double t, double v)
{
    if (t <= 550.0)
        return Steam(q, p, t, v);
    if (t >= 600.0)
        return EquationDerivative(q, Equation::HotSteam, p, t, v);
    static constexpr double kKnots[4] = {545.0, 550.0, 590.0, 600.0};
    const double values[4] = {
        Steam(q, p, kKnots[0], VapourVolume(p, kKnots[0])),
        Steam(q, p, kKnots[1], VapourVolume(p, kKnots[1])),
        EquationDerivative(q, Equation::HotSteam, p, kKnots[2], VapourVolume(p, kKnots[2])),
        EquationDerivative(q, Equation::HotSteam, p, kKnots[3], VapourVolume(p, kKnots[3])),
    };
    return CubicSplineValue(4, kKnots, values, t);
}

}  // namespace

double EquationDerivative(DerivedQuantity quantity, Equation equation, double p, double t, double v)
{
    const QuantityKernels& kernels = kKernels[static_cast<int>(quantity)];
    const double theta = ReducedTemperature(t);
    switch (equation) {
    case Equation::Liquid:
        return kernels.region1(theta, ReducedPressure(p));
    case Equation::Steam:
        return kernels.helmholtz(kSteam, ReducedVolume(v), theta);
    case Equation::Dense:
        return kernels.helmholtz(kDense, ReducedVolume(v), theta);
    case Equation::HotSteam:
        return kernels.helmholtz(kHotSteam, ReducedVolume(v), theta);
    }
    return std::numeric_limits<double>::quiet_NaN();
}

double LiquidCp(double p, double t, double v)
{
    return LiquidSide(DerivedQuantity::Cp, NearCriticalFactor::DenseRatio, p, t, v);
}

double LiquidDpDv(double p, double t, double v)
{
    return LiquidSide(DerivedQuantity::DpDv, NearCriticalFactor::DenseRatio, p, t, v);
}

double LiquidDpDt(double p, double t, double v)
{
    return LiquidSide(DerivedQuantity::DpDt, NearCriticalFactor::SaturationTable, p, t, v);
}

double LiquidDvDpS(double p, double t, double v)
{
    return LiquidSide(DerivedQuantity::DvDpS, NearCriticalFactor::SideVolumeRatio, p, t, v);
}

double VapourCp(double p, double t, double v) { return VapourSide(DerivedQuantity::Cp, p, t, v); }
double VapourDpDv(double p, double t, double v) { return VapourSide(DerivedQuantity::DpDv, p, t, v); }
double VapourDpDt(double p, double t, double v) { return VapourSide(DerivedQuantity::DpDt, p, t, v); }
double VapourDvDpS(double p, double t, double v) { return VapourSide(DerivedQuantity::DvDpS, p, t, v); }

// Quantities derived from the four above, the same on both sides.

double LiquidDvDt(double p, double t, double v) { return -LiquidDpDt(p, t, v) / LiquidDpDv(p, t, v); }
double VapourDvDt(double p, double t, double v) { return -VapourDpDt(p, t, v) / VapourDpDv(p, t, v); }

double LiquidExpansion(double p, double t, double v) { return LiquidDvDt(p, t, v) / v; }
double VapourExpansion(double p, double t, double v) { return VapourDvDt(p, t, v) / v; }

double LiquidCv(double p, double t, double v)
{
    return LiquidCp(p, t, v) * LiquidDvDpS(p, t, v) * LiquidDpDv(p, t, v);
}

double VapourCv(double p, double t, double v)
{
    return VapourCp(p, t, v) * VapourDvDpS(p, t, v) * VapourDpDv(p, t, v);
}

double LiquidInvSoundSpeedSq(double p, double t, double v) { return -LiquidDvDpS(p, t, v) / std::pow(v, 2.0); }
double VapourInvSoundSpeedSq(double p, double t, double v) { return -VapourDvDpS(p, t, v) / std::pow(v, 2.0); }
