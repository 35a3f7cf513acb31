// The dialog's set-up: the first initialisation of the controls, the layout
// measured from the table font (the table, the window around it and every
// control in the band below), the surfaces and the pre-rendered pictures; and
// how the dialog closes.
#include <string_view>

#include "app/PropertiesDlg.h"
#include "units/UnitTables.h"

namespace {

constexpr int kMargin = 7;  // outer margin and title-panel margin
constexpr int kTableColumns = 3;
constexpr int kTableRows = 7;
constexpr int kDigitsLow = 9;
constexpr int kDigitsHigh = 16;
constexpr const char* kSampleText = "1234567899999999999000";
constexpr RECT kFirstWindowRect = {0, 0, 416, 284};

// The controls that the working view shows and the title screen hides, in the
// order they are shown.
constexpr int kWorkControls[] = {IdWindowSize,
                                 IdCalculate,
                                 IdClear,
                                 IdResultUnits,
                                 IdArgumentUnits,
                                 IdFirstArg,
                                 IdSecondArg,
                                 IdModePs,
                                 IdModeTs,
                                 IdModePT,
                                 IdModePH,
                                 IdModePU,
                                 IdModePS,
                                 IdColor,
                                 IdDigits,
                                 IdDigitsSpin,
                                 IdArgumentsLabel,
                                 IdDigitsLabel,
                                 IdUnitsLabel,
                                 IdResultUnitsLabel,
                                 IdArgumentUnitsLabel};

// A control's rectangle in the dialog's client coordinates.
CRect ControlRect(const CWnd& dialog, int id)
{
    CRect r;
    if (CWnd* c = dialog.GetDlgItem(id)) {
        c->GetWindowRect(&r);
        dialog.ScreenToClient(&r);
    }
    return r;
}

LayoutBox BoxOf(const CRect& r) { return LayoutBox{r.left, r.top, r.Width(), r.Height()}; }

}  // namespace

BOOL CPropertiesDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_sizeState == SizeNotChosen) {
        FillUnitCombos();
        // Restore, Size and Maximize go: the window has a fixed size.
        CMenu* menu = GetSystemMenu(FALSE);
        for (UINT position = 0; position < 3; ++position)
            menu->DeleteMenu(position, MF_BYPOSITION);
    }
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);
    if (m_sizeState == SizeNotChosen) {
        m_windowRect = kFirstWindowRect;
        g_hMainWnd = m_hWnd;
        ShowWorkControls(false);
        GetDlgItem(IdFirstArg)->EnableWindow(FALSE);
        GetDlgItem(IdSecondArg)->EnableWindow(FALSE);
        GetDlgItem(IdCalculate)->EnableWindow(FALSE);
        auto* digits = static_cast<CSpinButtonCtrl*>(GetDlgItem(IdDigitsSpin));
        digits->SetRange(kDigitsLow, kDigitsHigh);
        digits->SetPos(kDigitsLow);
        m_calc.m_digits = kDigitsLow;
        CString text;
        text.Format("%2d", m_calc.m_digits);
        SetDlgItemText(IdDigits, text);
    }
    CClientDC screen(this);
    MeasureTable(&screen);
    PlaceTableAndWindow();
    PlaceControls();
    CRect client;
    GetClientRect(&client);
    m_titlePanel = LayoutBox{kMargin, kMargin, client.Width() - 2 * kMargin + 1, client.Height() - 2 * kMargin};
    if (!m_memDC[DcTable]->GetSafeHdc() && !m_memDC[DcLeftBox]->GetSafeHdc())
        CreateSurfaces(&screen);
    Invalidate(FALSE);
    return FALSE;
}

