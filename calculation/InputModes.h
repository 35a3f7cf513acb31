#pragma once
// The six input modes in one table: what a mode's button sets (code, phase,
// argument kind), what each argument is and the unit row it is typed in, the
// letters of the window's argument box, the words of the command line and the
// limits each argument is checked against.
#include <string_view>

#include "calculation/ArgumentCheck.h"
#include "calculation/StateRecord.h"

struct InputModeFacts {
    int code;                       // InputMode
    int phase;                      // the saturation line for ps and ts, none yet for the others
    ArgumentEntry firstQuantity;    // the pressure, or the temperature of ts
    ArgumentEntry secondQuantity;   // what the second argument is (the pressure for ps, which has none)
    int argumentCount;              // 1 or 2
    std::string_view firstLetter;   // the window's argument box: "ps", "ts" beside the first edit, or "p"
    std::string_view secondLetter;  // beside the second edit; empty for ps and ts
    std::string_view label;         // the command line's word: "ps", "ts", "p,t", "p,h", "p,u", "p,s"
    std::string_view meaning;       // for the command line's header and usage text
    std::string_view meaningRu;     // the same in Russian, for the labelled table's header
    std::string_view firstName;
    int firstRow;  // PropertyRow giving the first argument's unit
    std::string_view secondName;
    int secondRow;
    ArgumentLimit firstLow;
    ArgumentLimit firstHigh;
    ArgumentLimit secondLow;
    ArgumentLimit secondHigh;

    // m_argumentKind: the second argument's quantity counted from the pressure.
    constexpr int argumentKind() const { return KindOfQuantity(secondQuantity); }
};

// clang-format off
inline constexpr InputModeFacts kInputModes[] = {
    {ModePs, SaturationLine, ArgPressure, ArgPressure, 1, "ps", "", "ps", "saturation at a pressure",
     "насыщение при заданном давлении",
     "pressure", RowPressure, "", -1,
     ArgumentLimit::SaturationPressureAtZero, ArgumentLimit::CriticalPressure, ArgumentLimit::None, ArgumentLimit::None},
    {ModeTs, SaturationLine, ArgTemperature, ArgTemperature, 1, "ts", "", "ts", "saturation at a temperature",
     "насыщение при заданной температуре",
     "temperature", RowTemperature, "", -1,
     ArgumentLimit::ZeroCelsius, ArgumentLimit::CriticalTemperature, ArgumentLimit::None, ArgumentLimit::None},
    {ModePT, NoPhase, ArgPressure, ArgTemperature, 2, "p", "t", "p,t", "pressure and temperature",
     "давление и температура",
     "pressure", RowPressure, "temperature", RowTemperature,
     ArgumentLimit::SaturationPressureAtZero, ArgumentLimit::MaximumPressure, ArgumentLimit::ZeroCelsius, ArgumentLimit::MaximumTemperature},
    {ModePH, NoPhase, ArgPressure, ArgEnthalpy, 2, "p", "h", "p,h", "pressure and enthalpy",
     "давление и энтальпия",
     "pressure", RowPressure, "enthalpy", RowEnthalpy,
     ArgumentLimit::SaturationPressureAtZero, ArgumentLimit::MaximumPressure, ArgumentLimit::LiquidAtZeroCelsius, ArgumentLimit::VapourAt800},
    {ModePU, NoPhase, ArgPressure, ArgInternalEnergy, 2, "p", "u", "p,u", "pressure and internal energy",
     "давление и внутренняя энергия",
     "pressure", RowPressure, "internal energy", RowInternalEnergy,
     ArgumentLimit::SaturationPressureAtZero, ArgumentLimit::MaximumPressure, ArgumentLimit::LiquidAtZeroCelsius, ArgumentLimit::VapourAt800},
    {ModePS, NoPhase, ArgPressure, ArgEntropy, 2, "p", "s", "p,s", "pressure and entropy",
     "давление и энтропия",
     "pressure", RowPressure, "entropy", RowEntropy,
     ArgumentLimit::SaturationPressureAtZero, ArgumentLimit::MaximumPressure, ArgumentLimit::LiquidAtZeroCelsius, ArgumentLimit::VapourAt800},
};
// clang-format on

// The mode of a code, or nullptr for a code that is none (−1, 2).
inline constexpr const InputModeFacts* FindInputMode(int modeCode)
{
    for (const InputModeFacts& m : kInputModes)
        if (m.code == modeCode)
            return &m;
    return nullptr;
}

// The mode of a code; that of p,s for a code that is none of the others.
inline constexpr const InputModeFacts& InputModeOf(int modeCode)
{
    const InputModeFacts* m = FindInputMode(modeCode);
    return m ? *m : kInputModes[5];
}

// The mode of a command-line word, or nullptr.
inline constexpr const InputModeFacts* FindInputMode(std::string_view label)
{
    for (const InputModeFacts& m : kInputModes)
        if (m.label == label)
            return &m;
    return nullptr;
}
