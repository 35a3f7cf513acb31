/*
 * Evaluates saturation, boundary, volume, kernel and transport values for one calculation, keeping
 * results in small tables of fixed size keyed by the exact inputs. A volume request goes from
 * m_numbers to Isotherm, which finds the model in the call's table, copies a program-wide one or
 * builds one from the temperature terms, and then to a replay of the solver. Kernel requests go to
 * tables per equation whose entries are built over the same temperature terms. When a table is
 * full, the value is worked out in a local or spare object instead. Fixed() and
 * BoundaryVolumeTerms() hold what all calls share.
 */
#include "fast/FastPhysics.h"

#include <cmath>
#include <limits>
#include <new>

#include "calculation/DerivedProperties.h"
#include "calculation/TransportConstants.h"
#include "calculation/TransportProperties.h"
#include "calculation/TransportTerms.h"
#include "fast/BisectionReplay.h"
#include "fast/CurveReplay.h"
#include "fast/CaloricEstimates.h"
#include "equations/ChooseBits.h"
#include "equations/HelmholtzCommon.h"
#include "fast/IntegerPower.h"
#include "equations/ReducingConstants.h"
#include "equations/SaturationLine.h"
#include "equations/SideFunctions.h"
#include "equations/VapourRoots.h"
#include "equations/SteamEquations.h"
#include "equations/VolumeSolvers.h"

