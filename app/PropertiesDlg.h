#pragma once
// The calculator's one working window: a modal dialog built from template 102.
// It owns the state of the window (controls and their values, screen state,
// table font size, look, mouse selection), the measured layout, every drawing
// resource and the off-screen surfaces. It has the calculation it shows,
// m_calc: the inputs it sets there, the results the table shows.
//
// app/ holds the state, the set-up and the layout; view/ the painters, the
// animations, the caption popup and the clipboard export.
#include <memory>
#include <string>

#include "app/ControlIds.h"
#include "app/DialogStates.h"
#include "calculation/PropertiesCalc.h"
#include "calculation/TableLooks.h"
#include "platform/Platform.h"

// Where the title caption's two lines stand in the title panel.
struct CaptionPlace {
    int x1 = 0;      // first line
    int x2 = 0;      // second line
    int h1 = 0;      // height of a line
    int yStart = 0;  // top of the first line in the opening; the scroll's first frame is 3 higher, centred
};

// A rectangle of the layout as the set-up records it: origin and size.
struct LayoutBox {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    CRect Rect() const { return CRect(x, y, x + w, y + h); }
};

// The dialog window, set by the first set-up; read by the clipboard export.
extern HWND g_hMainWnd;
// The symbol buttons of the 21 table cells in dialog client coordinates,
// written with every layout.
extern RECT g_symbolButtons[kRowCount];

// The text of an argument edit as the dialog names it (m_firstText,
// m_secondText): a view of the calculation's argument text, so that the typed
// text is kept in one place, written there by the data exchange and read there
// by the check.
class ArgumentEditText {
public:
    explicit ArgumentEditText(std::string& text) : m_text(&text) {}
    ArgumentEditText(const ArgumentEditText&) = delete;
    ArgumentEditText& operator=(const ArgumentEditText&) = delete;

    ArgumentEditText& operator=(const CString& text)
    {
        *m_text = text.str();
        return *this;
    }
    const std::string& str() const { return *m_text; }
    bool IsEmpty() const { return m_text->empty(); }
    void Empty() { m_text->clear(); }
    friend bool operator==(const ArgumentEditText& a, const CString& b) { return a.str() == b.str(); }
    friend bool operator==(const ArgumentEditText& a, const char* b) { return a.str() == (b ? b : ""); }

private:
    std::string* m_text;
};

// A colour of the palette as the drawing services take it.
inline constexpr COLORREF ColorOf(Rgb c) { return RGB(c.r, c.g, c.b); }

inline constexpr int kTextColorCount = 5;
inline constexpr int kModeButtonCount = 6;

class CPropertiesDlg : public CDialog {
public:
    explicit CPropertiesDlg(CWnd* parent = nullptr);
    ~CPropertiesDlg() override;

    BOOL DestroyWindow() override;
    BOOL PreTranslateMessage(MSG* msg) override;

    // Set-up and surfaces (app/).
    // Argument entry (app/).
    static bool IsArgumentChar(char c);
    bool FindBadCharacter(CString text, int* position);
    void FilterArgumentText(int which, int controlId);
    void SelectInputMode(int modeCode);

    void CreateSurfaceObjects();
    void DestroySurfaces();
    void ShowWorkControls(bool show);

    // Painters (view/).
    void PrerenderSurfaces();
    void ComposeTable();
    void DrawCaptionPopup();
    void DrawDashedFrame(int x, int y, int w, int h);
    int DrawUnitLabel(CDC* dc, const CString& label, int x, int y, bool draw);
    bool CopyToClipboard(CString text);
    // Ctrl+C: the whole result table as tab-separated text; nothing without a result.
    void CopyTable();
    // Frames of the animations, each composed off-screen.
    void DrawCaptionedPanel();
    CaptionPlace PlaceCaption(CDC* dc);
    void ComposeOpeningFrame(int s);
    void ComposeTitleFrame(const CaptionPlace& at, int y, CRgn* belowHeader);
    void ComposeTransitionFrame(int sx, int sy);
    void ShowPanelFrame(CDC& screen);
    // Pumps the program's messages until the next timer tick; false once the
    // dialog is ending (no animation may outlive the window).
    bool WaitForTimerTick();

    // ---- Members, in the declared order of the dialog's state ----
    int m_titleLoop = TitleRunsOn;
    RECT m_windowRect{};
    std::unique_ptr<CDC> m_memDC[kMemDcCount];
    std::unique_ptr<CBitmap> m_panelBmp[kPanelBmpCount];
    std::unique_ptr<CBitmap> m_tableBmp[kTableBmpCount];
    std::unique_ptr<CBitmap> m_leftBoxBmp[2];
    std::unique_ptr<CBitmap> m_argLabelBmp[2];
    std::unique_ptr<CBitmap> m_lowerBandBmp;
    CPen m_penTint8[3];
    CPen m_penTint180[3];
    CPen m_penBlack2;
    int m_colorTransition = FromTopRight;
    int m_timerTicks = 0;
    // The calculation: its inputs (mode, arguments, unit systems, digits) and
    // the results the table shows.
    CPropertiesCalc m_calc;
    CWnd* m_pTableFrame = nullptr;
    int m_lastKey = 0;
    LayoutBox m_titlePanel;
    LayoutBox m_tableFrame;
    LayoutBox m_tableRect;
    LayoutBox m_leftBox;
    LayoutBox m_leftBoxClient;
    LayoutBox m_argLabelBox;
    LayoutBox m_argLabelClient;

