#include <cmath>

#include "calculation/PropertiesCalc.h"
#include "calculation/StatePhysics.h"
#include "equations/FormulationLimits.h"
#include "units/NumberFormat.h"
#include "units/UnitTables.h"

namespace {

// The critical state as the table shows it in the saturation modes:
// H, ρ, V, U, S in kJ/kg, kg/m3, m3/kg, kJ/kg, kJ/(kg·K).
constexpr double kCriticalValues[5] = {2095.2, 317.7629488401652, 0.0031471234263174, 2025.604095, 4.4237};
// The saturation temperature that SaturationTemperature gives at 22115000 Pa.
constexpr double kCriticalSaturationTemperature = 374.1181954974309;
// Just below the critical pressure some properties are too uncertain to show.
constexpr double kNearCriticalBandStart = 22111000.0;

enum SummaryIndex { SummaryX = 0, SummaryP = 1, SummaryT = 2, SummaryR = 3 };

// Rows 1..17 of a column at (p, t) with the side's volume v; rows 18..20 are 0.
// Row 0 (X) is left to the caller.
void FillColumn(StateProperties& column, StatePhysics& physics, PlaneSide side, double p, double t, double v,
                double rKilo)
{
    const double mu = physics.DynamicViscosity(p, t, v);
    const double cp = physics.Cp(side, p, t, v);
    const double lambda = physics.Conductivity(side, p, t, v);
    column[RowPressure] = p * 1e-5;
    column[RowTemperature] = t;
    column[RowEnthalpy] = physics.CaloricValue(side, Caloric::Enthalpy, p, t, v) * 0.001;
    column[RowDensity] = 1.0 / v;
    column[RowSpecificVolume] = v;
    column[RowInternalEnergy] = physics.CaloricValue(side, Caloric::InternalEnergy, p, t, v) * 0.001;
    column[RowEntropy] = physics.CaloricValue(side, Caloric::Entropy, p, t, v) * 0.001;
    column[RowCv] = physics.Cv(side, p, t, v) * 0.001;
    column[RowCp] = cp * 0.001;
    column[RowConductivity] = lambda;
    column[RowKinViscosity] = mu * v;
    column[RowDynViscosity] = mu;
    column[RowPrandtl] = cp * mu / lambda;
    column[RowSoundSpeed] = 1.0 / std::sqrt(physics.InvSoundSpeedSq(side, p, t, v));
    column[RowSurfaceTension] = physics.SurfaceTension(t);
    column[RowExpansion] = physics.Expansion(side, p, t, v);
    column[RowLatentHeat] = rKilo;
    column[RowReserved18] = column[RowReserved19] = column[RowReserved20] = 0.0;
}

// X of the saturated states: (value − value′)/(value″ − value′) of the quantity
// the mode gives (for a temperature argument, the enthalpy).
double RelativeValue(StatePhysics& physics, int kind, double p, double ts, double vLiquid, double vVapour, double third)
{
    const Caloric what = CaloricOfArgument(kind);
    const double liquid = physics.CaloricValue(PlaneSide::Liquid, what, p, ts, vLiquid);
    const double vapour = physics.CaloricValue(PlaneSide::Vapour, what, p, ts, vVapour);
    return (third - liquid) / (vapour - liquid);
}

void BlankRows(StateProperties& column, int first, int last)
{
    for (int i = first; i <= last; ++i)
        column[i] = SentinelBlank;
}

// The rows of a vapour column computed with the state's own volume; blank
// where the volume search found no root. σ depends on t alone, R on the
// volume at the saturation temperature.
void BlankRowsOfTheVolume(StateProperties& column)
{
    for (int row = RowEnthalpy; row <= RowExpansion; ++row)
        if (row != RowSurfaceTension)
            column[row] = SentinelBlank;
}

void ShowCriticalState(StateProperties& column)
{
    column[RowLatentHeat] = 0.0;
    for (int i = 0; i < 5; ++i)
        column[RowEnthalpy + i] = kCriticalValues[i];
    BlankRows(column, RowCv, RowExpansion);
}

}  // namespace

