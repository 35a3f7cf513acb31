#include "tools/propcalc/OutputForms.h"

#include <algorithm>
#include <array>

#include "calculation/TableTexts.h"

namespace {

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

}  // namespace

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
    const LabelledTable table = BuildLabelledTable(calc, in, {calc.m_argumentUnits, calc.m_resultUnits});
    std::array<std::size_t, 5> widths{};
    for (const LabelledRow& r : table.rows)
        for (std::size_t c = 0; c < r.size(); ++c)
            widths[c] = std::max(widths[c], Letters(r[c]));

    std::string out;
    for (const std::string& line : table.header)
        out += line + "\n";
    out += "\n";
    for (const LabelledRow& r : table.rows) {
        std::string line;
        for (std::size_t c = 0; c < r.size(); ++c)
            line += c + 1 < r.size() ? Padded(r[c], widths[c] + 2) : r[c];
        line.erase(line.find_last_not_of(' ') + 1);
        out += line + "\n";
    }
    return out;
}