    // Drawing resources, created by the constructor and kept for the dialog's life.
    CPen m_penGrey200;
    CPen m_penTint190[3];
    CPen m_penBlack;
    CPen* m_pOldPen = nullptr;
    CBrush m_brushGrey160;
    CBrush m_brushTint[3];
    CFont m_fontTimes12;
    CFont m_fontArial15;
    CFont m_fontCourier15;
    CFont m_fontSymbol17;
    CFont m_fontSymbol19;
    CFont m_fontTable;
    CFont* m_pOldFont = nullptr;
    CFont m_fontTimes30;
    CFont m_fontTimes20;
    CFont m_fontTimes15;
    CFont m_fontTimes14;
    COLORREF m_textColor[kTextColorCount];

    LayoutBox m_lowerBand;
    int m_tableOriginX = 0;
    int m_tableOriginY = 0;
    int m_cellIndent = 19;
    int m_cellWidth = 0;
    int m_rowHeight = 0;
    CSize m_textExtent;
    int m_firstEditFocus = -1;
    int m_secondEditFocus = -1;
    int m_tableFontHeight = 14;
    int m_hotRow = kNoRow;
    int m_resultState = NoResult;
    int m_sizeState = SizeNotChosen;
    ScreenState m_screen = ScreenOpening;
    int m_pressState = TitleNotPressed;
    int m_colorPainted = 0;

    // Cell layout of the table, written with every layout (table
    // coordinates; -10000 marks what a cell does not have).
    POINT m_waterOrigin[kRowCount]{};
    POINT m_steamOrigin[kRowCount]{};
    POINT m_summaryOrigin[kRowCount]{};
    POINT m_summaryHitOrigin[kRowCount]{};
    CSize m_valueFrameSize;
    CSize m_summaryHitSize;

    int m_selectionPaint = NoCopyPending;
    int m_selectedRow[3] = {kNoRow, kNoRow, kNoRow};
    // The painter's texts of the last paint: the digit strings of the
    // summary values and of the halves it drew, from evaluation
    // m_textsOfEvaluation (empty for a newer one); the selection frames a half
    // only when the last paint drew a value there.
    std::string m_summaryText[4];
    std::string m_cellText[2][kRowCount];
    int m_textsOfEvaluation = 0;

    std::unique_ptr<CBitmap> m_cellBmp;
    CBrush m_brushWhite;
    CPen m_penBlack3;
    CBrush m_brushGrey148;
    CBrush m_brushWhite2;
    CPen m_penBlack4;

    // Controls bound by the data exchange.
    CComboBox m_argumentUnitsCombo;
    CComboBox m_resultUnitsCombo;
    CStatic m_argumentUnitsLabel;
    CStatic m_resultUnitsLabel;
    CStatic m_unitsLabel;
    CEdit m_secondEdit;
    CButton m_windowButton;
    CEdit m_firstEdit;
    CStatic m_digitsLabel;
    CStatic m_argumentsLabel;
    CButton m_clearButton;
    CButton m_calculateButton;
    CButton m_colorCheck;

    BOOL m_colorOn = FALSE;
    CButton m_modeButtons[kModeButtonCount];
    ArgumentEditText m_firstText{m_calc.m_firstArg};
    ArgumentEditText m_secondText{m_calc.m_secondArg};
    HICON m_hIcon = nullptr;
    // Whether a computing call has succeeded since the start or "Очистить".
    bool m_haveResult = false;
    // What the last result was calculated from, named by the copy of the
    // whole table: the mode, the argument texts and both unit systems.
    struct CalculatedFrom {
        int modeCode = -1;
        std::string first;
        std::string second;
        int argumentUnits = 0;
        int resultUnits = 0;
    } m_calculatedFrom;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void PostNcDestroy() override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnClose() override;

    // Commands.
    void OnModeSatPressure();
    void OnModeSatTemperature();
    void OnModePT();
    void OnModePH();
    void OnModePU();
    void OnModePS();
    void OnCalculate();
    void OnClear();
    void OnWindowSize();
    void OnColor();
    void OnCloseupResultUnits();
    void OnCloseupArgumentUnits();
    void OnChangeFirstArg();
    void OnChangeSecondArg();
    void OnSetFocusFirstArg();
    void OnSetFocusSecondArg();
    void OnVScroll(UINT code, UINT position, CScrollBar* bar) override;
    void OnMove(int x, int y) override;
    void OnDpiChanged(UINT dpi) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;

    // Painting and the mouse.
    void OnPaint() override;
    void OnTimer(UINT_PTR id) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;

    DECLARE_MESSAGE_MAP()

private:
    void OnModeButton(int modeCode);
    // Keys beyond the argument entry: true when the key is dealt with, and
    // whether it was eaten.
    bool PreTranslateWindowKey(MSG* msg, BOOL* eaten);
    void StepDigits(int step);
    void SelectValueAt(CPoint point);
    void CreateDrawingResources();
    void CreateTableFont();
    void FillUnitCombos();
    void MeasureTable(CDC* screen);
    void PlaceTableAndWindow();
    void PlaceControls();
    void CreateSurfaces(CDC* screen);
    void LayOutTableCells();

    void PrerenderTable();
    CBitmap* StartTableBackground(CBitmap* background);
    void PrerenderGreyTable();
    void PrerenderColouredTable();
    void PrerenderPanels();
    void DrawTableNotes(CDC* dc, bool coloured);
    void DrawTableSymbols(CDC* dc);
    void DrawSelection();
    void DrawValues(CDC* dc);

    void PlayOpening(CPaintDC& screen);
    void ScrollTitle(CPaintDC& screen);
    void ShowTable(CPaintDC& screen);
    void PlayTransition(CPaintDC& screen);
    void DrawArgumentLabel(CPaintDC& screen);
};
