#pragma once
// The fast evaluation as the calculation takes it: a FastPhysics made fresh
// for each computing call. The program and the tools give it to
// CPropertiesCalc.
#include "calculation/PhysicsEvaluation.h"

const PhysicsEvaluation& FastEvaluation();
