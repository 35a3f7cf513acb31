// The mouse on the title screen: a press stops the title scroll, the release
// switches to the working view and shows the controls.
#include "app/PropertiesDlg.h"

void CPropertiesDlg::OnLButtonDown(UINT flags, CPoint point)
{
    if (m_screen == ScreenOpening) return;
    if (m_screen == ScreenTitle) {
        m_pressState = 0;
        m_titleLoop = 0;
    }
    CDialog::OnLButtonDown(flags, point);
}

void CPropertiesDlg::OnLButtonUp(UINT flags, CPoint point)
{
    if (m_screen == ScreenTitle) {
        m_screen = ScreenWork;
        m_pressState = 0;
        m_hotRow = -1;
        m_titleLoop = 0;
        CRect table(m_tableFrame.x, m_tableFrame.y, m_tableFrame.x + m_tableFrame.w, m_tableFrame.y + m_tableFrame.h);
        InvalidateRect(&table, FALSE);
        UpdateWindow();
        CRect band(m_lowerBand.x, m_lowerBand.y, m_lowerBand.x + m_lowerBand.w, m_lowerBand.y + m_lowerBand.h);
        InvalidateRect(&band, TRUE);
        ShowWorkControls(true);
        UpdateWindow();
    }
    CDialog::OnLButtonUp(flags, point);
}
