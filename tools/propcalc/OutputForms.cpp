#include "tools/propcalc/OutputForms.h"

#include <algorithm>
#include <array>
#include <vector>

#include "calculation/TableTexts.h"

namespace {

bool Russian(NameLanguage language) { return language == NameLanguage::Russian; }

// The count of letters (not bytes) of a UTF-8 text.
std::size_t Letters(std::string_view text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string Padded(std::string_view text, std::size_t width)
{
    std::string out(text);
    out.append(width > Letters(text) ? width - Letters(text) : 0, ' ');
    return out;
}

// A table text without the blank the table puts in place of a plus sign.
std::string Unsigned(std::string text)
{
    if (!text.empty() && text.front() == ' ')
        text.erase(0, 1);
    return text;
}

std::string_view ModeMeaning(const ModeInfo& mode, NameLanguage language)
{
    // clang-format off
    constexpr std::array<std::string_view, 6> kRussian = {
        "насыщение при заданном давлении", "насыщение при заданной температуре", "давление и температура",
        "давление и энтальпия",            "давление и внутренняя энергия",      "давление и энтропия"};
    if (!Russian(language))
        return mode.meaning;
    return kRussian[static_cast<std::size_t>(&mode - kModes)];
}

std::string HeaderLines(const CPropertiesCalc& calc, const LabelledInput& in)
{
    const bool ru = Russian(in.language);
    const auto argumentUnits = static_cast<UnitSystem>(calc.m_argumentUnits);
    const auto resultUnits = static_cast<UnitSystem>(calc.m_resultUnits);
    auto argument = [&](int row, std::string_view text) {
        return std::string(PropertyName(row, in.language)) + " = " + std::string(text) + " " +
               PropertyUnit(row, argumentUnits, in.language);
    };
    // clang-format on
    std::string out = std::string(ru ? "режим " : "mode ") + std::string(in.mode->label) + ": " +
                      std::string(ModeMeaning(*in.mode, in.language)) + "\n";
    out += std::string(ru ? "аргументы (" : "arguments (") + std::string(UnitSystemName(argumentUnits, in.language)) +
           "): " + argument(in.mode->firstRow, in.first);
    if (in.mode->argumentCount == 2)
        out += ", " + argument(in.mode->secondRow, in.second);
    out += std::string(ru ? "\nфаза: " : "\nphase: ") + std::string(RegionWord(calc.m_displayRegion, in.language));
    out += std::string(ru ? "\nрезультаты (" : "\nresults (") + std::string(UnitSystemName(resultUnits, in.language)) +
           (ru ? "); X, P, T и R относятся ко всему состоянию\n\n" : "); X, P, T and R hold for the whole state\n\n");
    return out;
}

using TableRow = std::array<std::string, 5>;  // symbol, name, unit, water, steam

TableRow TableRowOf(const CPropertiesCalc& calc, const LabelledInput& in, int row)
{
    const auto resultUnits = static_cast<UnitSystem>(calc.m_resultUnits);
    TableRow out{std::string(PropertySymbol(row)),
                 std::string(PropertyName(row, in.language)),
                 PropertyUnit(row, resultUnits, in.language),
                 {},
                 {}};
    const int k = SummaryIndexOfRow(row);
    if (k < 0) {
        out[3] = Unsigned(CellText(calc, 0, row, in.exact));
        out[4] = Unsigned(CellText(calc, 1, row, in.exact));
    } else if (IsSummaryWord(calc.m_displayRegion, k)) {
        out[3] = RegionWord(calc.m_displayRegion, in.language);
    } else {
        out[3] = Unsigned(SummaryText(calc, k, in.exact));
    }
    return out;
}

}  // namespace

std::string_view RegionWord(int displayRegion, NameLanguage language)
{
    constexpr std::array<std::string_view, 5> kRussian = {"влажный пар", "вода", "пар", "линия насыщения",
                                                          "закритическая область"};
    constexpr std::array<std::string_view, 5> kEnglish = {"wet steam", "water", "steam", "saturation line",
                                                          "supercritical fluid"};
    if (displayRegion < 0 || displayRegion > Supercritical)
        return {};
    return (Russian(language) ? kRussian : kEnglish)[static_cast<std::size_t>(displayRegion)];
}

std::string_view PhaseWord(int phase, NameLanguage language)
{
    constexpr std::array<std::string_view, 4> kRussian = {"двухфазная область", "вода", "пар", "линия насыщения"};
    constexpr std::array<std::string_view, 4> kEnglish = {"two-phase", "water", "steam", "saturation line"};
    if (phase < TwoPhase || phase > SaturationLine)
        return {};
    return (Russian(language) ? kRussian : kEnglish)[static_cast<std::size_t>(phase)];
}

std::string PlainOutput(const CPropertiesCalc& calc, bool exact)
{
    std::string out;
    for (int row = 0; row < kShownRows; ++row) {
        out += PropertySymbol(row);
        const int k = SummaryIndexOfRow(row);
        out += '\t';
        if (k >= 0) {
            out += SummaryText(calc, k, exact);
        } else {
            out += CellText(calc, 0, row, exact);
            out += '\t';
            out += CellText(calc, 1, row, exact);
        }
        out += '\n';
    }
    return out;
}

std::string LabelledOutput(const CPropertiesCalc& calc, const LabelledInput& in)
{
    const bool ru = Russian(in.language);
    std::vector<TableRow> rows;
    rows.push_back(ru ? TableRow{"символ", "свойство", "единица", "вода", "пар"}
                      : TableRow{"symbol", "property", "unit", "water", "steam"});
    for (int row = 0; row < kShownRows; ++row)
        rows.push_back(TableRowOf(calc, in, row));
    std::array<std::size_t, 5> widths{};
    for (const TableRow& r : rows)
        for (std::size_t c = 0; c < r.size(); ++c)
            widths[c] = std::max(widths[c], Letters(r[c]));

    std::string out = HeaderLines(calc, in);
    for (const TableRow& r : rows) {
        std::string line;
        for (std::size_t c = 0; c < r.size(); ++c)
            line += c + 1 < r.size() ? Padded(r[c], widths[c] + 2) : r[c];
        line.erase(line.find_last_not_of(' ') + 1);
        out += line + "\n";
    }
    return out;
}
