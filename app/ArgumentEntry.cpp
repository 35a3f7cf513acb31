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

// Reads an argument edit into the calculation's text and the bound member.
void CPropertiesDlg::ReadArgument(int which, int controlId)
{
    CString text;
    GetDlgItemText(controlId, text);
    (which == 1 ? m_calc.m_firstArg : m_calc.m_secondArg) = text.str();
    (which == 1 ? m_firstText : m_secondText) = text;
}

void CPropertiesDlg::FilterArgumentText(int which, int controlId)
{
    CString text;
    GetDlgItemText(controlId, text);
    int position = -1;
    const std::string& before = (which == 1 ? m_firstText : m_secondText).str();
    if (InsertedCharacters(before, text.str()) > 1) {
        // A paste is filtered whole: every offending character goes, with one beep.
        CString filtered(WithoutBadArgumentCharacters(text.str()));
        if (filtered.str() != text.str()) {
            MessageBeep(kFilterBeep);
            (which == 1 ? m_firstText : m_secondText) = filtered;
            UpdateData(FALSE);
            (which == 1 ? m_firstEdit : m_secondEdit).SetSel(kTextEnd, kTextEnd);
        }
    } else if (FindBadCharacter(text, &position)) {
        // The offending character goes, whole, and the caret to the end.
        const std::string& bytes = text.str();
        const std::size_t offset = ByteOffsetOfCharacter(bytes, position);
        CString shorter(bytes.substr(0, offset) + bytes.substr(offset + CharacterBytes(bytes, offset)));
        (which == 1 ? m_firstText : m_secondText) = shorter;
        UpdateData(FALSE);
        CEdit& edit = which == 1 ? m_firstEdit : m_secondEdit;
        const int at = static_cast<int>(offset);
        edit.SetSel(at, at);
        edit.SetSel(kTextEnd, kTextEnd);
    }
    UpdateData(TRUE);
    ReadArgument(which, controlId);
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
    if (PreTranslateWindowKey(msg, &eaten)) return eaten;
    if (msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_UP || msg->wParam == VK_DOWN)) {
        m_lastKey = static_cast<int>(msg->wParam);
        PostMessage(WM_KEYDOWN, 0, 0);
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

// Acts on the key stored last, whatever key-down arrives.
void CPropertiesDlg::OnKeyDown(UINT key, UINT repeat, UINT flags)
{
    m_calc.m_argumentsValid = m_calc.CheckAndCalculate(m_calc.m_firstArg, m_calc.m_secondArg, false);
    if (m_lastKey == VK_RETURN && m_calc.m_argumentsValid) OnCalculate();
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
