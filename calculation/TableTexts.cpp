#include "calculation/TableTexts.h"

#include "units/NumberFormat.h"

int SummaryIndexOfRow(int row)
{
    switch (row) {
    case RowRelEnthalpy: return 0;
    case RowPressure: return 1;
    case RowTemperature: return 2;
    case RowLatentHeat: return 3;
    default: return -1;
    }
}

std::string SummaryText(const CPropertiesCalc& calc, int summaryIndex, bool exact)
{
    const std::string digits = calc.FormatSignificant(calc.m_summary[summaryIndex], exact);
    const bool word = summaryIndex == 0 &&
                      (calc.m_displayRegion == RegionSaturationLine || calc.m_displayRegion == Supercritical);
    if (word)
        return digits;
    return AppendExponent(calc.m_summaryZeros[summaryIndex], calc.m_digits + 1, digits, !exact);
}

std::string CellText(const CPropertiesCalc& calc, int column, int row, bool exact)
{
    const int region = calc.m_displayRegion;
    const bool drawn = column == 0 ? (region == RegionTwoPhase || region == RegionWater || region == RegionSaturationLine)
                                   : (region == RegionTwoPhase || region == RegionSteam ||
                                      region == RegionSaturationLine || region == Supercritical);
    if (!drawn)
        return {};
    const std::string digits = calc.FormatSignificant(calc.m_shown[column][row], exact);
    return AppendExponent(calc.m_leadingZeros[column][row], calc.m_digits + 1, digits, !exact);
}