namespace {

// No volume: the model found none, and the solver's replay decides.
constexpr double kNoVolume = std::numeric_limits<double>::quiet_NaN();

// The powers x^j, χ^(−k) and the logarithms at the boundary isochore, computed once.
const HelmholtzVolumeTerms& BoundaryVolumeTerms()
{
    static const HelmholtzVolumeTerms terms = [] {
        HelmholtzVolumeTerms t(Opaque(kBoundaryReducedVolume));
        // The results are dropped here: the calls are made so that the stored object already holds
        // them when it is copied.
        for (int j = 0; j <= 12; ++j)
            t.XPower(j);
        t.VolumeLogV();
        return t;
    }();
    return terms;
}

// The hot-steam table starts above its solver's bracket end at 0, m3/kg.
constexpr double kHotTableLow = 0.001;
// The dense-fluid equation's march from 0.00125 m3/kg, in segments of an
// eighth of an octave: its isotherm at the end of the saturation line falls
// up to about 0.0023 m3/kg only, and longer segments fail sooner.
constexpr double kDenseTableLow = kDenseMarchStart;
constexpr double kDenseTableHigh = 0.0101;
// Eight such factors double the volume, so 24 of them lead from 0.00125 to 0.01 m3/kg, just under
// kDenseTableHigh.
constexpr double kDenseTableRatio = 1.0905077326652577;  // 2^(1/8)

// The slot of the end of the saturation line among the steam temperatures.
constexpr int kSaturationEndSlot = 2;

// Temperatures at which many computing calls evaluate the same terms: the
// knots of the vapour spline, 800 °C, where the p,h, p,u and p,s modes take
// their upper limit, and the saturation temperature that the saturation line
// gives for every pressure above its end (the last midpoint of its bisection
// next to 375 °C), where the columns of supercritical states take their
// latent heat. Their temperature terms and isotherm models are computed once,
// in full, and copied into each call that needs them.
struct FixedTemperatures {
    double steamTheta[3];  // 545 °C, 550 °C, the end of the saturation line (kSaturationEndSlot)
    HelmholtzTemperatureTerms steamTerms[3];
    IsothermModel steamModels[3];
    IsothermModel denseModel;  // at the end of the saturation line
    // Two spline knots, then kMaximumTemperature. One index serves hotTheta, hotTerms, hotModels
    // and hotTables, so their orders must agree; the same holds for the steam arrays.
    double hotTheta[3];
    HotSteamTemperatureTerms hotTerms[3];
    IsothermModel hotModels[3];
    // Where the steam and hot-steam models' pressures fall, over the brackets
    // of their volume solvers.
    FallingTable steamTables[3];
    FallingTable hotTables[3];
    FallingTable denseTable;
};

// Calls the accessors for their stored results alone, so that a copy of the returned object starts
// with these terms already worked out.
HelmholtzTemperatureTerms FullSteamTerms(double theta)
{
    HelmholtzTemperatureTerms terms(theta);
    terms.Factors();
    terms.FactorsT();
    terms.FactorsTT();
    terms.SteamFactor6();
    terms.SteamFactor6T();
    terms.SteamFactor6TT();
    terms.Part();
    terms.PartT();
    terms.PartTT();
    terms.DenseD();
    terms.DenseDT();
    terms.DenseDTT();
    for (int which = 0; which < 3; ++which)
        terms.PowTheta(which);
    return terms;
}

HotSteamTemperatureTerms FullHotSteamTerms(double theta)
{
    HotSteamTemperatureTerms terms(theta);
    for (int order = 0; order < 3; ++order) {
        terms.Virial(order, 1);
        terms.Band(order);
    }
    return terms;
}

const FixedTemperatures& Fixed()
{
    // Not const, because the tables and the models' pointers to them are filled in by the second
    // static below.
    static FixedTemperatures fixed = [] {
        const double steam545 = ReducedTemperature(Opaque(kVapourKnotTemperatures[0]));
        const double steam550 = ReducedTemperature(Opaque(kVapourKnotTemperatures[1]));
        const double hot590 = ReducedTemperature(Opaque(kVapourKnotTemperatures[2]));
        const double hot600 = ReducedTemperature(Opaque(kVapourKnotTemperatures[3]));
        const double hot800 = ReducedTemperature(Opaque(kMaximumTemperature));
        // Found by the plain bisection, so that it equals bit for bit the θ of the temperature a
        // call's replay returns; FixedIndex would miss it otherwise.
        const double top = ReducedTemperature(::SaturationTemperature(Opaque(kMaximumPressure)));
        HelmholtzTemperatureTerms terms545 = FullSteamTerms(steam545);
        HelmholtzTemperatureTerms terms550 = FullSteamTerms(steam550);
        HelmholtzTemperatureTerms termsTop = FullSteamTerms(top);
        return FixedTemperatures{
            {steam545, steam550, top},
            {terms545, terms550, termsTop},
            {IsothermModel(Equation::Steam, terms545), IsothermModel(Equation::Steam, terms550),
             IsothermModel(Equation::Steam, termsTop)},
            IsothermModel(Equation::Dense, termsTop),
            {hot590, hot600, hot800},
            {FullHotSteamTerms(hot590), FullHotSteamTerms(hot600), FullHotSteamTerms(hot800)},
            {IsothermModel(hot590), IsothermModel(hot600), IsothermModel(hot800)},
            {},
            {},
            {},
        };
    }();
    // A second step, since the models are given pointers to tables inside fixed, which must first
    // stand at its final address. As the initialiser of a static it runs once, even with several
    // threads.
    static const bool tablesMade = [] {
        for (int k = 0; k < 3; ++k) {
            fixed.steamTables[k] = MakeFallingTable(fixed.steamModels[k], kSteamVapourBracketLow,
                                                    kSteamVapourBracketHigh, 2.0, kSteamTableFirstRatio);
            // Only after the table is made: MakeFallingTable reads the model that is then told to
            // use the table.
            fixed.steamModels[k].UseFallingTable(&fixed.steamTables[k]);
            fixed.hotTables[k] = MakeFallingTable(fixed.hotModels[k], kHotTableLow, kHotSteamBracketHigh);
            fixed.hotModels[k].UseFallingTable(&fixed.hotTables[k]);
        }
        fixed.denseTable = MakeFallingTable(fixed.denseModel, kDenseTableLow, kDenseTableHigh, kDenseTableRatio);
        fixed.denseModel.UseFallingTable(&fixed.denseTable);
        return true;
    }();
    static_cast<void>(tablesMade);
    return fixed;
}

// Index of the first entry equal to theta, or -1. The comparison is exact on purpose: a θ that
// differs in its last bit must get terms of its own, or results would no longer match the plain
// functions bit for bit. A NaN matches nothing.
template <std::size_t N>
int FixedIndex(const double (&thetas)[N], double theta)
{
    for (std::size_t k = 0; k < N; ++k)
        if (thetas[k] == theta)
            return static_cast<int>(k);
    return -1;
}

}  // namespace

