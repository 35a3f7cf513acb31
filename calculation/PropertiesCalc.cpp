#include "calculation/PropertiesCalc.h"

#include <type_traits>

#include "calculation/InputModes.h"
#include "calculation/PhysicsEvaluation.h"
#include "calculation/StatePhysics.h"
#include "units/NumberFormat.h"
#include "units/UnitTables.h"

CPropertiesCalc::CPropertiesCalc() : CPropertiesCalc(PlainEvaluation()) {}

CPropertiesCalc::CPropertiesCalc(const PhysicsEvaluation& evaluation) : m_evaluation(&evaluation)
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

// Runs one operation as one computing call of the evaluation, and gives back
// what the operation gives.
template <class Operation>
auto WithPhysics(const PhysicsEvaluation& evaluation, Operation operation)
{
    using Result = std::invoke_result_t<Operation&, StatePhysics&>;
    struct Call final : PhysicsEvaluation::Use {
        explicit Call(Operation& op) : operation(op) {}
        void operator()(StatePhysics& physics) override
        {
            if constexpr (std::is_void_v<Result>)
                operation(physics);
            else
                result = operation(physics);
        }
        Operation& operation;
        std::conditional_t<std::is_void_v<Result>, bool, Result> result{};
    };
    Call call(operation);
    evaluation.RunCall(call);
    if constexpr (!std::is_void_v<Result>)
        return call.result;
}

}  // namespace

bool CPropertiesCalc::CheckAndCalculate(const std::string& firstArg, const std::string& secondArg, bool compute)
{
    return WithPhysics(*m_evaluation,
                       [&](StatePhysics& physics) { return CheckAndCalculate(physics, firstArg, secondArg, compute); });
}

void CPropertiesCalc::ClassifyPT(double pPa, double tC, int* phase)
{
    WithPhysics(*m_evaluation, [&](StatePhysics& physics) { ClassifyPT(physics, pPa, tC, phase); });
}

void CPropertiesCalc::EvaluateState(double pPa, double tC, double third)
{
    WithPhysics(*m_evaluation, [&](StatePhysics& physics) { EvaluateState(physics, pPa, tC, third); });
}

double CPropertiesCalc::SolveTemperature(double p, double target, int* phase)
{
    return WithPhysics(*m_evaluation,
                       [&](StatePhysics& physics) { return SolveTemperature(physics, p, target, phase); });
}
