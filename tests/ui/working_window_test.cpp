// A user calculates a state in every input mode, as a user does it: a click on
// the title, a mode button, the arguments typed (Down to the second edit),
// Enter; then reads the table and clicks a value to copy it. The table must
// show exactly what the calculation alone gives, and the clipboard the value's
// full-precision text.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "calculation/TableTexts.h"
#include "tests/ui/dialog_driver.h"

namespace {

struct Case {
    const char* name;
    int mode;
    const char* first;
    const char* second;  // "" for ps and ts
    int argumentUnits;
    int resultUnits;
    int region;
    int copyColumn;  // 0 water, 1 steam, 2 summary
    int copyCell;
};

const Case kCases[] = {
    {"ps 10 bar", ModePs, "10", "", UnitSI, UnitSI, RegionSaturationLine, 2, RowTemperature},
    {"ts 100 °C", ModeTs, "100", "", UnitSI, UnitSI, RegionSaturationLine, 0, RowEnthalpy},
    {"p,t 10 bar 300 °C, steam: lower halves only", ModePT, "10", "300", UnitSI, UnitSI, RegionSteam, 1, RowEnthalpy},
    {"ps 221.15 bar, the end of the saturation line", ModePs, "221.15", "", UnitSI, UnitSI, RegionSaturationLine, 1,
     RowDensity},
    {"p,h 10 bar 2000 kJ/kg, two-phase: dryness and latent heat", ModePH, "10", "2000", UnitSI, UnitSI, RegionTwoPhase,
     2, RowLatentHeat},
    {"p,u 10 bar 2800 kJ/kg, steam", ModePU, "10", "2800", UnitSI, UnitSI, RegionSteam, 1, RowSpecificVolume},
    {"p,s 10 bar 1 kJ/(kg K), water", ModePS, "10", "1", UnitSI, UnitSI, RegionWater, 0, RowEnthalpy},
    {"p,t 300 bar 300 °C, above the critical pressure", ModePT, "300", "300", UnitSI, UnitSI, Supercritical, 2,
     RowRelEnthalpy},
    {"British arguments: 145.0377 lbf/in2 572 °F", ModePT, "145.0377", "572", UnitBritish, UnitSI, RegionSteam, 2,
     RowTemperature},
    {"technical results of p,t 10 bar 300 °C", ModePT, "10", "300", UnitSI, UnitTechnical, RegionSteam, 1, RowEntropy},
};

// What the table's painter cached for each cell must be the calculation's own
// digits, for the halves the region shows and for the summary cells.
void ExpectTableShows(const CPropertiesDlg& dlg, const CPropertiesCalc& calc)
{
    ASSERT_EQ(dlg.m_calc.m_displayRegion, calc.m_displayRegion);
    for (int cell = 0; cell < kShownRows; ++cell) {
        SCOPED_TRACE("cell " + std::to_string(cell));
        const int k = SummaryIndexOfRow(cell);
        if (k >= 0) {
            EXPECT_EQ(dlg.m_summaryText[k], calc.FormatSignificant(calc.m_summary[k], false));
            EXPECT_EQ(SummaryText(dlg.m_calc, k, false), SummaryText(calc, k, false));
            continue;
        }
        for (int column : {0, 1}) {
            const std::string digits = IsHalfDrawn(calc.m_displayRegion, column)
                                           ? calc.FormatSignificant(calc.m_shown[column][cell], false)
                                           : "";
            EXPECT_EQ(dlg.m_cellText[column][cell], digits) << "column " << column;
        }
    }
}

std::string ExactText(const CPropertiesCalc& calc, int column, int cell)
{
    return column == 2 ? SummaryText(calc, SummaryIndexOfRow(cell), true) : CellText(calc, column, cell, true);
}

TEST(WorkingWindow, UserCalculatesReadsAndCopiesInEveryMode)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        DialogDriver d;
        CPropertiesDlg& dlg = d.dlg;
        CPropertiesCalc alone;
        CalculateAlone(alone, c.mode, c.first, c.second, c.argumentUnits, c.resultUnits);
        std::string firstEdit, secondEdit;
        d.Run({[&] { ClickAt(d, Middle(dlg.m_titlePanel)); },
               [&] {
                   ASSERT_EQ(dlg.m_screen, ScreenWork);
                   if (c.argumentUnits != UnitSI)
                       SimulateListPick(&dlg.m_argumentUnitsCombo, c.argumentUnits);
               },
               [&] {
                   if (c.resultUnits != UnitSI)
                       SimulateListPick(&dlg.m_resultUnitsCombo, c.resultUnits);
               },
               [&] { SimulateClick(&dlg.m_modeButtons[ButtonOfMode(c.mode)]); },
               [&] {
                   // As fast as keys can come: the second argument must not
                   // reach the first edit.
                   SimulateTyping(c.first);
                   if (*c.second) {
                       SimulateKey(VK_DOWN);
                       SimulateTyping(c.second);
                   }
                   SimulateKey(VK_RETURN);
               },
               [&] {
                   CString text;
                   dlg.GetDlgItemText(1010, text);
                   firstEdit = text.str();
                   dlg.GetDlgItemText(1011, text);
                   secondEdit = text.str();
                   EXPECT_EQ(dlg.m_resultState, 0);
                   ExpectTableShows(dlg, alone);
                   ClickAt(d, ValuePoint(dlg, c.copyColumn, c.copyCell));
               },
               [&] {
                   EXPECT_EQ(ClipboardText(), CString(ExactText(alone, c.copyColumn, c.copyCell)));
                   EXPECT_EQ(dlg.m_selectedRow[c.copyColumn], c.copyCell);
               }},
              ScreenTitle);
        EXPECT_EQ(firstEdit, c.first);
        EXPECT_EQ(secondEdit, c.second);
        EXPECT_EQ(alone.m_displayRegion, c.region);
    }
}

TEST(WorkingWindow, FahrenheitArgumentReachesTheSameStateAsCelsius)
{
    // 145.0377 lbf/in2 and 572 °F are 10 bar and 300 °C.
    CPropertiesCalc british, si;
    CalculateAlone(british, ModePT, "145.0377", "572", UnitBritish, UnitSI);
    CalculateAlone(si, ModePT, "10", "300", UnitSI, UnitSI);
    EXPECT_NEAR(british.m_summary[2], 300.0, 1e-9);
    EXPECT_NEAR(british.m_summary[1], 10.0, 1e-5);
    EXPECT_NEAR(british.m_shown[1][RowEnthalpy], si.m_shown[1][RowEnthalpy], 1e-3);
}

}  // namespace