// The display region of a column's phase, and the summary values X, P, T, R
// with their zero counts. singlePhase is the column's own phase (Water or
// Steam); X is the column's relative value when takeX, else a word or kept.
void CPropertiesCalc::SetRegionAndSummary(int P, int singlePhase, bool takeX, double p, double t, double X,
                                          double rKilo)
{
    m_displayRegion =
        P == TwoPhase ? RegionTwoPhase
                      : (P == singlePhase ? (singlePhase == Water ? RegionWater : RegionSteam) : RegionSaturationLine);
    if (p > kCriticalPressureLimit)
        m_displayRegion = Supercritical;
    if (P == SaturationLine)
        m_summary[SummaryX] = SentinelSaturation;
    if (p > kCriticalPressureLimit)
        m_summary[SummaryX] = SentinelSupercritical;
    if (takeX && p <= kCriticalPressureLimit)
        m_summary[SummaryX] = X;
    m_summary[SummaryP] = p * 1e-5;
    m_summary[SummaryT] = t;
    m_summary[SummaryR] = p > kCriticalPressureLimit ? SentinelBlank : rKilo;
    for (int k = 0; k < 4; ++k)
        CountLeadingZeros(m_summaryZeros, k, m_summary[k]);
}

void CPropertiesCalc::EvaluateState(StatePhysics& physics, double pPa, double tC, double third)
{
    double p = pPa;
    double t = tC;
    const int K = m_argumentKind;
    int P = m_phase;
    const bool saturationMode = m_modeCode == ModePs || m_modeCode == ModeTs;
    // Just below the critical pressure the saturated properties that the
    // equations cannot give are blanked for every saturated state, whichever
    // mode reached it, as the saturation modes always did.
    const bool saturatedState = P == SaturationLine || P == TwoPhase;
    // Steam below the saturation pressure of the near-critical window: the
    // same band blanks the same properties, and a value the vapour side cannot
    // give soundly (not finite, or not positive) is blanked too.
    const bool nearCriticalSteam = P == Steam && t > kNearCriticalStart && t <= kCriticalTemperatureLimit &&
                                   p < kCriticalPressureLimit;
    // The critical state, judged at the pressure and temperature the columns use.
    auto critical = [&] {
        return std::fabs(p - kCriticalPressureLimit) < 1e-10 || std::fabs(t - kCriticalSaturationTemperature) < 1e-10;
    };

    // Everything blank.
    ++m_evaluations;
    for (int c = 0; c < 2; ++c) {
        BlankRows(m_shown[c], 0, kShownRows - 1);
        m_shown[c][RowReserved18] = m_shown[c][RowReserved19] = m_shown[c][RowReserved20] = 0.0;
        for (int i = 0; i < kRowCount; ++i)
            m_leadingZeros[c][i] = kNoExponent;
    }
    for (int k = 0; k < 4; ++k) {
        m_summary[k] = SentinelBlank;
        m_summaryZeros[k] = kNoExponent;
    }

    // On the saturation line the state is at its saturation temperature.
    double ts = 0.0;
    auto placeOnSaturationLine = [&] {
        if (K == TemperatureArg) {
            ts = t;
            p = physics.SaturationPressure(t);
        } else {
            t = ts = physics.SaturationTemperature(p);
        }
    };

    double X = 0.0;
    double r = 0.0;
    bool steamColumn = true;
    if (P == SaturationLine || P == Water || P == TwoPhase) {
        // Saturation temperature at the state's pressure.
        if (P == Water)
            ts = physics.SaturationTemperature(p);
        else
            placeOnSaturationLine();
        const double v = physics.Volume(PlaneSide::Liquid, p, t);
        const double vLiquid = physics.Volume(PlaneSide::Liquid, p, ts);
        const double vVapour = physics.Volume(PlaneSide::Vapour, p, ts);
        // Dryness and latent heat; in the saturation modes X means nothing and stays 0.
        if (K != PressureOnly && !saturationMode)
            X = RelativeValue(physics, K, p, ts, vLiquid, vVapour, third);
        const double hLiquid = physics.CaloricValue(PlaneSide::Liquid, Caloric::Enthalpy, p, ts, vLiquid);
        const double hVapour = physics.CaloricValue(PlaneSide::Vapour, Caloric::Enthalpy, p, ts, vVapour);
        r = hVapour - hLiquid;
        FillColumn(m_waterSide, physics, PlaneSide::Liquid, p, t, v, r * 0.001);
        if (P == Water && K == TemperatureArg)
            X = (m_waterSide[RowEnthalpy] - hLiquid * 0.001) / m_waterSide[RowLatentHeat];
        // Without a vapour root at ts neither the dryness nor the latent heat is
        // known (above the critical pressure neither is shown).
        const bool vapourRootAtTs = p > kCriticalPressureLimit || physics.VapourVolumeIsRoot(p, ts, vVapour);
        if (!vapourRootAtTs) {
            X = SentinelBlank;
            m_waterSide[RowLatentHeat] = SentinelBlank;
        }
        if (std::fabs(p - kCriticalPressureLimit) < 1e-10)
            m_waterSide[RowLatentHeat] = 0.0;
        m_waterSide[RowRelEnthalpy] = std::fabs(X) >= 1e-9 ? X : 0.0;
        // Shown as computed, with the zero counts of the number texts.
        for (int i = 0; i < kRowCount; ++i)
            m_shown[0][i] = CountLeadingZeros(m_leadingZeros[0], i, m_waterSide[i]);
        // Summary values across both columns.
        SetRegionAndSummary(P, Water, P == Water || P == TwoPhase, p, t, m_waterSide[RowRelEnthalpy],
                            vapourRootAtTs ? r * 0.001 : SentinelBlank);
        // Blanks: no latent heat for a single phase, no surface tension above the critical pressure.
        if (P == Water) {
            m_shown[0][RowLatentHeat] = SentinelBlank;
            m_summary[SummaryR] = SentinelBlank;
        }
        if (p > kCriticalPressureLimit) {
            m_shown[0][RowSurfaceTension] = SentinelBlank;
            m_shown[0][RowLatentHeat] = SentinelBlank;
        }
        // The critical point, and the band just below it.
        if (critical() && saturationMode)
            ShowCriticalState(m_shown[0]);
        if (p > kNearCriticalBandStart && p < kCriticalPressureLimit && saturatedState) {
            m_shown[0][RowCp] = m_shown[0][RowPrandtl] = m_shown[0][RowSurfaceTension] = SentinelBlank;
        }
        // Liquid-like supercritical fluid is shown in the second column.
        if (P == Water && p > kCriticalPressureLimit) {
            m_shown[1] = m_shown[0];
            BlankRows(m_shown[0], 0, kShownRows - 1);
            steamColumn = false;
        } else {
            m_shown[0][RowLatentHeat] = SentinelBlank;
            if (P == Water)
                steamColumn = false;
        }
    }

    if (steamColumn && (P == Steam || P == TwoPhase || P == SaturationLine)) {
        if (P == Steam)
            ts = physics.SaturationTemperature(p);
        else
            placeOnSaturationLine();
        const double vLiquid = physics.Volume(PlaneSide::Liquid, p, ts);
        const double v = physics.Volume(PlaneSide::Vapour, p, t);
        const double vVapour = physics.Volume(PlaneSide::Vapour, p, ts);
        if ((K == EnthalpyArg || K == EnergyArg || K == EntropyArg) && !saturationMode)
            X = RelativeValue(physics, K, p, ts, vLiquid, vVapour, third);
        const double hLiquid = physics.CaloricValue(PlaneSide::Liquid, Caloric::Enthalpy, p, ts, vLiquid);
        const double hVapour = physics.CaloricValue(PlaneSide::Vapour, Caloric::Enthalpy, p, ts, vVapour);
        // The latent heat needs the vapour root at ts, the dryness of steam
        // given by its temperature the root at t as well.
        const bool vapourRootAtT = physics.VapourVolumeIsRoot(p, t, v);
        const bool vapourRootAtTs = p > kCriticalPressureLimit || physics.VapourVolumeIsRoot(p, ts, vVapour);
        const double rKilo = vapourRootAtTs ? (hVapour - hLiquid) * 0.001 : SentinelBlank;
        FillColumn(m_steamSide, physics, PlaneSide::Vapour, p, t, v, rKilo);
        if (P == Steam && K == TemperatureArg)
            X = (m_steamSide[RowEnthalpy] - hLiquid * 0.001) / rKilo;
        if (!vapourRootAtTs || (P == Steam && K == TemperatureArg && !vapourRootAtT))
            X = SentinelBlank;
        // Saturated steam is steam.
        if (std::fabs(X - 1.0) >= 1e-9) {
            m_waterSide[RowRelEnthalpy] = m_steamSide[RowRelEnthalpy] = X;
        } else {
            m_waterSide[RowRelEnthalpy] = m_steamSide[RowRelEnthalpy] = 1.0;
            m_phase = P = Steam;
        }
        for (int i = 0; i < kRowCount; ++i)
            m_shown[1][i] = CountLeadingZeros(m_leadingZeros[1], i, m_steamSide[i]);
        if (!vapourRootAtT)
            BlankRowsOfTheVolume(m_shown[1]);
        // The critical point, and the band just below it.
        if (critical() && saturationMode)
            ShowCriticalState(m_shown[1]);
        if (p > kNearCriticalBandStart && p < kCriticalPressureLimit && (saturatedState || nearCriticalSteam)) {
            for (int row : {RowCp, RowConductivity, RowPrandtl, RowSurfaceTension, RowExpansion})
                m_shown[1][row] = SentinelBlank;
        }
        if (nearCriticalSteam) {
            for (int row = RowPressure; row < kShownRows; ++row) {
                if (!(m_shown[1][row] > 0.0 && std::isfinite(m_shown[1][row])))
                    m_shown[1][row] = SentinelBlank;
            }
        }
        SetRegionAndSummary(P, Steam, P == Steam, p, t, m_steamSide[RowRelEnthalpy], rKilo);
        // Surface tension is shown only in the water column.
        if (P == Steam) {
            m_shown[1][RowLatentHeat] = SentinelBlank;
            m_summary[SummaryR] = SentinelBlank;
        }
        m_shown[1][RowSurfaceTension] = SentinelBlank;
        if (p > kCriticalPressureLimit)
            m_shown[1][RowLatentHeat] = SentinelBlank;
        if (critical())
            m_summary[SummaryR] = 0.0;
    }

    // Into the result unit system; X is never scaled.
    const auto units = static_cast<UnitSystem>(m_resultUnits);
    for (int i = 0; i < kShownRows; ++i) {
        for (int c = 0; c < 2; ++c) {
            if (!IsSentinel(m_shown[c][i]))
                m_shown[c][i] = ResultFromInternal(units, i, m_shown[c][i]);
            CountLeadingZeros(m_leadingZeros[c], i, m_shown[c][i]);
        }
    }
    constexpr int kSummaryRows[4] = {RowRelEnthalpy, RowPressure, RowTemperature, RowLatentHeat};
    for (int k = SummaryP; k <= SummaryR; ++k) {
        if (!IsSentinel(m_summary[k]))
            m_summary[k] = ResultFromInternal(units, kSummaryRows[k], m_summary[k]);
    }
    if (P == Steam && p <= kCriticalPressureLimit)
        CountLeadingZeros(m_summaryZeros, SummaryX, m_summary[SummaryX]);
    CountLeadingZeros(m_summaryZeros, SummaryP, m_summary[SummaryP]);
    CountLeadingZeros(m_summaryZeros, SummaryT, m_summary[SummaryT]);
    if (p <= kCriticalPressureLimit)
        CountLeadingZeros(m_summaryZeros, SummaryR, m_summary[SummaryR]);
}
