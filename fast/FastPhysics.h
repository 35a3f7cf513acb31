#pragma once
// The physics of one computing call, evaluated fast with the plain functions'
// results bit for bit. Every distinct evaluation is done once and remembered
// for the call: volume roots, saturation and boundary temperatures, the
// kernels of an equation at a point (computed together, equations/
// KernelFamilies.h), side and derived properties. The roots and temperatures
// come from replays of the plain bisections (fast/BisectionReplay.h); the
// temperature bisection decides its midpoints by position outside an
// enclosure of its root (FastTemperatureBisection.cpp). The side rules and
// the derived quantities are the templates of equations/SideRules.h and
// calculation/DerivedFormulas.h over these remembered parts (FastSides.cpp);
// the transport properties are those of TransportProperties.cpp, written
// once more over them.
// Made fresh for each computing call; allocates nothing.
#include <limits>

#include "fast/CallMemo.h"
#include "calculation/DerivedFormulas.h"
#include "calculation/StatePhysics.h"
#include "fast/CaloricEstimates.h"
#include "equations/CubicSplinePlan.h"
#include "fast/IsothermModels.h"
#include "fast/KernelFamilies.h"

class FastPhysics final : public StatePhysics {
public:
    FastPhysics();
    FastPhysics(const FastPhysics&) = delete;
    FastPhysics& operator=(const FastPhysics&) = delete;

    double SaturationPressure(double t) override;
    double SaturationTemperature(double p) override;
    double BoundaryPressure(double t) override;
    double BoundaryTemperature(double p) override;
    double Volume(PlaneSide side, double p, double t) override;
    double CaloricValue(PlaneSide side, Caloric what, double p, double t, double v) override;
    double Cv(PlaneSide side, double p, double t, double v) override;
    double Cp(PlaneSide side, double p, double t, double v) override;
    double Conductivity(PlaneSide side, double p, double t, double v) override;
    double InvSoundSpeedSq(PlaneSide side, double p, double t, double v) override;
    double Expansion(PlaneSide side, double p, double t, double v) override;
    double DynamicViscosity(double p, double t, double v) override;
    double SurfaceTension(double t) override;
    bool VapourVolumeIsRoot(double p, double t, double v) override;
    Ordering CompareCaloric(PlaneSide side, Caloric what, double p, double t, double target) override;
    double BisectTemperature(PlaneSide side, Caloric what, double p, double target, double lo, double hi) override;

    // The volume roots of the three Helmholtz equations (VolumeSolvers.h).
    double SteamEquationLiquidVolume(double p, double t);
    double SteamEquationVapourVolume(double p, double t);
    double DenseEquationVolume(double p, double t);
    double HotSteamEquationVolume(double p, double t);

    // The derived quantities of one side (DerivedProperties.h).
    double SideDerived(PlaneSide side, DerivedQuantity q, double p, double t, double v);

    // While on, the liquid-like roots of the steam and dense-fluid equations
    // are their models' Newton roots, not the solvers' bits, and no value is
    // remembered for the call: for values that only guide a search.
    void SetApproximateVolumes(bool on);

private:
    enum class Kernel { Value, T, V, TT, VV, VT };  // ψ and its derivatives (ζ: P for χ)
    // Kinds of the remembered numbers.
    enum NumberKind : int {
        kSaturationPressure,
        kSaturationTemperature,
        kBoundaryPressure,
        kBoundaryTemperature,
        kSteamLiquidVolume,
        kSteamVapourVolume,
        kDenseVolume,
        kHotSteamVolume,
        kLiquidSide,  // + SideProperty
        kVapourSide = kLiquidSide + kSideProperties,
        kLiquidDerived = kVapourSide + kSideProperties,  // + DerivedQuantity
        kVapourDerived = kLiquidDerived + kDerivedQuantities,
    };
    // The evaluator of the side rules and the kernels of the derived
    // quantities over the call's memo (FastSides.cpp).
    struct SideEvaluator;
    struct LiquidKernels;
    struct HelmholtzKernels;

