#pragma once
// The pressure of a Helmholtz equation along one isotherm, pe(m) = −pc·∂ψ/∂χ
// at the trial volume m, as a model for replaying the volume bisections of
// VolumeSolvers.cpp. The equation's series are gathered into one polynomial
// (in the density variable x for the steam and dense-fluid equations, in 1/χ
// for the hot-steam equation) and evaluated by Horner's rule, with a bound of
// how far the model and the plain kernel's computed value can each lie from
// the exact pressure: plain comparisons of pe(m) with p are certain where the
// model lies farther from p than twice that bound.
#include "equations/EquationNames.h"

class HelmholtzTemperatureTerms;
class IsothermModel;

struct ModelPressure {
    double p;      // Pa
    double error;  // bound of |model − exact| + |plain − exact|, Pa
};

// Volumes on which the exact pressure of one isotherm is shown to fall,
// found once for a model of a temperature that many computing calls meet:
// segments in geometric steps, each with the bounds of IsothermModel::Falling.
struct FallingTable {
    static constexpr int kSegments = 40;
    double edge[kSegments + 1] = {};
    bool falling[kSegments] = {};
    double maxError[kSegments] = {};
    double minSlope[kSegments] = {};
    int count = 0;

    // True when [lo, hi] lies on falling segments; then the bounds over them.
    bool Covers(double lo, double hi, double* maxErrorOut, double* minSlopeOut) const;
};

// Segments from lo to hi, each ending at ratio times its start; given a
// firstRatio, from a first one at it, each next one twice as wide in the
// logarithm up to ratio, one not shown to fall tried again half as wide
// down to firstRatio.
FallingTable MakeFallingTable(const IsothermModel& model, double lo, double hi, double ratio = 2.0,
                              double firstRatio = 0.0);
// The first ratio of the steam equation's tables: at the end of the
// saturation line its isotherm falls so gently about the critical volume
// that wider expansions do not show it, and the whole bracket is covered.
inline constexpr double kSteamTableFirstRatio = 1.03;

class IsothermModel {
public:
    // The steam or dense-fluid equation at the temperature of the terms; the
    // hot-steam equation at θ.
    IsothermModel(Equation equation, HelmholtzTemperatureTerms& terms);
    explicit IsothermModel(double theta);

    Equation Kind() const { return m_equation; }
    double Theta() const { return m_theta; }

    ModelPressure Pressure(double m) const;
    // The plain pressure pe(m), as the volume solvers compute it: through the
    // equation's kernel family with the terms given (the plain kernel's value
    // bit for bit, with fewer powers), else through the plain kernel.
    double PlainPressure(double m) const;
    // The steam or dense-fluid equation's terms of this temperature, to be
    // used by PlainPressure; they must outlive the model's use.
    void UseTerms(HelmholtzTemperatureTerms* terms) { m_terms = terms; }
    // A table made once for this model, to be used in place of Falling where it covers.
    void UseFallingTable(const FallingTable* table) { m_fallingTable = table; }
    const FallingTable* Table() const { return m_fallingTable; }
    // −dpe/dm of the model at m, Pa·kg/m3.
    double Slope(double m) const;

    // A volume in [lo, hi] where the model pressure equals p, by Newton's method
    // on 1/χ from start, kept inside the interval; false when none is found.
    bool Root(double p, double lo, double hi, double start, double* root) const;

    // True when the exact pressure certainly falls with volume on [lo, hi]
    // (a Taylor expansion of its derivative with a bound of the remainder);
    // then maxError bounds the error of Pressure over the interval and
    // minSlope bounds −dpe/dm from below.
    bool Falling(double lo, double hi, double* maxError, double* minSlope) const;

private:
    // A lower bound of d(pe/pc)/dq, q = 1/χ, for volumes in [lo, hi].
    bool DerivativeLowerBound(double lo, double hi, double* lower) const;
    double ErrorBound(double q, double x, double t1, double y) const;
    void PressureAndDerivative(double q, double* p, double* derivative) const;

    Equation m_equation;
    double m_theta;
    HelmholtzTemperatureTerms* m_terms = nullptr;
    const FallingTable* m_fallingTable = nullptr;
    double m_gas;  // I·θ
    // Steam and dense fluid: D(x) = Σi Fi·Si′(x) = Σk g[k]·x^k, its absolute
    // counterpart, and for the dense fluid the terms of Y′(y)/θ^200.
    double m_g[12] = {};
    double m_gAbs[12] = {};
    int m_degree = 0;
    double m_yCoefficient[3] = {};  // Y′(y)/θ^200 = Σk c·y^n
    int m_yExponent[3] = {};
    int m_yTerms = 0;
    // Hot steam: pe/pc = q·(I·θ + Σ(n = 1…7) k[n]·q^n), q = 1/χ.
    double m_k[8] = {};
    double m_kAbs[8] = {};
    // d(pe/pc)/dq as a polynomial: in x for the steam and dense-fluid
    // equations (without the dense fluid's Y′ term), in q for hot steam.
    double m_derivative[13] = {};
    double m_derivativeAbs[13] = {};
};
