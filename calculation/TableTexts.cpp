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

ValueText SummaryValue(const CPropertiesCalc& calc, int summaryIndex, bool exact)
{
    ValueText v{FormatSignificant(calc.m_summary[summaryIndex], exact, calc.m_digits), {}};
    v.text = IsSummaryWord(calc.m_displayRegion, summaryIndex)
                 ? v.digits
                 : WithExponent(calc, calc.m_summaryZeros[summaryIndex], v.digits, exact);
    return v;
}

ValueText HalfValue(const CPropertiesCalc& calc, int column, int row, bool exact)
{
    ValueText v{FormatSignificant(calc.m_shown[column][row], exact, calc.m_digits), {}};
    v.text = WithExponent(calc, calc.m_leadingZeros[column][row], v.digits, exact);
    return v;
}

std::string SummaryText(const CPropertiesCalc& calc, int summaryIndex, bool exact)
{
    return SummaryValue(calc, summaryIndex, exact).text;
}

std::string CellText(const CPropertiesCalc& calc, int column, int row, bool exact)
{
    if (!IsHalfDrawn(calc.m_displayRegion, column))
        return {};
    return HalfValue(calc, column, row, exact).text;
}