// Each call works on its own copy of the boundary terms; the shared object is only read.
FastPhysics::FastPhysics() : m_boundaryVolume(BoundaryVolumeTerms()) {}

// ---- Kernels ----

namespace {

// The call's terms of θ: remembered, else a copy of the fixed ones of that
// temperature, else made new; null when the table is full.
template <class Terms, int N, std::size_t K>
Terms* CallTerms(CallMemo<Terms, N>& memo, double theta, const double (FixedTemperatures::*fixedTheta)[K],
                 Terms (FixedTemperatures::*fixedTerms)[K])
{
    const MemoKey key(0, theta);
    if (Terms* terms = memo.Find(key))
        return terms;
    const FixedTemperatures& fixed = Fixed();
    const int k = FixedIndex(fixed.*fixedTheta, theta);
    // For 800 °C among the hot temperatures k is 2 and the finished terms are copied; for a θ not
    // in the list k is -1 and the entry is constructed from theta alone.
    return k >= 0 ? memo.Add(key, (fixed.*fixedTerms)[k]) : memo.Add(key, theta);
}

}  // namespace

// Null once 16 other temperatures fill the table, so callers must have local terms ready.
HelmholtzTemperatureTerms* FastPhysics::TemperatureTerms(double theta)
{
    return CallTerms(m_temperatures, theta, &FixedTemperatures::steamTheta, &FixedTemperatures::steamTerms);
}

HotSteamTemperatureTerms* FastPhysics::HotSteamTerms(double theta)
{
    return CallTerms(m_hotTemperatures, theta, &FixedTemperatures::hotTheta, &FixedTemperatures::hotTerms);
}

namespace {

// The cases follow the order of FastPhysics::Kernel, with P in place of V. That enum is private to
// the class, so k comes as an int; reordering the enum means changing this switch and
// HelmholtzValue too.
double LiquidValue(LiquidGibbsFamily& f, int k)
{
    switch (k) {
    case 0: return f.Gibbs();
    case 1: return f.GibbsT();
    case 2: return f.GibbsP();
    case 3: return f.GibbsTT();
    case 4: return f.GibbsPP();
    default: return f.GibbsTP();
    }
}

template <class Family>
double HelmholtzValue(Family& family, int k)
{
    switch (k) {
    case 0: return family.Helmholtz();
    case 1: return family.HelmholtzT();
    case 2: return family.HelmholtzV();
    case 3: return family.HelmholtzTT();
    case 4: return family.HelmholtzVV();
    default: return family.HelmholtzVT();
    }
}

}  // namespace

double FastPhysics::LiquidKernel(Kernel k, double theta, double beta)
{
    const MemoKey key(0, theta, beta);
    LiquidEntry* entry = m_liquid.Find(key);
    if (!entry)
        entry = m_liquid.Add(key, theta, beta);
    if (!entry) {
        // The table is full: the point is evaluated in an entry that lasts for this one request,
        // so a repeat of it is computed again.
        LiquidEntry local(theta, beta);
        return LiquidValue(local.family, static_cast<int>(k));
    }
    return LiquidValue(entry->family, static_cast<int>(k));
}

