#pragma once
// Heat capacities, pressure and volume derivatives, expansion coefficient and
// speed of sound of water and steam, on the liquid side and the vapour side.
// Arguments (p Pa, t °C, v m3/kg); v is the side's own volume at (p, t). The
// side functions are plain instances of equations/SideRules.h, the equations'
// quantities of DerivedFormulas.h.
#include "equations/EquationNames.h"

// The four quantities that every equation of state yields from its second
// derivatives.
enum class DerivedQuantity {
    Cp,     // isobaric heat capacity, J/(kg·K)
    DpDv,   // (∂p/∂v) at constant T, Pa·kg/m3
    DpDt,   // (∂p/∂T) at constant v, Pa/K
    DvDpS,  // (∂v/∂p) at constant s, m3/(kg·Pa)
};
inline constexpr int kDerivedQuantities = 4;

// One quantity of one equation at one state, without any region rules.
double EquationDerivative(DerivedQuantity quantity, Equation equation, double p, double t, double v);

double LiquidCp(double p, double t, double v);
double VapourCp(double p, double t, double v);
double LiquidCv(double p, double t, double v);
double VapourCv(double p, double t, double v);
double LiquidDpDv(double p, double t, double v);
double VapourDpDv(double p, double t, double v);
double LiquidDpDt(double p, double t, double v);
double VapourDpDt(double p, double t, double v);
double LiquidDvDt(double p, double t, double v);  // (∂v/∂T) at constant p
double VapourDvDt(double p, double t, double v);
double LiquidDvDpS(double p, double t, double v);
double VapourDvDpS(double p, double t, double v);
double LiquidExpansion(double p, double t, double v);  // β, 1/K
double VapourExpansion(double p, double t, double v);
double LiquidInvSoundSpeedSq(double p, double t, double v);  // 1/W², s2/m2
double VapourInvSoundSpeedSq(double p, double t, double v);
