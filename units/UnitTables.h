#pragma once
// The three unit systems of the calculator: the items of the unit combo boxes,
// the factor tables of the arguments and of the results, the unit labels of the
// caption popup and the conversions between typed or shown values and the
// internal units.
//
// A factor is the number of units of a system per internal unit. Internal units
// of the arguments: bar, °C, kJ/kg, kJ/kg, kJ/(kg·K); of the results: those of
// the result rows (common/PropertyRows.h).
#include <array>
#include <string_view>

#include "common/PropertyRows.h"

// Index of either unit combo box.
enum UnitSystem : int {
    UnitSI = 0,
    UnitBritish = 1,
    UnitTechnical = 2,
};

inline constexpr int kUnitSystemCount = 3;
inline constexpr int kArgumentEntryCount = 10;  // entries 0..5 are used

// Items of both unit combo boxes, in UnitSystem order.
inline constexpr std::array<std::string_view, kUnitSystemCount> kUnitSystemNames = {" С", "Брит.", "мКгСc"};

// Entries of an argument factor row.
enum ArgumentEntry : int {
    ArgUnused = 0,
    ArgPressure = 1,
    ArgTemperature = 2,
    ArgEnthalpy = 3,
    ArgInternalEnergy = 4,
    ArgEntropy = 5,
};

// Argument factors, one line per entry. Entries that carry no factor (0 and
// 6..9) hold the neutral factor 1.0, so a division by them changes nothing.
// clang-format off
inline constexpr double kArgumentFactorTable[kArgumentEntryCount][kUnitSystemCount] = {
    //  SI    British          technical
    {1.0,  1.0,             1.0},       // 0 not used
    {1.0,  1 / 0.0689476,   1.01972},   // 1 pressure
    {1.0,  1.8,             1.0},       // 2 temperature
    {1.0,  0.429923,        0.238846},  // 3 enthalpy
    {1.0,  0.429923,        0.238846},  // 4 internal energy
    {1.0,  0.238846,        0.238846},  // 5 entropy
    {1.0,  1.0,             1.0},       // 6..9 not used
    {1.0,  1.0,             1.0},
    {1.0,  1.0,             1.0},
    {1.0,  1.0,             1.0},
};
// clang-format on

// One cell of the result unit table: factor, label numerator, label denominator.
struct ResultUnit {
    double factor;
    std::string_view numerator;
    std::string_view denominator;
};

// Result factors and labels, one line per PropertyRow. Rows 0 and 13 are
// dimensionless. Rows 18..20 are always 0 and never shown: they hold the
// neutral factor 1.0 (not 0.0), so a conversion that runs over all 21 rows
// leaves whatever stands there unchanged, and no label.
// clang-format off
inline constexpr ResultUnit kResultUnitTable[kRowCount][kUnitSystemCount] = {
    // SI                            British                                technical
    {{1.0, "", ""},                 {1.0, "", ""},                         {1.0, "", ""}},                        // 0 X
    {{1.0, "бар", ""},              {1 / 0.0689476, "lbf", "in2"},         {1.01972, "кГс", "см2"}},              // 1 P
    {{1.0, "оС", ""},               {1.8, "оF", ""},                       {1.0, "оС", ""}},                      // 2 T
    {{1.0, "кДж", "кг"},            {0.429923, "Btu", "lb"},               {0.238846, "кКаЛ", "кг"}},             // 3 H
    {{1.0, "кг", "м3"},             {0.0624278, "lb", "ft3"},              {0.001, "г", "см3"}},                  // 4 ρ
    {{1.0, "м3", "кг"},             {16.0185, "ft3", "lb"},                {1000.0, "см3", "г"}},                 // 5 V
    {{1.0, "кДж", "кг"},            {0.429923, "Btu", "lb"},               {0.238846, "кКаЛ", "кг"}},             // 6 U
    {{1.0, "кДж", "кг.оС"},         {0.238846, "Btu", "lb.оF"},            {0.238846, "кКаЛ", "кг.оС"}},          // 7 S
    {{1.0, "кДж", "кг.оС"},         {0.238846, "Btu", "lb.оF"},            {0.238846, "кКаЛ", "кг.оС"}},          // 8 Cv
    {{1.0, "кДж", "кг.оС"},         {0.238846, "Btu", "lb.оF"},            {0.238846, "кКаЛ", "кг.оС"}},          // 9 Cp
    {{1.0, "Вт", "м.оС"},           {0.577789, "Btu", "ft.hr.оF"},         {0.859845, "кКаЛ", "м.ч.оС"}},         // 10 λ
    {{1.0, "м2", "сек"},            {38750.0, "ft2", "hr"},                {3600.0, "м2", "ч"}},                  // 11 ν
    {{1.0, "Па.сек", ""},           {0.671969, "lb", "ft.sek"},            {0.101972, "кГс.сек", "м2"}},          // 12 μ
    {{1.0, "", ""},                 {1.0, "", ""},                         {1.0, "", ""}},                        // 13 Pr
    {{1.0, "м", "сек"},             {3.2804, "ft", "sek"},                 {1.0, "м", "с"}},                      // 14 W
    {{1.0, "н", "м"},               {0.000475837, "lbf.ft", "in2"},        {0.101972, "кГс", "м"}},               // 15 σ
    {{1.0, "1", "оС"},              {0.5555556, "1", "оF"},                {1.0, "1", "оС"}},                     // 16 β
    {{1.0, "кДж", "кг"},            {0.429923, "Btu", "lb"},               {0.238846, "кКаЛ", "кг"}},             // 17 R
    {{1.0, "", ""},                 {1.0, "", ""},                         {1.0, "", ""}},                        // 18 reserved
    {{1.0, "", ""},                 {1.0, "", ""},                         {1.0, "", ""}},                        // 19 reserved
    {{1.0, "", ""},                 {1.0, "", ""},                         {1.0, "", ""}},                        // 20 reserved
};
// clang-format on

