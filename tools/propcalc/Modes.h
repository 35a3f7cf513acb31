#pragma once
// The six input modes as the command line names them: the window's copy of
// the table names them the same way, so the table lives with the calculation.
#include "calculation/InputModes.h"
