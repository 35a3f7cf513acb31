// The window's keys beyond the argument entry: on the title Enter and Space
// do what a left click does; in the working view Ctrl+C copies the whole
// table and Up and Down step the digit count while it has the focus. An open
// drop-down list keeps its keys (Up, Down and Enter pick a unit system). Tab
// and Shift+Tab are the dialog's own.
#include <algorithm>

#include "app/PropertiesDlg.h"

bool CPropertiesDlg::PreTranslateWindowKey(MSG* msg, BOOL* eaten)
{
    if (msg->message != WM_KEYDOWN)
        return false;
    const UINT key = static_cast<UINT>(msg->wParam);
    if (m_resultUnitsCombo.GetDroppedState() || m_argumentUnitsCombo.GetDroppedState()) {
        *eaten = CDialog::PreTranslateMessage(msg);
        return true;
    }
    if (m_screen < 0) {
        if (key != VK_RETURN && key != VK_SPACE)
            return false;
        const CPoint middle(m_titlePanel.x + m_titlePanel.w / 2, m_titlePanel.y + m_titlePanel.h / 2);
        OnLButtonDown(0, middle);
        OnLButtonUp(0, middle);
        *eaten = TRUE;
        return true;
    }
    if (key == 'C' && GetKeyState(VK_CONTROL) < 0) {
        CopyTable();
        *eaten = TRUE;
        return true;
    }
    if ((key == VK_UP || key == VK_DOWN) && GetFocus() == GetDlgItem(1026)) {
        StepDigits(key == VK_UP ? 1 : -1);
        *eaten = TRUE;
        return true;
    }
    return false;
}

// One step of the up-down control, reported as its click reports it.
void CPropertiesDlg::StepDigits(int step)
{
    auto* digits = static_cast<CSpinButtonCtrl*>(GetDlgItem(1025));
    int lower = 0, upper = 0;
    digits->GetRange(lower, upper);
    const int position = std::clamp(digits->GetPos() + step, lower, upper);
    if (position == digits->GetPos())
        return;
    digits->SetPos(position);
    OnVScroll(SB_THUMBPOSITION, static_cast<UINT>(position), nullptr);
}