double FastPhysics::HelmholtzKernel(Equation e, Kernel k, double chi, double theta)
{
    const int which = static_cast<int>(k);
    // No equation in the key: each of the three has its own table, so its kind can stay 0.
    const MemoKey key(0, chi, theta);
    if (e == Equation::HotSteam) {
        if (HotSteamEntry* entry = m_hotSteam.Find(key))
            return HelmholtzValue(entry->family, which);
        HotSteamTemperatureTerms* terms = HotSteamTerms(theta);
        // An entry is stored only over terms from the call's table. It outlives this function,
        // which localTerms does not.
        if (HotSteamEntry* entry = terms ? m_hotSteam.Add(key, chi, *terms) : nullptr)
            return HelmholtzValue(entry->family, which);
        HotSteamTemperatureTerms localTerms(theta);
        HotSteamHelmholtzFamily family(chi, terms ? *terms : localTerms);
        return HelmholtzValue(family, which);
    }
    if (e == Equation::Steam) {
        // Looked up before the temperature terms are fetched, so a repeated point needs neither
        // terms nor a new entry.
        if (SteamEntry* entry = m_steam.Find(key))
            return HelmholtzValue(entry->family, which);
    } else if (DenseEntry* entry = m_dense.Find(key)) {
        return HelmholtzValue(entry->family, which);
    }
    HelmholtzTemperatureTerms* terms = TemperatureTerms(theta);
    // Made in either case, but read only when the temperature table had no room.
    HelmholtzTemperatureTerms localTerms(theta);
    HelmholtzTemperatureTerms& t = terms ? *terms : localTerms;
    if (e == Equation::Steam) {
        if (SteamEntry* entry = terms ? m_steam.Add(key, chi, *terms) : nullptr)
            return HelmholtzValue(entry->family, which);
        // Reached when the terms or the entry found no room; t is then whichever terms exist.
        SteamEntry local(chi, t);
        return HelmholtzValue(local.family, which);
    }
    if (DenseEntry* entry = terms ? m_dense.Add(key, chi, *terms) : nullptr)
        return HelmholtzValue(entry->family, which);
    DenseEntry local(chi, t);
    return HelmholtzValue(local.family, which);
}

// ---- Saturation line, boundary isochore, volume roots ----

double FastPhysics::SaturationPressure(double t)
{
    // The leading :: picks the plain function. Without it the member would call itself without
    // end.
    return m_numbers.Get(MemoKey(kSaturationPressure, t), [&] { return ::SaturationPressure(t); });
}

double FastPhysics::SaturationTemperature(double p)
{
    return m_numbers.Get(MemoKey(kSaturationTemperature, p), [&] {
        // SaturationPressure depends on t only through θ = (t + 273.15)/647.3:
        // near 0 °C many midpoints share one θ.
        double lastTheta = std::numeric_limits<double>::quiet_NaN();
        double lastValue = 0.0;
        const auto saturationPressure = [&](double t) {
            const double theta = ReducedTemperature(t);
            // lastTheta starts as NaN, which is unequal to everything, so the first midpoint is
            // evaluated. Doubles near 273.15 lie about 5.7e-14 apart: t = 1e-15 and t = 2e-15 both
            // give 273.15 and share one evaluation.
            if (theta != lastTheta) {
                lastTheta = theta;
                lastValue = ::SaturationPressure(t);
            }
            return lastValue;
        };
        // The replay keeps its nodes in a static filled through the first call's curve. That holds
        // for later calls because the curve depends on t alone.
        return ReplaySaturationTemperature(saturationPressure, p);
    });
}

double FastPhysics::BoundaryPressure(double t)
{
    // The volume is the same at every temperature, so only the terms of θ are new. Pressure is
    // minus the volume derivative of the Helmholtz function, scaled by the reducing pressure.
    return m_numbers.Get(MemoKey(kBoundaryPressure, t), [&] {
        const double theta = ReducedTemperature(t);
        HelmholtzTemperatureTerms* terms = TemperatureTerms(theta);
        HelmholtzTemperatureTerms localTerms(theta);
        DenseHelmholtzFamily family(m_boundaryVolume, terms ? *terms : localTerms);
        return -kReducingPressure * family.HelmholtzV();
    });
}

