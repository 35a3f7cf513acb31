// The copy of the whole result table: a header naming the mode, the arguments
// with their units and the phase, then one line per property with its symbol,
// name, unit and the water and steam values at full precision, the fields
// separated by tabs, so that it pastes into a spreadsheet as columns. The rows
// and words are those of propcalc's labelled table.
#include "app/PropertiesDlg.h"
#include "calculation/LabelledTable.h"

void CPropertiesDlg::CopyTable()
{
    const InputModeFacts* mode = FindInputMode(m_calculatedFrom.modeCode);
    if (m_resultState < 0 || !m_haveResult || !mode)
        return;
    const LabelledInput input{mode, m_calculatedFrom.first, m_calculatedFrom.second, true, NameLanguage::Russian};
    const LabelledTable table =
        BuildLabelledTable(m_calc, input, {m_calculatedFrom.argumentUnits, m_calculatedFrom.resultUnits});
    CopyToClipboard(CString(TabSeparated(table)));
}
