#pragma once
// The labelled table of one computed state, in words: a header (the mode, the
// arguments with their units, the phase, the result units) and one row per
// shown property with its symbol, name, unit and the water and steam texts.
// The command line pads it into columns; the window copies it with tabs. Both
// take their rows and words from here.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "calculation/InputModes.h"
#include "calculation/PropertiesCalc.h"
#include "units/PropertyNames.h"

// The display region in words: water, steam, wet steam, saturation line,
// supercritical fluid.
std::string_view RegionWord(int displayRegion, NameLanguage language);
// The phase (m_phase) in words.
std::string_view PhaseWord(int phase, NameLanguage language);

struct LabelledInput {
    const InputModeFacts* mode;
    std::string_view first;
    std::string_view second;
    bool exact;
    NameLanguage language;
};

// The unit systems (UnitSystem) the arguments were typed in and the results
// are written in.
struct LabelledUnits {
    int arguments;
    int results;
};

using LabelledRow = std::array<std::string, 5>;  // symbol, name, unit, water, steam

struct LabelledTable {
    std::vector<std::string> header;  // mode, arguments, phase, results: one line each
    std::vector<LabelledRow> rows;    // the column heads, then the shown properties in table order
};

LabelledTable BuildLabelledTable(const CPropertiesCalc& calc, const LabelledInput& input, LabelledUnits units);

// The header lines, an empty line, and the rows with their fields separated
// by tabs: every line ends in a line break.
std::string TabSeparated(const LabelledTable& table);
