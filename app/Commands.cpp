// Commands of the controls and the window messages the dialog handles itself:
// the six input modes, "Рассчитать", "Очистить", "Окно", "Цвет", the digit
// count, both unit combo boxes, moving and closing.
#include "app/PropertiesDlg.h"
#include "calculation/InputModes.h"

BEGIN_MESSAGE_MAP(CPropertiesDlg, CDialog)
ON_BN_CLICKED(IdModePs, OnModeSatPressure)
ON_BN_CLICKED(IdModeTs, OnModeSatTemperature)
ON_BN_CLICKED(IdModePT, OnModePT)
ON_BN_CLICKED(IdModePH, OnModePH)
ON_BN_CLICKED(IdModePU, OnModePU)
ON_BN_CLICKED(IdModePS, OnModePS)
ON_BN_CLICKED(IdCalculate, OnCalculate)
ON_BN_CLICKED(IdClear, OnClear)
ON_BN_CLICKED(IdWindowSize, OnWindowSize)
ON_BN_CLICKED(IdColor, OnColor)
ON_EN_CHANGE(IdFirstArg, OnChangeFirstArg)
ON_EN_CHANGE(IdSecondArg, OnChangeSecondArg)
ON_EN_SETFOCUS(IdFirstArg, OnSetFocusFirstArg)
ON_EN_SETFOCUS(IdSecondArg, OnSetFocusSecondArg)
ON_CBN_CLOSEUP(IdResultUnits, OnCloseupResultUnits)
ON_CBN_CLOSEUP(IdArgumentUnits, OnCloseupArgumentUnits)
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
    for (int& r : m_selectedRow)
        r = kNoRow;
    GetDlgItem(IdCalculate)->EnableWindow(FALSE);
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
    if (m_screen < ScreenWork)
        return;
    m_calc.SelectMode(modeCode);
    m_calc.m_argumentsValid = 0;
    m_calc.m_firstArg.clear();
    m_calc.m_secondArg.clear();
    UpdateData(FALSE);
    GetDlgItem(IdFirstArg)->EnableWindow(TRUE);
    GetDlgItem(IdSecondArg)->EnableWindow(InputModeOf(modeCode).argumentCount == 2);
    GotoDlgCtrl(&m_firstEdit);
}

// "Рассчитать", and Enter with acceptable arguments. Only a state that was
// calculated is shown: a click held while a paint ran may arrive after
// "Очистить" or an unacceptable argument has disabled the button, and then the
// calculation refuses and the table keeps what it showed.
void CPropertiesDlg::OnCalculate()
{
    if (m_calc.m_phase != SaturationLine)
        m_calc.m_phase = Pending;
    if (m_calc.CheckAndCalculate(m_calc.m_firstArg, m_calc.m_secondArg, true)) {
        m_haveResult = true;
        m_calculatedFrom = {m_calc.m_modeCode, m_calc.m_firstArg, m_calc.m_secondArg, m_calc.m_argumentUnits,
                            m_calc.m_resultUnits};
        m_resultState = ResultShown;
    }
    CRect table = m_tableRect.Rect();
    InvalidateRect(&table, FALSE);
}

// With no mode the arguments are no longer acceptable, whatever they were.
void CPropertiesDlg::OnClear()
{
    m_calc.m_modeCode = NoMode;
    m_calc.m_argumentsValid = 0;
    m_resultState = NoResult;
    m_haveResult = false;
    for (int& r : m_selectedRow)
        r = kNoRow;
    m_calc.m_firstArg.clear();
    m_calc.m_secondArg.clear();
    UpdateData(FALSE);
    for (int id : {IdCalculate, IdFirstArg, IdSecondArg})
        GetDlgItem(id)->EnableWindow(FALSE);
    for (CButton& mode : m_modeButtons)
        mode.SetCheck(0);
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
    if (m_sizeState == SizeLarge) {
        m_sizeState = SizeNormal;
        m_tableFontHeight = 14;
    } else {
        m_sizeState = SizeLarge;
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
    // 2 → 1 → 3 → 4 → 2
    static constexpr int kNextTransition[5] = {0, FromBottomRight, FromTopLeft, AtBottomLeft, FromTopRight};
    m_colorTransition = kNextTransition[m_colorTransition];
    Invalidate(FALSE);
}

// The up-down control of the digit count (9..16).
void CPropertiesDlg::OnVScroll(UINT code, UINT position, CScrollBar* bar)
{
    CString text;
    text.Format("%2d", static_cast<int>(position));
    SetDlgItemText(IdDigits, text);
    m_calc.m_digits = static_cast<int>(position);
    CRect table = m_tableRect.Rect();
    InvalidateRect(&table, FALSE);
    CDialog::OnVScroll(code, position, bar);
}

// The result units take effect at the next calculation.
void CPropertiesDlg::OnCloseupResultUnits() { m_calc.m_resultUnits = m_resultUnitsCombo.GetCurSel(); }

// The same texts may be acceptable in one unit system and out of range in
// another. A result is shown again only if a calculation has made one.
void CPropertiesDlg::OnCloseupArgumentUnits()
{
    m_calc.m_argumentUnits = m_argumentUnitsCombo.GetCurSel();
    m_calc.m_argumentsValid = m_calc.CheckAndCalculate(m_calc.m_firstArg, m_calc.m_secondArg, false);
    GetDlgItem(IdCalculate)->EnableWindow(m_calc.m_argumentsValid ? TRUE : FALSE);
    if (!m_calc.m_argumentsValid)
        m_resultState = NoResult;
    else if (m_haveResult)
        m_resultState = ResultShown;
}

// A move stops the title scroll (which then shows its caption still).
void CPropertiesDlg::OnMove(int x, int y)
{
    CDialog::OnMove(x, y);
    if (m_screen == ScreenTitle) {
        m_titleLoop = TitleStops;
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
    m_titleLoop = TitleStops;
    CDialog::OnCancel();
}

void CPropertiesDlg::OnClose()
{
    m_titleLoop = TitleStops;
    CDialog::OnClose();
}
