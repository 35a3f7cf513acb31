#pragma once
// The refusals of one state: a text that is not a number, a missing argument,
// an argument outside the mode's range, each worded in the argument units in
// use. The limits come from the driver's own check (calculation/ArgumentCheck.h).
#include <string>
#include <string_view>

#include "calculation/ArgumentCheck.h"
#include "calculation/PropertiesCalc.h"
#include "tools/propcalc/Arguments.h"
#include "tools/propcalc/Modes.h"
#include "units/UnitTables.h"

// A value in the messages: nine significant digits, no trailing zeros.
std::string MessageNumber(double x);
// The unit an argument (1 or 2) of the mode is typed in: "bar", "°F", "kJ/kg".
std::string ArgumentUnit(const ModeInfo& mode, int argument, UnitSystem units);

// Why the text of an argument (1 or 2) is not taken as a number.
std::string NumberTextMessage(const ModeInfo& mode, int argument, std::string_view text, NumberTextFault fault);
// Why the driver's check refused the arguments.
std::string LimitMessage(const ArgumentCheck& check, const ModeInfo& mode, UnitSystem units, std::string_view first,
                         std::string_view second);

// Sets calc to the mode as its button would, checks the texts strictly and
// makes one computing call. Returns "" when the state is computed, else the
// refusal; a refused state leaves calc's results as they were.
std::string CalculateState(CPropertiesCalc& calc, const ModeInfo& mode, std::string_view first,
                           std::string_view second);
