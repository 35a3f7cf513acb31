#include "calculation/PropertiesCalc.h"
#include "calculation/StatePhysics.h"
#include "equations/ReducingConstants.h"
#include "units/ArgumentText.h"
#include "units/UnitTables.h"

namespace {

constexpr double kMaximumPressure = 100000000.0;  // 1000 bar
constexpr double kMaximumTemperature = 800.0;     // °C

// Argument factor entries: 1 pressure, 2 temperature, 3 enthalpy, 4 internal
// energy, 5 entropy.
int SecondArgumentEntry(int modeCode)
{
    switch (modeCode) {
    case ModePs: return 1;
    case ModeTs:
    case ModePT: return 2;
    case ModePH: return 3;
    case ModePU: return 4;
    default: return 5;
    }
}

bool IsKnownMode(int modeCode)
{
    return modeCode == ModePs || modeCode == ModeTs || (modeCode >= ModePT && modeCode <= ModePS);
}

// The caloric property that the mode gives; on the liquid side at 0 °C and the
// vapour side at 800 °C it sets the limits of the p,h, p,u and p,s modes.
Caloric CaloricOfMode(int modeCode)
{
    switch (modeCode) {
    case ModePU: return Caloric::InternalEnergy;
    case ModePS: return Caloric::Entropy;
    default: return Caloric::Enthalpy;
    }
}

}  // namespace

bool CPropertiesCalc::CheckAndCalculate(StatePhysics& physics, const std::string& firstArg,
                                        const std::string& secondArg, bool compute)
{
    // Until a mode button is pressed there is nothing to check, and no factor
    // may be looked up with a mode of −1.
    if (!IsKnownMode(m_modeCode))
        return false;
    if (m_argumentUnits < UnitSI || m_argumentUnits > UnitTechnical || m_resultUnits < UnitSI ||
        m_resultUnits > UnitTechnical)
        return false;
    const auto units = static_cast<UnitSystem>(m_argumentUnits);

    const double p0 = physics.SaturationPressure(0.0);
    // Texts read as numbers whatever the user's locale; into bar, °C, kJ/kg, kJ/(kg·K).
    const double y = ArgumentToInternal(units, SecondArgumentEntry(m_modeCode), ReadArgumentNumber(secondArg));
    if (firstArg.empty())
        return false;
    const double x = ArgumentToInternal(units, m_modeCode == ModeTs ? 2 : 1, ReadArgumentNumber(firstArg));

    // The limits are written as the acceptable ranges, so that no value that
    // fails to compare (not a number) can pass them.
    if (m_modeCode == ModePs || m_modeCode == ModeTs) {
        double p = 0.0;
        double t = 0.0;
        if (m_modeCode == ModePs) {
            p = x * 100000.0;
            if (!(p >= p0 && p <= kCriticalPressureLimit))
                return false;
        } else {
            t = x;
            if (!(t >= 0.0 && t <= kCriticalTemperatureLimit))
                return false;
        }
        if (compute)
            EvaluateState(physics, p, t, y);
        return true;
    }

    if (secondArg.empty())
        return false;
    const double p = x * 100000.0;
    if (!(p + 0.001 >= p0 && p <= kMaximumPressure))
        return false;

    if (m_modeCode == ModePT) {
        const double t = y;
        if (!(t >= 0.0 && t <= kMaximumTemperature))
            return false;
        ClassifyPT(physics, p, t, &m_phase);
        if (m_phase == TwoPhase)
            m_phase = SaturationLine;
        if (compute)
            EvaluateState(physics, p, t, y);
        return true;
    }

    const double z = y * 1000.0;  // J/kg or J/(kg·K)
    const Caloric what = CaloricOfMode(m_modeCode);
    // z at least the property on the liquid side at 0 °C and at most that on
    // the vapour side at 800 °C.
    const Ordering lowest = physics.CompareCaloric(PlaneSide::Liquid, what, p, 0.0, z);
    const Ordering highest = physics.CompareCaloric(PlaneSide::Vapour, what, p, kMaximumTemperature, z);
    if (!((lowest == Ordering::Less || lowest == Ordering::Equal) &&
          (highest == Ordering::Greater || highest == Ordering::Equal)))
        return false;
    if (compute) {
        const double t = SolveTemperature(physics, p, z, &m_phase);
        EvaluateState(physics, p, t, z);
    }
    return true;
}

void CPropertiesCalc::ClassifyPT(StatePhysics& physics, double pPa, double tC, int* phase)
{
    if (tC >= 550.0) {
        *phase = Steam;
        return;
    }
    const double ps = physics.SaturationPressure(tC);
    if (tC <= kNearCriticalStart) {
        *phase = pPa == ps ? TwoPhase : (pPa > ps ? Water : Steam);
        return;
    }
    if (tC <= kCriticalTemperatureLimit) {
        // Below the saturation pressure the state is steam, as on either side
        // of this window; exactly on it, the saturation line.
        if (pPa <= ps) {
            *phase = pPa == ps ? TwoPhase : Steam;
            return;
        }
        const double pcPrime = physics.SaturationPressure(kCriticalTemperatureLimit);
        if (pPa <= pcPrime) {
            *phase = Water;
            return;
        }
        *phase = pPa >= physics.BoundaryPressure(tC) ? Water : Steam;
        return;
    }
    *phase = pPa > physics.BoundaryPressure(tC) ? Water : Steam;
}
