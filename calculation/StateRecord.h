#pragma once
// The small integer states of a calculation and the record of one state's
// properties, in the row order of common/PropertyRows.h.
#include <array>

#include "common/PropertyRows.h"
#include "units/UnitTables.h"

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

// m_argumentKind: what the second argument is; the argument quantity of the
// unit tables (ArgumentEntry) counted from the pressure.
enum ArgumentKind : int {
    PressureOnly = ArgPressure - ArgPressure,       // ps
    TemperatureArg = ArgTemperature - ArgPressure,  // ts, p,t
    EnthalpyArg = ArgEnthalpy - ArgPressure,        // p,h
    EnergyArg = ArgInternalEnergy - ArgPressure,    // p,u
    EntropyArg = ArgEntropy - ArgPressure,          // p,s
};

inline constexpr int KindOfQuantity(ArgumentEntry quantity) { return quantity - ArgPressure; }
inline constexpr ArgumentEntry QuantityOfKind(int kind) { return static_cast<ArgumentEntry>(ArgPressure + kind); }

// m_modeCode; 2 is never used
enum InputMode : int {
    NoMode = -1,  // no mode button pressed yet, or "Очистить" since
    ModePs = 0,
    ModeTs = 1,
    ModePT = 3,
    ModePH = 4,
    ModePU = 5,
    ModePS = 6,
};

// m_displayRegion: the Phase values 0..3, and 4 above the critical pressure
enum DisplayRegion : int {
    NoRegion = -1,  // no state evaluated yet
    RegionTwoPhase = 0,
    RegionWater = 1,
    RegionSteam = 2,
    RegionSaturationLine = 3,
    Supercritical = 4,
};
