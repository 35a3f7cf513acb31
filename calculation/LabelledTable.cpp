/*
 * Turns a computed state into rows of words and numbers, and that table into tab-separated text.
 * BuildLabelledTable joins the header lines, a row of column heads and one row per shown property,
 * reading the state from the calculation object without computing anything. Arguments and results
 * carry separate unit systems, so a pressure typed in one unit may be listed in another. The texts
 * are copied into strings, so a finished table depends on neither the calculation object nor the
 * input views.
 */
#include "calculation/LabelledTable.h"

#include "calculation/TableTexts.h"

namespace {

bool Russian(NameLanguage language) { return language == NameLanguage::Russian; }

// A table text without the blank the table puts in place of a plus sign.
std::string Unsigned(std::string text)
{
    // Only one leading blank goes, so " 12.5" becomes "12.5" while "-3" and an empty text stay as
    // they are.
    if (!text.empty() && text.front() == ' ')
        text.erase(0, 1);
    return text;
}

std::string_view ModeMeaning(const InputModeFacts& mode, NameLanguage language)
{
    return Russian(language) ? mode.meaningRu : mode.meaning;
}

// The mode pointer is dereferenced without a check, so in.mode must point to a mode.
std::vector<std::string> HeaderLines(const CPropertiesCalc& calc, const LabelledInput& in, LabelledUnits units)
{
    const bool ru = Russian(in.language);
    const auto argumentUnits = static_cast<UnitSystem>(units.arguments);
    const auto resultUnits = static_cast<UnitSystem>(units.results);
    auto argument = [&](int row, std::string_view text) {
        // The argument's text goes in as given, not reformatted; only its name and unit are looked
        // up, the unit in the arguments' system.
        return std::string(PropertyName(row, in.language)) + " = " + std::string(text) + " " +
               PropertyUnit(row, argumentUnits, in.language);
    };
    std::vector<std::string> lines;
    lines.push_back(std::string(ru ? "режим " : "mode ") + std::string(in.mode->label) + ": " +
                    std::string(ModeMeaning(*in.mode, in.language)));
    std::string arguments = std::string(ru ? "аргументы (" : "arguments (") +
                            std::string(UnitSystemName(argumentUnits, in.language)) +
                            "): " + argument(in.mode->firstRow, in.first);
    // Modes with one argument have -1 as their second row, which must not reach the name and unit
    // lookups.
    if (in.mode->argumentCount == 2)
        arguments += ", " + argument(in.mode->secondRow, in.second);
    lines.push_back(arguments);
    lines.push_back(std::string(ru ? "фаза: " : "phase: ") +
                    std::string(RegionWord(calc.m_displayRegion, in.language)));
    lines.push_back(std::string(ru ? "результаты (" : "results (") +
                    std::string(UnitSystemName(resultUnits, in.language)) +
                    (ru ? "); X, P, T и R относятся ко всему состоянию" : "); X, P, T and R hold for the whole state"));
    return lines;
}

LabelledRow RowOf(const CPropertiesCalc& calc, const LabelledInput& in, UnitSystem resultUnits, int row)
{
    LabelledRow out{std::string(PropertySymbol(row)),
                    std::string(PropertyName(row, in.language)),
                    PropertyUnit(row, resultUnits, in.language),
                    {},
                    {}};
    // A negative index marks a property with a value for each column. The others have one value
    // for the whole state, which goes into the water field and leaves the steam field empty.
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
    // The region is the array index, so the words must stay in the order of the region values; a
    // value outside them gives an empty text.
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

LabelledTable BuildLabelledTable(const CPropertiesCalc& calc, const LabelledInput& in, LabelledUnits units)
{
    LabelledTable table;
    table.header = HeaderLines(calc, in, units);
    table.rows.push_back(Russian(in.language) ? LabelledRow{"символ", "свойство", "единица", "вода", "пар"}
                                              : LabelledRow{"symbol", "property", "unit", "water", "steam"});
    // The heads are already in place, so property row n lands at index n + 1.
    for (int row = 0; row < kShownRows; ++row)
        table.rows.push_back(RowOf(calc, in, static_cast<UnitSystem>(units.results), row));
    return table;
}

std::string TabSeparated(const LabelledTable& table)
{
    std::string out;
    for (const std::string& line : table.header)
        out += line + "\n";
    out += "\n";
    for (const LabelledRow& row : table.rows) {
        // The tab goes before each field but the first. An empty steam text still gets its tab, so
        // each row keeps four tabs and the columns stay aligned.
        for (std::size_t c = 0; c < row.size(); ++c)
            out += (c ? "\t" : "") + row[c];
        out += "\n";
    }
    return out;
}
