#pragma once
// The row order shared by every per-row table (properties, unit factors, unit
// labels, zero counts, cell texts) and the sentinels that stand in a cell
// instead of a number. Below both the calculation and the units.

enum PropertyRow : int {
    RowRelEnthalpy = 0,  // X, dimensionless
    RowPressure,         // P, bar
    RowTemperature,      // T, °C
    RowEnthalpy,         // H, kJ/kg
    RowDensity,          // ρ, kg/m3
    RowSpecificVolume,   // V, m3/kg
    RowInternalEnergy,   // U, kJ/kg
    RowEntropy,          // S, kJ/(kg·K)
    RowCv,               // Cv, kJ/(kg·K)
    RowCp,               // Cp, kJ/(kg·K)
    RowConductivity,     // λ, W/(m·K)
    RowKinViscosity,     // ν, m2/s
    RowDynViscosity,     // μ, Pa·s
    RowPrandtl,          // Pr, dimensionless
    RowSoundSpeed,       // W, m/s
    RowSurfaceTension,   // σ, N/m
    RowExpansion,        // β, 1/K
    RowLatentHeat,       // R, kJ/kg
    RowReserved18,       // rows 18..20 exist in every table and are always 0
    RowReserved19,
    RowReserved20,
};

inline constexpr int kRowCount = 21;   // every per-row table
inline constexpr int kShownRows = 18;  // the table shows rows 0..17

// Stored in a shown cell or in the summary instead of a number.
inline constexpr double SentinelBlank = -1000.0;          // empty cell
inline constexpr double SentinelSaturation = -1003.0;     // "Линия насыщения"
inline constexpr double SentinelSupercritical = -1004.0;  // "Закритика"

inline constexpr int kNoExponent = -100;  // zero count: no exponent is written
