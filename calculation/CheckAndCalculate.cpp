#include "calculation/ArgumentCheck.h"
#include "calculation/PropertiesCalc.h"
#include "calculation/StatePhysics.h"
#include "equations/ReducingConstants.h"
#include "units/UnitTables.h"

bool CPropertiesCalc::CheckAndCalculate(StatePhysics& physics, const std::string& firstArg,
                                        const std::string& secondArg, bool compute)
{
    // Until a mode button is pressed there is nothing to check (the check
    // refuses a mode of −1); nor can a result unit system that is none be shown.
    if (m_resultUnits < UnitSI || m_resultUnits > UnitTechnical)
        return false;
    // The limits of the mode, the same check whose findings the command line words.
    const ArgumentCheck check = CheckArguments(physics, m_modeCode, m_argumentUnits, firstArg, secondArg);
    if (!check.Accepted())
        return false;

    const double p = check.pressure;
    if (m_modeCode == ModePs || m_modeCode == ModeTs) {
        if (compute)
            EvaluateState(physics, p, check.temperature, check.second);
        return true;
    }
    if (m_modeCode == ModePT) {
        const double t = check.temperature;
        ClassifyPT(physics, p, t, &m_phase);
        if (m_phase == TwoPhase)
            m_phase = SaturationLine;
        if (compute)
            EvaluateState(physics, p, t, check.second);
        return true;
    }
    if (compute) {
        const double t = SolveTemperature(physics, p, check.second, &m_phase);
        EvaluateState(physics, p, t, check.second);
    }
    return true;
}

void CPropertiesCalc::ClassifyPT(StatePhysics& physics, double pPa, double tC, int* phase)
{
    if (tC >= kBoundaryBracketHigh) {  // no boundary isochore above it: steam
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
