#pragma once
// The derived quantities of one equation of state from its second
// derivatives, and the derived quantities as a property of the sides
// (equations/SideRules.h): written once for both evaluations.
//
// The kernels K of an equation at one point give TT(), VV(), VT() (for the
// liquid-water equation ζθθ, ζββ, ζθβ; for the Helmholtz equations ψθθ, ψχχ,
// ψχθ) and Square(x), x² with the bits of std::pow(x, 2.0).
#include "calculation/DerivedProperties.h"
#include "equations/PlainSideEvaluator.h"
#include "equations/ReducingConstants.h"
#include "equations/SideRules.h"

namespace derived_formulas {
inline constexpr double kPc = kReducingPressure;
inline constexpr double kVc = kReducingVolume;
inline constexpr double kTc = kReducingTemperature;
}  // namespace derived_formulas

// The liquid-water equation at (θ, β).
template <class K>
double GibbsDerived(DerivedQuantity q, double theta, const K& zeta)
{
    using namespace derived_formulas;
    switch (q) {
    case DerivedQuantity::Cp: return -theta * zeta.TT() * kPc * kVc / kTc;
    case DerivedQuantity::DpDv: return (kPc / kVc) / zeta.VV();
    case DerivedQuantity::DpDt: return -(kPc / kTc) * zeta.VT() / zeta.VV();
    case DerivedQuantity::DvDpS: break;
    }
    const double zTT = zeta.TT();
    const double zPP = zeta.VV();
    const double zTP = zeta.VT();
    return (zPP - zeta.Square(zTP) / zTT) * kVc / kPc;
}

// A Helmholtz equation at (χ, θ).
template <class K>
double HelmholtzDerived(DerivedQuantity q, double theta, const K& psi)
{
    using namespace derived_formulas;
    switch (q) {
    case DerivedQuantity::Cp: {
        const double psiTT = psi.TT();
        const double psiVV = psi.VV();
        const double psiVT = psi.VT();
        return (theta * psi.Square(psiVT) / psiVV - theta * psiTT) * kPc * kVc / kTc;
    }
    case DerivedQuantity::DpDv: return -(kPc / kVc) * psi.VV();
    case DerivedQuantity::DpDt: return -(kPc / kTc) * psi.VT();
    case DerivedQuantity::DvDpS: break;
    }
    const double psiTT = psi.TT();
    const double psiVV = psi.VV();
    const double psiVT = psi.VT();
    return (kVc / kPc) / (psi.Square(psiVT) / psiTT - psiVV);
}

// A derived quantity of a side: every equation at the caller's volume, the
// spline's knots at the vapour side's own volume.
struct SideDerivedQuantity {
    DerivedQuantity q;

    static constexpr bool kKnotsAtSideVolume = true;
    static constexpr bool kWeightFirst = true;
    int Index() const { return static_cast<int>(q); }

    NearCriticalForm Form() const
    {
        switch (q) {
        case DerivedQuantity::DpDt: return NearCriticalForm::SaturationTable;
        case DerivedQuantity::DvDpS: return NearCriticalForm::SideVolumeRatio;
        case DerivedQuantity::Cp:
        case DerivedQuantity::DpDv: break;
        }
        return NearCriticalForm::DenseRatio;
    }

    template <class E>
    double At(E& e, Equation equation, double p, double t, double v) const
    {
        return e.Derived(q, equation, p, t, v);
    }

    template <class E>
    double Here(E& e, Equation equation, double p, double t, double v) const
    {
        return e.Derived(q, equation, p, t, v);
    }
};

// The plain evaluator of the side rules with the plain derived quantities.
struct PlainDerivedEvaluator : PlainSideEvaluator {
    double Derived(DerivedQuantity q, Equation equation, double p, double t, double v)
    {
        return EquationDerivative(q, equation, p, t, v);
    }

    template <class Q>
    double StartRatio(const Q& q)
    {
        return NearCriticalStartRatio(*this, q);
    }
};
