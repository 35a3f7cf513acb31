#include "calculation/PropertiesCalc.h"

#include "fast/FastPhysics.h"
#include "calculation/InputModes.h"
#include "calculation/StatePhysics.h"
#include "units/NumberFormat.h"
#include "units/UnitTables.h"

CPropertiesCalc::CPropertiesCalc()
{
    CopyArgumentFactors(m_argumentFactors);
    CopyResultFactors(m_resultFactors);
    // Nothing uninitialised can ever be shown: every cell starts blank.
    for (int c = 0; c < 2; ++c) {
        m_shown[c].fill(0.0);
        for (int i = 0; i < kRowCount; ++i) {
            if (i < kShownRows)
                m_shown[c][i] = SentinelBlank;
            m_leadingZeros[c][i] = kNoExponent;
        }
    }
    for (int k = 0; k < 4; ++k) {
        m_summary[k] = SentinelBlank;
        m_summaryZeros[k] = kNoExponent;
    }
}

void CPropertiesCalc::SelectMode(int modeCode)
{
    const InputModeFacts& mode = InputModeOf(modeCode);
    m_modeCode = modeCode;
    m_argumentKind = mode.argumentKind();
    m_phase = mode.phase;
}

std::string CPropertiesCalc::FormatSignificant(double x, bool exact) const
{
    return ::FormatSignificant(x, exact, m_digits);
}

namespace {

// Runs one operation on the physics the calculation is set to: a fresh fast
// evaluation for each call, or the plain functions.
template <class Operation>
auto WithPhysics(bool straightforward, Operation operation)
{
    if (straightforward) {
        PlainPhysics plain;
        return operation(static_cast<StatePhysics&>(plain));
    }
    FastPhysics fast;
    return operation(static_cast<StatePhysics&>(fast));
}

}  // namespace

bool CPropertiesCalc::CheckAndCalculate(const std::string& firstArg, const std::string& secondArg, bool compute)
{
    return WithPhysics(m_straightforward,
                       [&](StatePhysics& physics) { return CheckAndCalculate(physics, firstArg, secondArg, compute); });
}

void CPropertiesCalc::ClassifyPT(double pPa, double tC, int* phase)
{
    WithPhysics(m_straightforward, [&](StatePhysics& physics) { ClassifyPT(physics, pPa, tC, phase); });
}

void CPropertiesCalc::EvaluateState(double pPa, double tC, double third)
{
    WithPhysics(m_straightforward, [&](StatePhysics& physics) { EvaluateState(physics, pPa, tC, third); });
}

double CPropertiesCalc::SolveTemperature(double p, double target, int* phase)
{
    return WithPhysics(m_straightforward,
                       [&](StatePhysics& physics) { return SolveTemperature(physics, p, target, phase); });
}
