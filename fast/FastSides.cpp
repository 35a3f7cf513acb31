// The single equations and the two sides of the water/steam plane over the
// call's remembered parts: the side rules of equations/SideRules.h and the
// formulas of calculation/DerivedFormulas.h, instantiated with an evaluator of
// memoised volume roots, kernels and spline plans.
#include <limits>

#include "calculation/DerivedFormulas.h"
#include "equations/HelmholtzCommon.h"
#include "equations/LiquidGibbsTerms.h"
#include "equations/PlainSideEvaluator.h"
#include "equations/ReducingConstants.h"
#include "fast/FastPhysics.h"
#include "fast/IntegerPower.h"

namespace {

// The near-critical start ratios depend on no argument: computed once, by the
// plain evaluator's own instance of the rule.
struct NearCriticalStartRatios {
    // Indexed by the integer value of SideProperty; the fill loop in StartRatios and
    // SideEvaluator::StartRatio must agree on that index.
    double side[kSideProperties];
    double derived[kDerivedQuantities];  // none where the factor is tabulated
};

// The static is built by its lambda on the first call and every later call returns the same
// object, so the ratios outlive any single FastPhysics.
const NearCriticalStartRatios& StartRatios()
{
    static const NearCriticalStartRatios ratios = [] {
        NearCriticalStartRatios r{};
        // The plain evaluators need no FastPhysics, so filling the table neither depends on a
        // call's memo nor uses up its entries.
        PlainSideEvaluator plainSides;
        for (int k = 0; k < kSideProperties; ++k)
            r.side[k] = NearCriticalStartRatio(plainSides, SideQuantity{static_cast<SideProperty>(k)});
        PlainDerivedEvaluator plainDerived;
        for (int k = 0; k < kDerivedQuantities; ++k) {
            const SideDerivedQuantity q{static_cast<DerivedQuantity>(k)};
            // A quantity of the SaturationTable form gets NaN, which would carry through
            // arithmetic instead of passing for a ratio.
            r.derived[k] = q.Form() == NearCriticalForm::SaturationTable ? std::numeric_limits<double>::quiet_NaN()
                                                                         : NearCriticalStartRatio(plainDerived, q);
        }
        return r;
    }();
    return ratios;
}

}  // namespace

// The remembered kernels of an equation at one point (DerivedFormulas.h).
struct FastPhysics::LiquidKernels {
    // Held by reference: the struct is made as a temporary for one formula and must not outlive
    // its FastPhysics.
    FastPhysics& f;
    double theta;
    double beta;
    double TT() const { return f.LiquidKernel(Kernel::TT, theta, beta); }
    double VV() const { return f.LiquidKernel(Kernel::VV, theta, beta); }
    double VT() const { return f.LiquidKernel(Kernel::VT, theta, beta); }
    static double Square(double x) { return IntegerPow(x, 2); }
};

// Offers the same accessors as LiquidKernels, but the point is (chi, theta) instead of (theta,
// beta), and e selects which Helmholtz equation is read.
struct FastPhysics::HelmholtzKernels {
    FastPhysics& f;
    Equation e;
    double chi;
    double theta;
    double TT() const { return f.HelmholtzKernel(e, Kernel::TT, chi, theta); }
    double VV() const { return f.HelmholtzKernel(e, Kernel::VV, chi, theta); }
    double VT() const { return f.HelmholtzKernel(e, Kernel::VT, chi, theta); }
    static double Square(double x) { return IntegerPow(x, 2); }
};

// The evaluator of the side rules (SideRules.h) over the call's memo.
struct FastPhysics::SideEvaluator {
    FastPhysics& f;

    double SaturationPressure(double t) { return f.SaturationPressure(t); }
    double SaturationTemperature(double p) { return f.SaturationTemperature(p); }
    double BoundaryPressure(double t) { return f.BoundaryPressure(t); }
    double BoundaryTemperature(double p) { return f.BoundaryTemperature(p); }

