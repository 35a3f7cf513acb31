#pragma once
// The row order shared by every per-row table (properties, unit factors, unit
// labels, zero counts, cell texts), the small integer states of a calculation
// and the sentinels that stand in a cell instead of a number.
#include <array>

enum PropertyRow : int {
    RowRelEnthalpy = 0,   // X, dimensionless
    RowPressure,          // P, bar
    RowTemperature,       // T, °C
    RowEnthalpy,          // H, kJ/kg
    RowDensity,           // ρ, kg/m3
    RowSpecificVolume,    // V, m3/kg
    RowInternalEnergy,    // U, kJ/kg
    RowEntropy,           // S, kJ/(kg·K)
    RowCv,                // Cv, kJ/(kg·K)
    RowCp,                // Cp, kJ/(kg·K)
    RowConductivity,      // λ, W/(m·K)
    RowKinViscosity,      // ν, m2/s
    RowDynViscosity,      // μ, Pa·s
    RowPrandtl,           // Pr, dimensionless
    RowSoundSpeed,        // W, m/s
    RowSurfaceTension,    // σ, N/m
    RowExpansion,         // β, 1/K
    RowLatentHeat,        // R, kJ/kg
    RowReserved18,        // rows 18..20 exist in every table and are always 0
    RowReserved19,
    RowReserved20,
};

inline constexpr int kRowCount = 21;    // every per-row table
inline constexpr int kShownRows = 18;   // the table shows rows 0..17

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

inline constexpr ModeSettings kModeSettings[] = {
    {ModePs, SaturationLine, PressureOnly}, {ModeTs, SaturationLine, TemperatureArg},
    {ModePT, NoPhase, TemperatureArg},      {ModePH, NoPhase, EnthalpyArg},
    {ModePU, NoPhase, EnergyArg},           {ModePS, NoPhase, EntropyArg},
};

// The settings of a mode code (those of p,s for a code that is none of the others).
inline constexpr ModeSettings SettingsOfMode(int modeCode)
{
    for (const ModeSettings& m : kModeSettings)
        if (m.modeCode == modeCode) return m;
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

// Stored in m_shown and m_summary instead of a number.
inline constexpr double SentinelBlank = -1000.0;          // empty cell
inline constexpr double SentinelSaturation = -1003.0;     // "Линия насыщения"
inline constexpr double SentinelSupercritical = -1004.0;  // "Закритика"

inline constexpr int kNoExponent = -100;  // zero count: no exponent is written
