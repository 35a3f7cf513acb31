#pragma once
// The six input modes as the command line names them (and the window's copy
// of the table), with what each argument is and the result row whose unit it
// is typed in. What a mode sets besides its code (argument kind, phase) is
// the mode buttons' table, kModeSettings.
#include <string_view>

#include "calculation/StateRecord.h"

struct ModeInfo {
    std::string_view label;    // "ps", "ts", "p,t", "p,h", "p,u", "p,s"
    int code;                  // InputMode
    int argumentCount;         // 1 or 2
    std::string_view meaning;  // for the header and the usage text
    std::string_view firstName;
    int firstRow;  // PropertyRow giving the first argument's unit
    std::string_view secondName;
    int secondRow;
};

inline constexpr ModeInfo kModes[] = {
    {"ps", ModePs, 1, "saturation at a pressure", "pressure", RowPressure, "", -1},
    {"ts", ModeTs, 1, "saturation at a temperature", "temperature", RowTemperature, "", -1},
    {"p,t", ModePT, 2, "pressure and temperature", "pressure", RowPressure, "temperature", RowTemperature},
    {"p,h", ModePH, 2, "pressure and enthalpy", "pressure", RowPressure, "enthalpy", RowEnthalpy},
    {"p,u", ModePU, 2, "pressure and internal energy", "pressure", RowPressure, "internal energy", RowInternalEnergy},
    {"p,s", ModePS, 2, "pressure and entropy", "pressure", RowPressure, "entropy", RowEntropy},
};

// The mode of a label, or nullptr.
inline const ModeInfo* FindMode(std::string_view label)
{
    for (const ModeInfo& m : kModes)
        if (m.label == label)
            return &m;
    return nullptr;
}

// The mode of a code (InputMode), or nullptr.
inline const ModeInfo* FindModeOfCode(int code)
{
    for (const ModeInfo& m : kModes)
        if (m.code == code)
            return &m;
    return nullptr;
}
