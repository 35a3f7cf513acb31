#pragma once
// The small integer states of a calculation and the record of one state's
// properties, in the row order of common/PropertyRows.h.
#include <array>

#include "common/PropertyRows.h"

using StateProperties = std::array<double, kRowCount>;

// m_phase
enum Phase : int {
    NoPhase = -1,
    TwoPhase = 0,
    Water = 1,
    Steam = 2,
    SaturationLine = 3,
    Pending = 1000,
};

// m_argumentKind: what the second argument is
enum ArgumentKind : int {
    PressureOnly = 0,    // ps
    TemperatureArg = 1,  // ts, p,t
    EnthalpyArg = 2,     // p,h
    EnergyArg = 3,       // p,u
    EntropyArg = 4,      // p,s
};

// m_modeCode; 2 is never used
enum InputMode : int {
    ModePs = 0,
    ModeTs = 1,
    ModePT = 3,
    ModePH = 4,
    ModePU = 5,
    ModePS = 6,
};

// What a mode button sets together with the mode code: the argument kind and
// the phase (the saturation line for ps and ts, none yet for the others).
struct ModeSettings {
    int modeCode;
    int phase;
    int argumentKind;
};

// clang-format off
inline constexpr ModeSettings kModeSettings[] = {
    {ModePs, SaturationLine, PressureOnly}, {ModeTs, SaturationLine, TemperatureArg},
    {ModePT, NoPhase, TemperatureArg},      {ModePH, NoPhase, EnthalpyArg},
    {ModePU, NoPhase, EnergyArg},           {ModePS, NoPhase, EntropyArg},
};
// clang-format on

// The settings of a mode code (those of p,s for a code that is none of the others).
inline constexpr ModeSettings SettingsOfMode(int modeCode)
{
    for (const ModeSettings& m : kModeSettings)
        if (m.modeCode == modeCode)
            return m;
    return kModeSettings[5];
}

// m_displayRegion: the Phase values 0..3, and 4 above the critical pressure
enum DisplayRegion : int {
    RegionTwoPhase = 0,
    RegionWater = 1,
    RegionSteam = 2,
    RegionSaturationLine = 3,
    Supercritical = 4,
};
