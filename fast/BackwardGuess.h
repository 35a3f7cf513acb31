#pragma once
// A first guess of the temperature at which one side's s, h or u reaches a
// target along an isobar, read backward from a table of the plain values over
// pressure and the side's temperature bracket. Each table is made on its
// first use. A guess only: the root search of the temperature bisection
// starts from it, and a poor guess costs probes, never a result.
// The tables' plain values at 800 °C also decide the modes' upper limit.
#include "calculation/StatePhysics.h"

struct BackwardGuess {
    double t;      // °C, within the bracket
    double slope;  // of the property along the isobar at t, per K
};

// The guess for the bracket [lo, hi] of the side at p, which the temperature
// solve takes (SideEdgeTemperature). False outside the table's pressures or
// beyond the values at the bracket's ends.
bool GuessTemperature(PlaneSide side, Caloric what, double p, double target, double lo, double hi,
                      BackwardGuess* guess);

// The order of the plain value against the target (as Compare gives it) of
// the liquid at 0 °C or the vapour at 800 °C, the limits of the caloric modes,
// where certain without evaluating it; else Unordered.
Ordering LimitOrder(PlaneSide side, Caloric what, double p, double target);