double FastPhysics::BoundaryTemperature(double p)
{
    return m_numbers.Get(MemoKey(kBoundaryTemperature, p), [&] {
        // This is the member function, so each curve value is remembered as well. It enters
        // m_numbers while the outer Get is still computing, so Get must allow such nesting.
        const auto boundaryPressure = [&](double t) { return BoundaryPressure(t); };
        return ReplayBoundaryTemperature(boundaryPressure, p);
    });
}

// The reference may point to the single spare model, which the next request that finds the table
// full overwrites; use it before asking for another isotherm.
const IsothermModel& FastPhysics::Isotherm(Equation e, double theta)
{
    const MemoKey key(static_cast<int>(e), theta);
    if (const IsothermModel* model = m_isotherms.Find(key))
        return *model;
    const FixedTemperatures& fixed = Fixed();
    using E = Equation;
    const int k = e == E::HotSteam ? FixedIndex(fixed.hotTheta, theta) : FixedIndex(fixed.steamTheta, theta);
    // A lambda because it may run twice: once for the table and, if that has no room, again for
    // the spare storage.
    const auto make = [&] {
        if (e == E::HotSteam)
            return k >= 0 ? fixed.hotModels[k] : IsothermModel(theta);
        if (e == E::Steam && k >= 0)
            return fixed.steamModels[k];
        // Only the end of the saturation line has a ready dense-fluid model. At 545 and 550 °C one
        // is built here, though from copied terms.
        if (e == E::Dense && k == kSaturationEndSlot)
            return fixed.denseModel;
        HelmholtzTemperatureTerms* terms = TemperatureTerms(theta);
        HelmholtzTemperatureTerms localTerms(theta);
        return IsothermModel(e, terms ? *terms : localTerms);
    };
    IsothermModel* model = m_isotherms.Add(key, make());
    if (!model)
        model = new (m_spareIsotherm) IsothermModel(make());
    // The call's own terms of this temperature, which live as long as it.
    if (e != E::HotSteam)
        model->UseTerms(TemperatureTerms(theta));
    return *model;
}

double FastPhysics::SteamEquationLiquidVolume(double p, double t)
{
    return m_numbers.Get(MemoKey(kSteamLiquidVolume, p, t), [&] {
        const IsothermModel& steam = Isotherm(Equation::Steam, ReducedTemperature(t));
        // NaN stands for no root, both when approximation is off and when the model found none;
        // the finite test then leads to the replay.
        const double v = m_approximateVolumes ? ApproximateSteamEquationLiquidVolume(steam, p) : kNoVolume;
        return std::isfinite(v) ? v : ReplaySteamEquationLiquidVolume(steam, p);
    });
}

double FastPhysics::SteamEquationVapourVolume(double p, double t)
{
    // Replayed in approximate mode too: the switch affects only the liquid-like roots.
    return m_numbers.Get(MemoKey(kSteamVapourVolume, p, t), [&] {
        return ReplaySteamEquationVapourVolume(Isotherm(Equation::Steam, ReducedTemperature(t)), p, t);
    });
}

double FastPhysics::DenseEquationVolume(double p, double t)
{
    return m_numbers.Get(MemoKey(kDenseVolume, p, t), [&] {
        const IsothermModel& dense = Isotherm(Equation::Dense, ReducedTemperature(t));
        const double v = m_approximateVolumes ? ApproximateDenseEquationVolume(dense, p) : kNoVolume;
        return std::isfinite(v) ? v : ReplayDenseEquationVolume(dense, p);
    });
}

void FastPhysics::SetApproximateVolumes(bool on)
{
    m_approximateVolumes = on;
    // An approximate root stored under the same key would later pass for the exact one. The kernel
    // and transport tables go on storing, since their keys contain the volume itself.
    m_numbers.SetStoring(!on);
}

double FastPhysics::HotSteamEquationVolume(double p, double t)
{
    return m_numbers.Get(MemoKey(kHotSteamVolume, p, t), [&] {
        return ReplayHotSteamEquationVolume(Isotherm(Equation::HotSteam, ReducedTemperature(t)), p, t);
    });
}

