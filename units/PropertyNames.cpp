#include "units/PropertyNames.h"

#include <array>

namespace {

constexpr std::array<std::string_view, kShownRows> kSymbols = {"X",  "P", "T", "H", "ρ",  "V", "U", "S", "Cv",
                                                               "Cp", "λ", "ν", "μ", "Pr", "W", "σ", "β", "R"};

constexpr std::array<std::string_view, kShownRows> kRussianNames = {
    "Относительная энтальпия",
    "Давление",
    "Температура",
    "Энтальпия",
    "Плотность",
    "Удельный объем",
    "Внутренняя энергия",
    "Энтропия",
    "Изохорная теплоемкость",
    "Изобарная теплоемкость",
    "Коэффициент теплопроводности",
    "Кинематическая вязкость",
    "Динамическая вязкость",
    "Критерий Прандтля",
    "Скорость звука",
    "Коэффициент поверхностного натяжения",
    "Температурный коэффициент объемного расширения",
    "Скрытая теплота парообразования",
};

constexpr std::array<std::string_view, kShownRows> kEnglishNames = {
    "relative enthalpy (dryness)",
    "pressure",
    "temperature",
    "enthalpy",
    "density",
    "specific volume",
    "internal energy",
    "entropy",
    "isochoric heat capacity",
    "isobaric heat capacity",
    "thermal conductivity",
    "kinematic viscosity",
    "dynamic viscosity",
    "Prandtl number",
    "speed of sound",
    "surface tension",
    "volume expansion coefficient",
    "latent heat of vaporisation",
};

// One word of a table label ("кг", "оС", "ft3") as written in one line.
struct UnitWord {
    std::string_view label;
    std::string_view russian;
    std::string_view english;
};

// clang-format off
constexpr UnitWord kUnitWords[] = {
    {"бар", "бар", "bar"},   {"оС", "°C", "°C"},     {"оF", "°F", "°F"},     {"кДж", "кДж", "kJ"},
    {"кг", "кг", "kg"},      {"м", "м", "m"},        {"м2", "м²", "m²"},     {"м3", "м³", "m³"},
    {"Вт", "Вт", "W"},       {"сек", "с", "s"},      {"с", "с", "s"},        {"ч", "ч", "h"},
    {"Па", "Па", "Pa"},      {"н", "Н", "N"},        {"кГс", "кгс", "kgf"},  {"см2", "см²", "cm²"},
    {"см3", "см³", "cm³"},   {"г", "г", "g"},        {"кКаЛ", "ккал", "kcal"}, {"in2", "in²", "in²"},
    {"ft2", "ft²", "ft²"},   {"ft3", "ft³", "ft³"},  {"sek", "s", "s"},      {"hr", "h", "h"},
};
// clang-format on

std::string_view Word(std::string_view label, NameLanguage language)
{
    for (const UnitWord& w : kUnitWords)
        if (w.label == label)
            return language == NameLanguage::Russian ? w.russian : w.english;
    return label;  // lbf, Btu, lb, ft, 1: the same in both languages
}

// "кг.оС" → "кг·°C"; the count of words goes to *words.
std::string Words(std::string_view label, NameLanguage language, int* words)
{
    std::string out;
    *words = 0;
    while (!label.empty()) {
        const std::size_t dot = label.find('.');
        if (*words > 0)
            out += "·";
        out += Word(label.substr(0, dot), language);
        ++*words;
        label = dot == std::string_view::npos ? std::string_view() : label.substr(dot + 1);
    }
    return out;
}

}  // namespace

std::string_view PropertySymbol(int row) { return kSymbols[static_cast<std::size_t>(row)]; }

std::string_view PropertyName(int row, NameLanguage language)
{
    const auto r = static_cast<std::size_t>(row);
    return language == NameLanguage::Russian ? kRussianNames[r] : kEnglishNames[r];
}

std::string PropertyUnit(int row, UnitSystem system, NameLanguage language)
{
    const auto s = static_cast<std::size_t>(system);
    const auto r = static_cast<std::size_t>(row);
    int numeratorWords = 0;
    int denominatorWords = 0;
    std::string unit = Words(kUnitNumerators[s][r], language, &numeratorWords);
    const std::string denominator = Words(kUnitDenominators[s][r], language, &denominatorWords);
    if (denominatorWords == 1)
        unit += "/" + denominator;
    else if (denominatorWords > 1)
        unit += "/(" + denominator + ")";
    return unit;
}

std::string_view UnitSystemName(UnitSystem system, NameLanguage language)
{
    constexpr std::string_view kRussian[kUnitSystemCount] = {"СИ", "британская", "техническая"};
    constexpr std::string_view kEnglish[kUnitSystemCount] = {"SI", "British", "technical"};
    const auto s = static_cast<std::size_t>(system);
    return language == NameLanguage::Russian ? kRussian[s] : kEnglish[s];
}