namespace unit_tables_detail {
template <typename T, int Rows, typename Cell, typename Pick>
constexpr std::array<std::array<T, Rows>, kUnitSystemCount> BySystem(const Cell (&table)[Rows][kUnitSystemCount],
                                                                     Pick pick)
{
    std::array<std::array<T, Rows>, kUnitSystemCount> out{};
    for (int s = 0; s < kUnitSystemCount; ++s)
        for (int r = 0; r < Rows; ++r)
            out[s][r] = pick(table[r][s]);
    return out;
}
}  // namespace unit_tables_detail

// The same tables indexed [system][entry or row], the layout of the dialog's
// members m_argumentFactors[3][10] and m_resultFactors[3][21].
inline constexpr auto kArgumentFactors =
    unit_tables_detail::BySystem<double>(kArgumentFactorTable, [](double f) { return f; });
inline constexpr auto kResultFactors =
    unit_tables_detail::BySystem<double>(kResultUnitTable, [](const ResultUnit& u) { return u.factor; });
inline constexpr auto kUnitNumerators =
    unit_tables_detail::BySystem<std::string_view>(kResultUnitTable, [](const ResultUnit& u) { return u.numerator; });
inline constexpr auto kUnitDenominators =
    unit_tables_detail::BySystem<std::string_view>(kResultUnitTable, [](const ResultUnit& u) { return u.denominator; });

// Fill the dialog's factor members from the tables above.
void CopyArgumentFactors(double (&to)[kUnitSystemCount][kArgumentEntryCount]);
void CopyResultFactors(double (&to)[kUnitSystemCount][kRowCount]);

// True when x lies within 1e-5 of one of the three sentinels; such a value is
// never converted.
bool IsSentinel(double x);

// Temperatures convert with the offset of the Fahrenheit scale:
// t in "оF" = 1.8 · t in °C + 32, in both directions. Quantities per degree
// (entropy, heat capacities, conductivity, expansion) and every other quantity
// use their factor alone.
inline constexpr double kFahrenheitOffset = 32.0;

// A typed argument in the given system to internal units: typed / factor of
// the entry; a British temperature (entry 2) is (typed − 32) / 1.8.
// entry is 0..9; system is a UnitSystem value.
double ArgumentToInternal(UnitSystem system, int entry, double typed);

// A result in internal units to the value shown in the given system:
// internal · factor of the row; a British temperature (row 2) is
// internal · 1.8 + 32. A sentinel is returned unchanged. row is 0..20.
double ResultFromInternal(UnitSystem system, int row, double internal);