    double OwnVolume(Equation equation, double p, double t)
    {
        switch (equation) {
        case Equation::Liquid:
            // The liquid equation gives its volume directly from a derivative at (theta, beta), so
            // no root is sought, unlike the Helmholtz equations below.
            return LiquidWaterEquation::VolumeOfZetaP(
                f.LiquidKernel(Kernel::V, ReducedTemperature(t), ReducedPressure(p)));
        case Equation::Steam: return f.SteamEquationVapourVolume(p, t);
        case Equation::Dense: return f.DenseEquationVolume(p, t);
        // Leaves the switch for the return after it. An Equation value added without its own case
        // would also end up at the hot-steam root.
        case Equation::HotSteam: break;
        }
        return f.HotSteamEquationVolume(p, t);
    }
    double SteamLiquidVolume(double p, double t) { return f.SteamEquationLiquidVolume(p, t); }

    // The method's name hides the enum inside this struct, hence the :: before the parameter's
    // type.
    double Caloric(Equation e, ::Caloric what, double p, double t, double v)
    {
        return f.EquationCaloric(e, what, p, t, v);
    }
    double Derived(DerivedQuantity q, Equation e, double p, double t, double v)
    {
        return f.EquationDerived(q, e, p, t, v);
    }

    // Goes back through the side's memo, so a rule that asks for the volume while another property
    // is being computed shares the entry that Volume() uses. The 0.0 stands for a volume not yet
    // known.
    double LiquidSideVolume(double p, double t) { return f.LiquidSideCaloric(SideProperty::Volume, p, t, 0.0); }
    double VapourSideVolume(double p, double t) { return f.VapourSideCaloric(SideProperty::Volume, p, t, 0.0); }

    double KnotTemperature(int k) { return Opaque(kVapourKnotTemperatures[k]); }
    // Only the knot values y differ between properties. The plan is used at once, before a call at
    // another temperature could overwrite it.
    double VapourSpline(const double* y, double t) { return CubicSplinePlanValue(f.VapourSpline(t), y); }

    double StartRatio(const SideQuantity& q) { return StartRatios().side[q.Index()]; }
    double StartRatio(const SideDerivedQuantity& q) { return StartRatios().derived[q.Index()]; }
};

// ---- Single equations ----

double FastPhysics::EquationCaloric(Equation e, Caloric what, double p, double t, double v)
{
    const double theta = ReducedTemperature(t);
    if (e == Equation::Liquid) {
        const double beta = ReducedPressure(p);
        // The entropy comes first because the enthalpy is formed from it; an entropy request
        // returns without touching the Value kernel.
        const double s = LiquidWaterEquation::EntropyOfZetaT(LiquidKernel(Kernel::T, theta, beta));
        if (what == Caloric::Entropy)
            return s;
        // Reached for every property but the entropy, so a request for internal energy would also
        // get the enthalpy; CaloricValue subtracts p·v itself.
        return LiquidWaterEquation::EnthalpyOfZeta(LiquidKernel(Kernel::Value, theta, beta), theta, s);
    }
    const double chi = ReducedVolume(v);
    const double s = HelmholtzEntropy(HelmholtzKernel(e, Kernel::T, chi, theta));
    if (what == Caloric::Entropy)
        return s;
    return HelmholtzEnthalpy(HelmholtzKernel(e, Kernel::Value, chi, theta), chi, theta, ReducedPressure(p), s);
}

double FastPhysics::EquationDerived(DerivedQuantity q, Equation e, double p, double t, double v)
{
    // The liquid equation is evaluated from p and t and ignores v; the others are evaluated from v
    // and t and ignore p.
    const double theta = ReducedTemperature(t);
    if (e == Equation::Liquid)
        return GibbsDerived(q, theta, LiquidKernels{*this, theta, ReducedPressure(p)});
    return HelmholtzDerived(q, theta, HelmholtzKernels{*this, e, ReducedVolume(v), theta});
}

// ---- The sides ----

double FastPhysics::LiquidSideCaloric(SideProperty what, double p, double t, double v)
{
    const bool volume = what == SideProperty::Volume;
    // The kind is an offset plus the property: kLiquidSide is 8, after the eight root and boundary
    // kinds, so property 1 has kind 9. A volume's key holds 0.0 for v, so calls with different v
    // share one entry.
    return m_numbers.Get(MemoKey(kLiquidSide + static_cast<int>(what), p, t, volume ? 0.0 : v), [&] {
        SideEvaluator e{*this};
        return LiquidSideValue(e, SideQuantity{what}, p, t, v);
    });
}

