#pragma once
// The two output forms of one computed state: the plain rows for scripts
// (symbol, tab, text; a split cell: water, tab, steam) and the labelled table
// for people (a header with the mode, the arguments with their units and the
// phase; one row per property with its symbol, name, unit and both columns).
#include <string>

#include "calculation/LabelledTable.h"
#include "calculation/PropertiesCalc.h"
#include "tools/propcalc/Modes.h"
#include "units/PropertyNames.h"

// What the result table shows, one line per row: exactly the rows scripts read.
std::string PlainOutput(const CPropertiesCalc& calc, bool exact);

// The labelled table, its columns padded with blanks.
std::string LabelledOutput(const CPropertiesCalc& calc, const LabelledInput& input);
