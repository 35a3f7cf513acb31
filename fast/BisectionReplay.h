#pragma once
// Replays of the volume solvers of VolumeSolvers.cpp that give their results
// bit for bit with a fraction of the kernel evaluations. The replay walks the
// very midpoints of the solver's bisection (and the steps of the dense-fluid
// march) in the same double arithmetic, so the same last midpoint comes out;
// only the comparisons of the equation's pressure with p are decided another
// way where their outcome is certain:
// - from the isotherm model (IsothermModels.h), where it lies farther from p
//   than its error bound;
// - by position alone, inside a window of volumes where the exact pressure is
//   shown to fall monotonically and the model, evaluated on both sides of its
//   root with a margin of its error bound, brackets p;
// and from the plain kernel itself where neither is certain.
#include "fast/IsothermModels.h"

// The equations' volume roots at (p, t) for the model of the isotherm at t.
double ReplaySteamEquationLiquidVolume(const IsothermModel& steam, double p);
double ReplaySteamEquationVapourVolume(const IsothermModel& steam, double p, double t);
double ReplayHotSteamEquationVolume(const IsothermModel& hotSteam, double p, double t);
double ReplayDenseEquationVolume(const IsothermModel& dense, double p);

// The model's root in the solver's bracket, for values that need not be the
// solver's bits (the root search of the temperature bisection); not a number
// where none is found.
double ApproximateSteamEquationLiquidVolume(const IsothermModel& steam, double p);
double ApproximateDenseEquationVolume(const IsothermModel& dense, double p);