double FastPhysics::VapourSideCaloric(SideProperty what, double p, double t, double v)
{
    const bool volume = what == SideProperty::Volume;
    // The vapour kinds start after the last liquid one, so equal arguments on the two sides never
    // share an entry.
    return m_numbers.Get(MemoKey(kVapourSide + static_cast<int>(what), p, t, volume ? 0.0 : v), [&] {
        SideEvaluator e{*this};
        return VapourSideValue(e, SideQuantity{what}, p, t, v);
    });
}

// Every property splined at one temperature shares the spline's plan.
const CubicSplinePlan& FastPhysics::VapourSpline(double t)
{
    // The stored temperature starts as NaN, which equals nothing, so the first call always builds
    // the plan. Only one plan is kept: alternating between two temperatures rebuilds it each time.
    if (!(m_vapourSplineTemperature == t)) {
        m_vapourSpline = MakeCubicSplinePlan(kVapourKnots, kVapourKnotTemperatures, t);
        m_vapourSplineTemperature = t;
    }
    return m_vapourSpline;
}

double FastPhysics::SideDerived(PlaneSide side, DerivedQuantity q, double p, double t, double v)
{
    const bool liquid = side == PlaneSide::Liquid;
    // Here v is always part of the key, so only calls with exactly the same volume reuse a value.
    return m_numbers.Get(MemoKey((liquid ? kLiquidDerived : kVapourDerived) + static_cast<int>(q), p, t, v), [&] {
        SideEvaluator e{*this};
        return liquid ? LiquidSideValue(e, SideDerivedQuantity{q}, p, t, v)
                      : VapourSideValue(e, SideDerivedQuantity{q}, p, t, v);
    });
}

// ---- The StatePhysics functions of the sides ----

double FastPhysics::Volume(PlaneSide side, double p, double t)
{
    return side == PlaneSide::Liquid ? LiquidSideCaloric(SideProperty::Volume, p, t, 0.0)
                                     : VapourSideCaloric(SideProperty::Volume, p, t, 0.0);
}

double FastPhysics::CaloricValue(PlaneSide side, Caloric what, double p, double t, double v)
{
    const auto sideValue = [&](SideProperty property) {
        return side == PlaneSide::Liquid ? LiquidSideCaloric(property, p, t, v) : VapourSideCaloric(property, p, t, v);
    };
    if (what == Caloric::Entropy)
        return sideValue(SideProperty::Entropy);
    // The internal energy is the side's enthalpy minus p·v.
    const double h = sideValue(SideProperty::Enthalpy);
    // For example, h = 3000000, p = 1000000 and v = 0.2 give 2800000. The volume must belong to
    // the same state as p and t.
    return what == Caloric::Enthalpy ? h : h - p * v;
}

double FastPhysics::Cv(PlaneSide side, double p, double t, double v)
{
    // cv = cp·(∂v/∂p)s·(∂p/∂v)t. In a stable state both derivatives are negative, so the product
    // is positive. Regrouping the factors could change the last bits.
    return SideDerived(side, DerivedQuantity::Cp, p, t, v) * SideDerived(side, DerivedQuantity::DvDpS, p, t, v) *
           SideDerived(side, DerivedQuantity::DpDv, p, t, v);
}

double FastPhysics::Cp(PlaneSide side, double p, double t, double v)
{
    return SideDerived(side, DerivedQuantity::Cp, p, t, v);
}

double FastPhysics::InvSoundSpeedSq(PlaneSide side, double p, double t, double v)
{
    // 1/w² = −(∂v/∂p)s / v². With a derivative of −1e-6 and v = 0.5 this is 4e-6, a sound speed of
    // 500.
    return -SideDerived(side, DerivedQuantity::DvDpS, p, t, v) / IntegerPow(v, 2);
}

double FastPhysics::Expansion(PlaneSide side, double p, double t, double v)
{
    // (∂v/∂t)p follows from the two pressure derivatives: 2000 and −1e6 give 0.002, and dividing
    // by v = 0.5 gives a coefficient of 0.004.
    const double dvdt =
        -SideDerived(side, DerivedQuantity::DpDt, p, t, v) / SideDerived(side, DerivedQuantity::DpDv, p, t, v);
    return dvdt / v;
}