    // Kernels of the equations, remembered per point.
    double LiquidKernel(Kernel k, double theta, double beta);
    double HelmholtzKernel(Equation e, Kernel k, double chi, double theta);
    HelmholtzTemperatureTerms* TemperatureTerms(double theta);
    HotSteamTemperatureTerms* HotSteamTerms(double theta);
    const IsothermModel& Isotherm(Equation e, double theta);

    // Properties of the single equations at (p, t, v).
    double EquationCaloric(Equation e, Caloric what, double p, double t, double v);
    double EquationDerived(DerivedQuantity q, Equation e, double p, double t, double v);

    // The side functions.
    double LiquidSideCaloric(SideProperty what, double p, double t, double v);
    double VapourSideCaloric(SideProperty what, double p, double t, double v);
    const CubicSplinePlan& VapourSpline(double t);

    // The parts of viscosity and conductivity at one (t, v), kept for the call
    // (calculation/TransportTerms.h), with the accessors the formulas read.
    struct TransportTerms {
        double tr = 0.0;
        double rhoR = 0.0;
        double viscosityDilute = 0.0;     // μ0
        double viscosityDense = 0.0;      // μ1
        double conductivityDilute = 0.0;  // λ0
        double conductivityDense = 0.0;   // λ1
        double trSquare = 0.0;            // (Tr − 1)²
        double rhoFourth = 0.0;           // (ρr − 1)⁴
        double Tr() const { return tr; }
        double RhoR() const { return rhoR; }
        double ViscosityDilute() const { return viscosityDilute; }
        double ViscosityDense() const { return viscosityDense; }
        double ConductivityDilute() const { return conductivityDilute; }
        double ConductivityDense() const { return conductivityDense; }
        double TrSquare() const { return trSquare; }
        double RhoFourth() const { return rhoFourth; }
    };
    TransportTerms MakeTransport(double t, double v);
    const TransportTerms& Transport(double t, double v);
    double SideConductivity(double p, double t, double v, double dpdv, double dpdt);

    struct LiquidEntry {
        explicit LiquidEntry(double theta, double beta) : family(theta, beta) {}
        LiquidGibbsFamily family;
    };
    struct SteamEntry {
        SteamEntry(double chi, HelmholtzTemperatureTerms& terms) : volume(chi), family(volume, terms) {}
        HelmholtzVolumeTerms volume;
        SteamHelmholtzFamily family;
    };
    struct DenseEntry {
        DenseEntry(double chi, HelmholtzTemperatureTerms& terms) : volume(chi), family(volume, terms) {}
        HelmholtzVolumeTerms volume;
        DenseHelmholtzFamily family;
    };
    struct HotSteamEntry {
        HotSteamEntry(double chi, HotSteamTemperatureTerms& terms) : family(chi, terms) {}
        HotSteamHelmholtzFamily family;
    };

    CallMemo<HelmholtzTemperatureTerms, 16> m_temperatures;
    CallMemo<HotSteamTemperatureTerms, 8> m_hotTemperatures;
    CallMemo<LiquidEntry, 12> m_liquid;
    CallMemo<SteamEntry, 12> m_steam;
    CallMemo<DenseEntry, 12> m_dense;
    CallMemo<HotSteamEntry, 8> m_hotSteam;
    CallMemo<IsothermModel, 12> m_isotherms;
    // A model made in place when the table is full.
    alignas(IsothermModel) unsigned char m_spareIsotherm[sizeof(IsothermModel)];
    CallMemo<TransportTerms, 4> m_transport;
    TransportTerms m_spareTransport;        // when the table is full
    NumberMemo<128> m_numbers;              // every other remembered value, told apart by its key's kind
    HelmholtzVolumeTerms m_boundaryVolume;  // at the boundary isochore
    CubicSplinePlan m_vapourSpline;         // the vapour side's knots at the temperature below
    double m_vapourSplineTemperature = std::numeric_limits<double>::quiet_NaN();
    bool m_approximateVolumes = false;
};
