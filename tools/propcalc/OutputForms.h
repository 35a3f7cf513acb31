#pragma once
// The two output forms of one computed state: the plain rows for scripts
// (symbol, tab, text; a split cell: water, tab, steam) and the labelled table
// for people (a header with the mode, the arguments with their units and the
// phase; one row per property with its symbol, name, unit and both columns).
#include <string>
#include <string_view>

#include "calculation/PropertiesCalc.h"
#include "tools/propcalc/Modes.h"
#include "units/PropertyNames.h"

// The display region in words: water, steam, wet steam, saturation line,
// supercritical fluid.
std::string_view RegionWord(int displayRegion, NameLanguage language);
// The phase (m_phase) in words.
std::string_view PhaseWord(int phase, NameLanguage language);

// What the result table shows, one line per row: exactly the rows scripts read.
std::string PlainOutput(const CPropertiesCalc& calc, bool exact);

struct LabelledInput {
    const ModeInfo* mode;
    std::string_view first;
    std::string_view second;
    bool exact;
    NameLanguage language;
};
std::string LabelledOutput(const CPropertiesCalc& calc, const LabelledInput& input);
