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

bool IsHalfDrawn(int displayRegion, int column)
{
    if (column == 0)
        return displayRegion == RegionTwoPhase || displayRegion == RegionWater || displayRegion == RegionSaturationLine;
    return displayRegion == RegionTwoPhase || displayRegion == RegionSteam || displayRegion == RegionSaturationLine ||
           displayRegion == Supercritical;
}

bool IsSummaryWord(int displayRegion, int summaryIndex)
{
    return summaryIndex == 0 && (displayRegion == RegionSaturationLine || displayRegion == Supercritical);
}

std::string WithExponent(const CPropertiesCalc& calc, int zeros, const std::string& digits, bool exact)
{
    return AppendExponent(zeros, calc.m_digits + 1, digits, !exact);
}

std::string SummaryText(const CPropertiesCalc& calc, int summaryIndex, bool exact)
{
    const std::string digits = calc.FormatSignificant(calc.m_summary[summaryIndex], exact);
    if (IsSummaryWord(calc.m_displayRegion, summaryIndex))
        return digits;
    return WithExponent(calc, calc.m_summaryZeros[summaryIndex], digits, exact);
}

std::string CellText(const CPropertiesCalc& calc, int column, int row, bool exact)
{
    if (!IsHalfDrawn(calc.m_displayRegion, column))
        return {};
    const std::string digits = calc.FormatSignificant(calc.m_shown[column][row], exact);
    return WithExponent(calc, calc.m_leadingZeros[column][row], digits, exact);
}