void CPropertiesDlg::FillUnitCombos()
{
    for (CComboBox* combo : {&m_resultUnitsCombo, &m_argumentUnitsCombo}) {
        for (int i = 0; i < kUnitSystemCount; ++i)
            combo->InsertString(i, std::string(kUnitSystemNames[static_cast<size_t>(i)]).c_str());
    }
    m_resultUnitsCombo.SetCurSel(m_calc.m_resultUnits);
    m_argumentUnitsCombo.SetCurSel(m_calc.m_argumentUnits);
}

// Cell width and row height from the sample number in the table font. The
// measuring context is discarded, so that the surfaces are created afresh.
void CPropertiesDlg::MeasureTable(CDC* screen)
{
    m_memDC[DcTable]->CreateCompatibleDC(screen);
    m_pOldFont = m_memDC[DcTable]->SelectObject(&m_fontTable);
    CSize sample = m_memDC[DcTable]->GetTextExtent(kSampleText);
    m_textExtent = sample;
    m_memDC[DcTable]->SelectObject(m_pOldFont);
    m_tableOriginX = 0;
    m_tableOriginY = 0;
    m_cellIndent = 19;
    m_cellWidth = sample.cx + m_cellIndent;
    m_rowHeight = 2 * sample.cy + 5;
    m_memDC[DcTable] = std::make_unique<CDC>();
}

void CPropertiesDlg::PlaceTableAndWindow()
{
    m_pTableFrame = GetDlgItem(IdTableFrame);
    CRect frame(0, 0, kTableColumns * m_cellWidth, kTableRows * m_rowHeight);
    m_pTableFrame->CalcWindowRect(&frame);
    m_tableFrame = LayoutBox{kMargin, kMargin, frame.Width(), frame.Height() + 1};
    m_tableRect = m_tableFrame;
    m_pTableFrame->MoveWindow(m_tableFrame.x, m_tableFrame.y, m_tableFrame.w, m_tableFrame.h, FALSE);

    const int leftBoxHeight = ControlRect(*this, IdLeftBox).Height();
    const int width = m_tableFrame.w + 2 * kMargin + 3;
    const int height = 3 * kMargin + leftBoxHeight + m_tableFrame.h + 40;
    const int bandTop = m_tableFrame.y + m_tableFrame.h;
    m_lowerBand = LayoutBox{0, bandTop, width, height - bandTop};
    MoveWindow(m_windowRect.left, m_windowRect.top, width, height, FALSE);
}

// The control band below the table, each control placed from its neighbours
// and keeping its own size.
void CPropertiesDlg::PlaceControls()
{
    const int Y = m_tableFrame.y + m_tableFrame.h + kMargin + 1;
    auto rect = [this](int id) { return ControlRect(*this, id); };
    auto place = [this, &rect](int id, int x, int y) {
        CRect r = rect(id);
        GetDlgItem(id)->MoveWindow(x, y, r.Width(), r.Height(), FALSE);
        return rect(id);
    };

    CRect leftBox = place(IdLeftBox, m_tableFrame.x, Y);
    m_leftBox = BoxOf(leftBox);
    CRect leftClient;
    GetDlgItem(IdLeftBox)->GetClientRect(&leftClient);
    m_leftBoxClient = LayoutBox{leftBox.left, leftBox.top, leftClient.Width(), leftClient.Height()};
    place(IdWindowSize, m_tableFrame.x, Y);
    CRect argLabel = place(IdArgLabelBox, leftBox.right + 2, Y);
    m_argLabelBox = BoxOf(argLabel);
    CRect argClient;
    GetDlgItem(IdArgLabelBox)->GetClientRect(&argClient);
    m_argLabelClient = LayoutBox{argLabel.left + 1, argLabel.top + 1, argClient.Width() - 2, argClient.Height() - 2};

    CRect first = place(IdFirstArg, argLabel.right + 1, Y);
    place(IdSecondArg, argLabel.right + 1, Y + 25);
    CRect ps = place(IdModePs, first.right + 2, Y);
    CRect ts = place(IdModeTs, ps.right, Y);
    place(IdModePT, ts.right, Y);
    CRect ph = place(IdModePH, first.right + 2, Y + ps.Height());
    CRect pu = place(IdModePU, ph.right, Y + ps.Height());
    CRect pss = place(IdModePS, pu.right, Y + ps.Height());
    CRect colour = place(IdColor, pss.right + 3, Y - 2);
    CRect digits = place(IdDigits, pss.right + 3, Y + colour.Height());
    CRect updown = place(IdDigitsSpin, digits.right + 1, digits.bottom + 1 - rect(IdDigitsSpin).Height());
    CRect fx = place(IdResultUnitsLabel, updown.right + 2, Y + 3);
    CRect x = place(IdArgumentUnitsLabel, updown.right + 2, Y + fx.Height() + 6);
    CRect results = place(IdResultUnits, fx.right + 2, Y);
    CRect arguments = place(IdArgumentUnits, x.right + 2, Y + results.Height());
    place(IdCalculate, results.right + 2, Y + 1);
    place(IdClear, arguments.right + 2, leftBox.bottom - rect(IdClear).Height());
    place(IdArgumentsLabel, ps.left + 12, digits.bottom + 4);
    place(IdDigitsLabel, digits.left, digits.bottom + 4);
    place(IdUnitsLabel, results.left + 4, digits.bottom + 5);
}

