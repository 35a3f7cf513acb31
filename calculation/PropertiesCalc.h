#pragma once
// The calculation of one state of water or steam: the argument check, the
// phase, the temperature where the mode does not give it, and the result record
// that the table shows. It knows nothing of windows; the main dialog has one
// and sets its inputs.
#include <string>

#include "calculation/StateRecord.h"

class PhysicsEvaluation;
class StatePhysics;

class CPropertiesCalc {
public:
    // Evaluates each computing call by the given evaluation of the physics.
    explicit CPropertiesCalc(const PhysicsEvaluation& evaluation);
    // Evaluates by the plain functions one by one.
    CPropertiesCalc();
    virtual ~CPropertiesCalc() = default;

    // Sets the mode code, and from the mode's settings (kInputModes) the
    // argument kind and the phase, as the mode's button does.
    void SelectMode(int modeCode);
    // Checks the argument texts against the limits of the mode; when compute is
    // true and they are acceptable, evaluates the state. Refuses (false, nothing
    // changed) while no input mode is chosen.
    bool CheckAndCalculate(const std::string& firstArg, const std::string& secondArg, bool compute);
    // Phase of a state given by pressure (Pa) and temperature (°C).
    void ClassifyPT(double pPa, double tC, int* phase);
    // Fills both columns, the summary, the shown values and their zero counts.
    void EvaluateState(double pPa, double tC, double third);
    // Temperature (°C) at which the side chosen by the phase reaches the target
    // enthalpy, internal energy or entropy (by m_argumentKind) at pressure p.
    double SolveTemperature(double p, double target, int* phase);
    // The value as a sign and a digit string, rounded to m_digits significant
    // digits unless exact.
    std::string FormatSignificant(double x, bool exact) const;

    // The same four operations on a given physics; the ones above run each as
    // one computing call of m_evaluation.
    bool CheckAndCalculate(StatePhysics& physics, const std::string& firstArg, const std::string& secondArg,
                           bool compute);
    void ClassifyPT(StatePhysics& physics, double pPa, double tC, int* phase);
    void EvaluateState(StatePhysics& physics, double pPa, double tC, double third);
    double SolveTemperature(StatePhysics& physics, double p, double target, int* phase);

    // The evaluation of the physics: the plain functions, or the fast
    // evaluation that gives the same results bit for bit in a fraction of the
    // time, chosen by whoever makes the calculation.
    const PhysicsEvaluation* m_evaluation;

    // Calculation inputs, set by the main window.
    std::string m_firstArg;
    std::string m_secondArg;
    int m_modeCode = NoMode;  // InputMode
    int m_argumentKind = PressureOnly;
    int m_phase = NoPhase;
    int m_argumentUnits = 0;   // UnitSystem of the typed arguments
    int m_resultUnits = 0;     // UnitSystem of the shown results
    int m_argumentsValid = 0;  // last result of a check-only call
    int m_digits = 9;          // significant digits shown, 9..16

    // Unit factors: target units per internal unit; constant from construction.
    double m_argumentFactors[3][10];
    double m_resultFactors[3][kRowCount];

    // Results, written only by EvaluateState.
    StateProperties m_waterSide{};
    StateProperties m_steamSide{};
    StateProperties m_shown[2];
    int m_leadingZeros[2][kRowCount];
    double m_summary[4];  // X, P, T, R shown once across both columns
    int m_summaryZeros[4];
    int m_evaluations = 0;  // how many states EvaluateState has evaluated
    int m_displayRegion = NoRegion;

private:
    void SetRegionAndSummary(int P, int singlePhase, bool takeX, double p, double t, double X, double rKilo);
};