double FastPhysics::Conductivity(PlaneSide side, double p, double t, double v)
{
    // Both derivatives are taken on the given side at the same v; past this point the side no
    // longer matters.
    return SideConductivity(p, t, v, SideDerived(side, DerivedQuantity::DpDv, p, t, v),
                            SideDerived(side, DerivedQuantity::DpDt, p, t, v));
}

double FastPhysics::SurfaceTension(double t) { return SurfaceTensionAt(t); }
// The knots' volumes from the call's memo, where the vapour side put them.
bool FastPhysics::VapourVolumeIsRoot(double p, double t, double v) { return VapourVolumeFoundBy(*this, p, t, v); }

// ---- Transport properties (calculation/TransportTerms.h) ----

namespace {

// The correlations' integer powers by IntegerPow, each run of one base formed
// at once and shared by viscosity and conductivity.
struct FastTransportPowers {
    template <std::size_t N>
    struct Ascending {
        // For N = 4 the array holds 1, x, x², x³. The first two are set directly, so N must be at
        // least 2.
        explicit Ascending(double x)
        {
            powers[0] = 1.0;
            powers[1] = x;
            IntegerPowRun(x, 2, static_cast<int>(N) - 1, powers + 2);
        }
        double operator[](std::size_t k) const { return powers[k]; }
        double powers[N];
    };
    template <std::size_t N>
    struct Reciprocal {
        explicit Reciprocal(double x)
        {
            powers[0] = 1.0;
            // Exponents run downwards, so index k holds x^(−k): for N = 4 the array is 1, 1/x,
            // 1/x², 1/x³.
            IntegerPowRun(x, -1, -(static_cast<int>(N) - 1), powers + 1);
        }
        double operator[](std::size_t k) const { return powers[k]; }
        double powers[N];
    };
    static double Pow(double x, int n) { return IntegerPow(x, n); }
};

}  // namespace

FastPhysics::TransportTerms FastPhysics::MakeTransport(double t, double v)
{
    const TransportConstants::ReducedState s = TransportConstants::Reduce(t, v);
    const TransportCorrelations<FastTransportPowers> parts({Opaque(s.tr), Opaque(s.rhoR)});
    // The parts are copied out as plain numbers, so the result does not depend on the local
    // correlation object. Viscosity and conductivity parts are formed together, whichever was
    // asked for first.
    TransportTerms terms;
    terms.tr = parts.Tr();
    terms.rhoR = parts.RhoR();
    terms.viscosityDilute = parts.ViscosityDilute();
    terms.viscosityDense = parts.ViscosityDense();
    terms.conductivityDilute = parts.ConductivityDilute();
    terms.conductivityDense = parts.ConductivityDense();
    terms.trSquare = parts.TrSquare();
    terms.rhoFourth = parts.RhoFourth();
    return terms;
}

const FastPhysics::TransportTerms& FastPhysics::Transport(double t, double v)
{
    const MemoKey key(0, t, v);
    if (const TransportTerms* terms = m_transport.Find(key))
        return *terms;
    // The terms are computed before Add is tried, so with four states already stored they are
    // computed a second time for the spare.
    if (const TransportTerms* terms = m_transport.Add(key, MakeTransport(t, v)))
        return *terms;
    m_spareTransport = MakeTransport(t, v);
    // Valid until the next state that finds no room.
    return m_spareTransport;
}

// Pressure is not used: the terms depend on t and v alone.
double FastPhysics::DynamicViscosity(double /*p*/, double t, double v)
{
    return DynamicViscosityOf<FastTransportPowers>(Transport(t, v), v);
}

// The derivatives stay out of the remembered terms, so both sides and the viscosity can share one
// entry per (t, v).
double FastPhysics::SideConductivity(double /*p*/, double t, double v, double dpdv, double dpdt)
{
    return ConductivityOf<FastTransportPowers>(Transport(t, v), v, dpdv, dpdt);
}