// The off-screen contexts and bitmaps of this layout, then the pictures that
// are drawn once per layout.
void CPropertiesDlg::CreateSurfaces(CDC* screen)
{
    CRect table;
    m_pTableFrame->GetClientRect(&table);
    for (int i : {DcTable, DcPrevious, DcFrame, DcSource, DcTitle}) {
        m_memDC[i]->CreateCompatibleDC(screen);
        m_memDC[i]->SetMapMode(MM_TEXT);
    }
    m_tableBmp[TableGround]->CreateCompatibleBitmap(screen, table.Width(), table.Height());
    {
        CBitmap* oldBitmap = m_memDC[DcSource]->SelectObject(m_tableBmp[TableGround].get());
        CBrush grey(ColorOf(palette::kTableGround));
        CBrush* oldBrush = m_memDC[DcSource]->SelectObject(&grey);
        m_memDC[DcSource]->FillRect(&table, &grey);
        m_memDC[DcSource]->SelectObject(oldBitmap);
        m_memDC[DcSource]->SelectObject(oldBrush);
    }
    for (int i = TableWorking; i < kTableBmpCount; ++i)
        m_tableBmp[i]->CreateCompatibleBitmap(screen, table.Width(), table.Height());
    for (auto& panel : m_panelBmp)
        panel->CreateCompatibleBitmap(screen, m_titlePanel.w, m_titlePanel.h);
    m_lowerBandBmp->CreateCompatibleBitmap(screen, m_lowerBand.w, m_lowerBand.h);
    m_cellBmp->CreateCompatibleBitmap(screen, m_cellWidth + 20, m_rowHeight);

    m_memDC[DcLeftBox]->CreateCompatibleDC(screen);
    m_memDC[DcLeftBox]->SetMapMode(MM_TEXT);
    for (auto& box : m_leftBoxBmp)
        box->CreateCompatibleBitmap(screen, m_leftBoxClient.w, m_leftBoxClient.h);
    m_memDC[DcArgLabel]->CreateCompatibleDC(screen);
    m_memDC[DcArgLabel]->SetMapMode(MM_TEXT);
    CRect argClient;
    GetDlgItem(IdArgLabelBox)->GetClientRect(&argClient);
    for (auto& box : m_argLabelBmp)
        box->CreateCompatibleBitmap(screen, argClient.Width(), argClient.Height());
    LayOutTableCells();
    PrerenderSurfaces();
}

void CPropertiesDlg::ShowWorkControls(bool show)
{
    for (int id : kWorkControls)
        GetDlgItem(id)->ShowWindow(show ? SW_SHOW : SW_HIDE);
}
