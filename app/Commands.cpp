// Commands of the controls and the window messages the dialog handles itself:
// the six input modes, "Рассчитать", "Очистить", "Окно", "Цвет", the digit
// count, both unit combo boxes, moving and closing.
#include "app/PropertiesDlg.h"

BEGIN_MESSAGE_MAP(CPropertiesDlg, CDialog)
    ON_BN_CLICKED(1000, OnModeSatPressure)
    ON_BN_CLICKED(1001, OnModeSatTemperature)
    ON_BN_CLICKED(1002, OnModePT)
    ON_BN_CLICKED(1003, OnModePH)
    ON_BN_CLICKED(1004, OnModePU)
    ON_BN_CLICKED(1005, OnModePS)
    ON_BN_CLICKED(1006, OnCalculate)
    ON_BN_CLICKED(1007, OnClear)
    ON_BN_CLICKED(1022, OnWindowSize)
    ON_BN_CLICKED(1027, OnColor)
    ON_EN_CHANGE(1010, OnChangeFirstArg)
    ON_EN_CHANGE(1011, OnChangeSecondArg)
    ON_EN_SETFOCUS(1010, OnSetFocusFirstArg)
    ON_EN_SETFOCUS(1011, OnSetFocusSecondArg)
    ON_CBN_CLOSEUP(1033, OnCloseupResultUnits)
    ON_CBN_CLOSEUP(1034, OnCloseupArgumentUnits)
END_MESSAGE_MAP()

void CPropertiesDlg::OnModeSatPressure() { OnModeButton(ModePs); }
void CPropertiesDlg::OnModeSatTemperature() { OnModeButton(ModeTs); }
void CPropertiesDlg::OnModePT() { OnModeButton(ModePT); }
void CPropertiesDlg::OnModePH() { OnModeButton(ModePH); }
void CPropertiesDlg::OnModePU() { OnModeButton(ModePU); }
void CPropertiesDlg::OnModePS() { OnModeButton(ModePS); }

// A mode button: the mode's code, phase and argument kind, empty arguments,
// and the argument-label box repainted with the mode's letters.
void CPropertiesDlg::OnModeButton(int modeCode)
{
    CRect table = m_tableRect.Rect();
    InvalidateRect(&table, FALSE);
    for (int& r : m_selectedRow) r = -1;
    GetDlgItem(1006)->EnableWindow(FALSE);
    SelectInputMode(modeCode);
    CRect label = m_argLabelClient.Rect();
    if (modeCode != ModePs) {
        label.right = label.left + m_argLabelBox.w;
        label.bottom = label.top + m_argLabelBox.h;
    }
    InvalidateRect(&label, FALSE);
}

void CPropertiesDlg::SelectInputMode(int modeCode)
{
    if (m_screen < 0) return;
    SelectMode(modeCode);
    m_argumentsValid = 0;
    m_firstArg.clear();
    m_secondArg.clear();
    m_firstText.Empty();
    m_secondText.Empty();
    UpdateData(FALSE);
    GetDlgItem(1010)->EnableWindow(TRUE);
    GetDlgItem(1011)->EnableWindow(m_phase != SaturationLine);
    GotoDlgCtrl(&m_firstEdit);
}

// "Рассчитать", and Enter with acceptable arguments.
void CPropertiesDlg::OnCalculate()
{
    if (m_phase != SaturationLine) m_phase = Pending;
    if (CheckAndCalculate(m_firstArg, m_secondArg, true)) {
        m_haveResult = true;
        m_calculatedFrom = {m_modeCode, m_firstArg, m_secondArg, m_argumentUnits, m_resultUnits};
    }
    CRect table = m_tableRect.Rect();
    InvalidateRect(&table, FALSE);
    m_resultState = 0;
}

