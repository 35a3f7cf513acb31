// Where everything of the result table stands for the current cell size: the
// symbol buttons, the value origins of each cell and the sizes of the value
// frame and of a summary value's hit area. Computed with every layout; the
// painters and the mouse only read it.
#include "app/PropertiesDlg.h"
#include "view/TableCells.h"

RECT g_symbolButtons[kRowCount];

void CPropertiesDlg::LayOutTableCells()
{
    const int hm = m_rowHeight / 2 - 1;
    const POINT absent = {kAbsentOrigin, kAbsentOrigin};
    for (int i = 0; i < kTableCells; ++i) {
        const int x0 = CellColumn(i) * m_cellWidth;
        const int y0 = CellRow(i) * m_rowHeight;
        RECT& button = g_symbolButtons[i];
        button.left = m_tableRect.x + x0 + 2;
        button.top = m_tableRect.y + y0 + 3;
        button.right = button.left + m_cellIndent;
        button.bottom = button.top + m_cellIndent;
        const int valueX = x0 + m_cellIndent + 4;
        if (IsSplitCell(i)) {
            m_waterOrigin[i] = POINT{valueX, y0 + 1};
            m_steamOrigin[i] = POINT{valueX, y0 + hm + 2};
            m_summaryOrigin[i] = absent;
            m_summaryHitOrigin[i] = absent;
        } else {
            m_waterOrigin[i] = absent;
            m_steamOrigin[i] = absent;
            m_summaryOrigin[i] = POINT{valueX, y0 + m_rowHeight / 2 - (hm - 3) / 2 - 1};
            m_summaryHitOrigin[i] = POINT{valueX, y0};
        }
    }
    m_valueFrameSize = CSize(m_cellWidth - m_cellIndent - 11, hm - 3);
    m_summaryHitSize = CSize(m_cellWidth - m_cellIndent - 4, m_rowHeight);
}
