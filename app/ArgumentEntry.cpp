// The argument edits and the keyboard: every change of an argument text is
// filtered (a typed offending character removed, a paste cleared of every
// offending character, with one beep) and checked by the
// calculation, which enables "Рассчитать"; Enter calculates anywhere in the
// dialog and Up and Down move between the two argument edits.
#include "app/PropertiesDlg.h"
#include "units/ArgumentFilter.h"

namespace {

constexpr UINT kFilterBeep = 0xFFFF;
constexpr int kTextEnd = 65535;

}  // namespace

bool CPropertiesDlg::IsArgumentChar(char c) { return ::IsArgumentChar(c); }

bool CPropertiesDlg::FindBadCharacter(CString text, int* position)
{
    if (!FindBadArgumentCharacter(text.str(), position))
        return false;
    MessageBeep(kFilterBeep);
    return true;
}

void CPropertiesDlg::OnChangeFirstArg() { FilterArgumentText(1, IdFirstArg); }
void CPropertiesDlg::OnChangeSecondArg() { FilterArgumentText(2, IdSecondArg); }

// Reads the edit once; its text, filtered, is kept as the calculation's
// argument text, which the check then reads.
void CPropertiesDlg::FilterArgumentText(int which, int controlId)
{
    CString typed;
    GetDlgItemText(controlId, typed);
    std::string& text = which == 1 ? m_calc.m_firstArg : m_calc.m_secondArg;
    int position = -1;
    if (InsertedCharacters(text, typed.str()) > 1) {
        // A paste is filtered whole: every offending character goes, with one beep.
        text = WithoutBadArgumentCharacters(typed.str());
        if (text != typed.str()) {
            MessageBeep(kFilterBeep);
            UpdateData(FALSE);
            (which == 1 ? m_firstEdit : m_secondEdit).SetSel(kTextEnd, kTextEnd);
        }
    } else if (FindBadCharacter(typed, &position)) {
        // The offending character goes, whole, and the caret to the end.
        text = typed.str();
        const std::size_t offset = RemoveCharacter(text, position);
        UpdateData(FALSE);
        CEdit& edit = which == 1 ? m_firstEdit : m_secondEdit;
        const int at = static_cast<int>(offset);
        edit.SetSel(at, at);
        edit.SetSel(kTextEnd, kTextEnd);
    } else {
        text = typed.str();
    }
    m_calc.m_argumentsValid = m_calc.CheckAndCalculate(m_calc.m_firstArg, m_calc.m_secondArg, false);
    GetDlgItem(IdCalculate)->EnableWindow(m_calc.m_argumentsValid ? TRUE : FALSE);
}

void CPropertiesDlg::OnSetFocusFirstArg()
{
    m_firstEditFocus = 0;
    m_secondEditFocus = -1;
}

void CPropertiesDlg::OnSetFocusSecondArg()
{
    m_secondEditFocus = 0;
    m_firstEditFocus = -1;
}

// Enter, Up and Down reach neither the focused control nor the dialog's
// keyboard navigation: the dialog acts on them when its posted key arrives.
BOOL CPropertiesDlg::PreTranslateMessage(MSG* msg)
{
    BOOL eaten = FALSE;
    if (PreTranslateWindowKey(msg, &eaten))
        return eaten;
    if (msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_UP || msg->wParam == VK_DOWN)) {
        m_lastKey = static_cast<int>(msg->wParam);
        PostMessage(WM_KEYDOWN, 0, 0);
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

// Acts on the key stored last, whatever key-down arrives. Whether the
// arguments are acceptable is known from the check of their last change, so
// Enter checks them only in the calculation itself.
void CPropertiesDlg::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    if (m_lastKey == VK_RETURN && m_calc.m_argumentsValid)
        OnCalculate();
    if (m_lastKey == VK_UP || m_lastKey == VK_DOWN) {
        if (m_firstEditFocus == 0) {
            GotoDlgCtrl(&m_secondEdit);
            m_firstEditFocus = -1;
            m_secondEditFocus = 0;
        } else if (m_secondEditFocus == 0) {
            GotoDlgCtrl(&m_firstEdit);
            m_secondEditFocus = -1;
            m_firstEditFocus = 0;
        }
    }
    CDialog::OnKeyDown(key, repeat, flags);
}
