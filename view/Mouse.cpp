// The mouse: a left click leaves the title for the working view, a right
// click returns to the title; holding a symbol button shows the property's
// caption popup; a click on a value selects it, and the next paint frames it
// and copies its full-precision text. The handlers only change state and ask
// for repaints.
#include "app/PropertiesDlg.h"
#include "view/TableCells.h"

namespace {

// A value's area in client coordinates, from its origin in the table.
CRect ValueArea(const LayoutBox& table, POINT origin, CSize size)
{
    return CRect(CPoint(table.x + origin.x, table.y + origin.y), size);
}

}  // namespace

void CPropertiesDlg::OnLButtonDown(UINT flags, CPoint point)
{
    if (m_screen == ScreenOpening)
        return;
    if (m_screen == ScreenTitle) {
        m_pressState = TitlePressed;
        m_titleLoop = TitleStops;
    } else {
        for (int i = 0; i < kShownRows; ++i) {
            if (CRect(g_symbolButtons[i]).PtInRect(point)) {
                m_hotRow = i;
                break;
            }
        }
        if (m_hotRow != kNoRow) {
            CRect table = m_tableFrame.Rect();
            InvalidateRect(&table, FALSE);
        }
        if (m_calc.m_modeCode != NoMode) {
            CRect label = m_argLabelBox.Rect();
            InvalidateRect(&label, FALSE);
        }
    }
    CDialog::OnLButtonDown(flags, point);
}

void CPropertiesDlg::OnLButtonUp(UINT flags, CPoint point)
{
    if (m_screen == ScreenTitle) {
        // The table first, then the control band with the controls shown.
        m_screen = ScreenWork;
        m_pressState = TitlePressed;
        m_hotRow = kNoRow;
        m_titleLoop = TitleStops;
        CRect table = m_tableFrame.Rect();
        InvalidateRect(&table, FALSE);
        UpdateWindow();
        CRect band = m_lowerBand.Rect();
        InvalidateRect(&band, TRUE);
        ShowWorkControls(true);
        UpdateWindow();
    } else if (m_screen == ScreenWork) {
        if (m_hotRow != kNoRow) {
            CRect box = m_leftBox.Rect();
            InvalidateRect(&box, FALSE);
            m_hotRow = kNoRow;
        }
        if (m_resultState == ResultShown)
            SelectValueAt(point);
        CRect table(m_tableRect.x, m_tableRect.y, m_tableRect.x + m_tableFrame.w, m_tableRect.y + m_tableFrame.h);
        InvalidateRect(&table, FALSE);
    }
    CDialog::OnLButtonUp(flags, point);
}

// The release decides the selection: the first value area under the point,
// cell by cell (water, steam, summary); none clears it.
void CPropertiesDlg::SelectValueAt(CPoint point)
{
    for (int& r : m_selectedRow)
        r = kNoRow;
    for (int i = 0; i < kShownRows; ++i) {
        const POINT origins[3] = {m_waterOrigin[i], m_steamOrigin[i], m_summaryHitOrigin[i]};
        const CSize sizes[3] = {m_valueFrameSize, m_valueFrameSize, m_summaryHitSize};
        for (int column = 0; column < 3; ++column) {
            CRect area = ValueArea(m_tableRect, origins[column], sizes[column]);
            if (!area.PtInRect(point))
                continue;
            m_selectionPaint = CopyPending;
            m_selectedRow[column] = i;
            InvalidateRect(&area, FALSE);
            return;
        }
    }
}

// Back to the title from any screen; the working view stays as it was.
void CPropertiesDlg::OnRButtonDown(UINT flags, CPoint point)
{
    m_titleLoop = TitleRunsOn;
    m_screen = ScreenTitle;
    ShowWorkControls(false);
    Invalidate(FALSE);
    UpdateWindow();
    CDialog::OnRButtonDown(flags, point);
}

void CPropertiesDlg::OnMouseMove(UINT flags, CPoint point) { CDialog::OnMouseMove(flags, point); }