void CPropertiesDlg::OnClear()
{
    m_modeCode = -1;
    m_resultState = -1;
    m_haveResult = false;
    for (int& r : m_selectedRow) r = -1;
    m_firstArg.clear();
    m_secondArg.clear();
    m_firstText.Empty();
    m_secondText.Empty();
    UpdateData(FALSE);
    for (int id : {1006, 1010, 1011}) GetDlgItem(id)->EnableWindow(FALSE);
    for (CButton& mode : m_modeButtons) mode.SetCheck(0);
    CRect table = m_tableFrame.Rect();
    InvalidateRect(&table, FALSE);
    CRect label = m_argLabelClient.Rect();
    InvalidateRect(&label, FALSE);
}

// On a screen of another pixel ratio the off-screen pictures are made anew,
// compatible with the window, so that they are drawn at its resolution.
void CPropertiesDlg::OnDpiChanged(UINT)
{
    DestroySurfaces();
    CreateSurfaceObjects();
    CClientDC screen(this);
    CreateSurfaces(&screen);
    Invalidate(FALSE);
}

// "Окно": the table font between normal and large, and the whole window
// rebuilt around it with its top-left corner kept.
void CPropertiesDlg::OnWindowSize()
{
    if (m_sizeState > 0) {
        m_sizeState = 0;
        m_tableFontHeight = 14;
    } else {
        m_sizeState = 1;
        m_tableFontHeight = 16;
    }
    CreateTableFont();
    DestroySurfaces();
    CreateSurfaceObjects();
    ShowWindow(SW_HIDE);
    GetWindowRect(&m_windowRect);
    OnInitDialog();
    GetWindowRect(&m_windowRect);
    Invalidate(FALSE);
    ShowWindow(SW_SHOW);
    UpdateWindow();
}

// "Цвет": the other look, reached through the next of the four transitions.
void CPropertiesDlg::OnColor()
{
    m_colorPainted = m_colorOn;
    m_colorOn = !m_colorOn;
    static constexpr int kNextTransition[5] = {0, 3, 1, 4, 2};
    m_colorTransition = kNextTransition[m_colorTransition];
    Invalidate(FALSE);
}

// The up-down control of the digit count (9..16).
void CPropertiesDlg::OnVScroll(UINT code, UINT position, CScrollBar* bar)
{
    CString text;
    text.Format("%2d", static_cast<int>(position));
    SetDlgItemText(1026, text);
    m_digits = static_cast<int>(position);
    CRect table = m_tableRect.Rect();
    InvalidateRect(&table, FALSE);
    CDialog::OnVScroll(code, position, bar);
}

// The result units take effect at the next calculation.
void CPropertiesDlg::OnCloseupResultUnits() { m_resultUnits = m_resultUnitsCombo.GetCurSel(); }

// The same texts may be acceptable in one unit system and out of range in
// another. A result is shown again only if a calculation has made one.
void CPropertiesDlg::OnCloseupArgumentUnits()
{
    m_argumentUnits = m_argumentUnitsCombo.GetCurSel();
    m_argumentsValid = CheckAndCalculate(m_firstArg, m_secondArg, false);
    GetDlgItem(1006)->EnableWindow(m_argumentsValid ? TRUE : FALSE);
    if (!m_argumentsValid) m_resultState = -1;
    else if (m_haveResult) m_resultState = 0;
}

// A move stops the title scroll (which then shows its caption still).
void CPropertiesDlg::OnMove(int x, int y)
{
    CDialog::OnMove(x, y);
    if (m_screen == ScreenTitle) {
        m_titleLoop = 0;
        Invalidate(FALSE);
    } else {
        CRect table = m_tableFrame.Rect();
        InvalidateRect(&table, FALSE);
    }
}

// Every end of the dialog stops the title loop, so that no animation outlives
// the window.
void CPropertiesDlg::OnCancel()
{
    m_titleLoop = 0;
    CDialog::OnCancel();
}

void CPropertiesDlg::OnClose()
{
    m_titleLoop = 0;
    CDialog::OnClose();
}
