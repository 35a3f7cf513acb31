#pragma once
// The names of the shown properties and their units as plain text, in Russian
// and in English: for texts outside the result table (the command line), where
// a unit is written in one line ("kJ/(kg·°C)") with the degree sign.
#include <string>
#include <string_view>

#include "common/PropertyRows.h"
#include "units/UnitTables.h"

enum class NameLanguage { Russian, English };

// The symbol of a shown row as the table writes it: "X", "P", … "R".
std::string_view PropertySymbol(int row);
// The name of a shown row (0..17): "Энтальпия" or "enthalpy".
std::string_view PropertyName(int row, NameLanguage language);
// The unit of a shown row in a system, from the labels of the result unit
// table: "кДж/(кг·°C)" or "kJ/(kg·°C)"; "" for X and Pr.
std::string PropertyUnit(int row, UnitSystem system, NameLanguage language);
// The name of a unit system: "СИ", "SI"; "британская", "British"; …
std::string_view UnitSystemName(UnitSystem system, NameLanguage language);
