// The main dialog's state: construction with every drawing resource, the data
// exchange with the controls, and the off-screen surface objects.
#include "app/PropertiesDlg.h"

#include "fast/FastEvaluation.h"

HWND g_hMainWnd = nullptr;

namespace {

constexpr UINT kDialogTemplate = 102;
constexpr UINT kIconResource = 128;

// A font of the dialog: natural width, upright, the ANSI character set and the
// default precisions and quality; the height is the cell height in pixels.
void CreateDialogFont(CFont& font, int height, int weight, int escapement, BYTE family, const char* face)
{
    font.CreateFont(height, 0, escapement, escapement, weight, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, family, face);
}

}  // namespace

// The window computes by the fast evaluation.
CPropertiesDlg::CPropertiesDlg(CWnd* parent) : CDialog(kDialogTemplate, parent), m_calc(FastEvaluation())
{
    // The digit count is 0 until the first set-up chooses 9.
    m_calc.m_digits = 0;
    if (CWinApp* app = AfxGetApp())
        m_hIcon = app->LoadIcon(kIconResource);
    // The unit factor tables are filled by the calculation's constructor.
    CreateSurfaceObjects();
    CreateDrawingResources();
}

CPropertiesDlg::~CPropertiesDlg() = default;

void CPropertiesDlg::CreateDrawingResources()
{
    using namespace palette;
    m_penGrey200.CreatePen(PS_SOLID, 1, ColorOf(kGreySplitLine));
    for (int g = 0; g < 3; ++g)
        m_penTint190[g].CreatePen(PS_SOLID, 1, ColorOf(kColumnSplitLine[g]));
    m_penBlack.CreatePen(PS_SOLID, 1, ColorOf(kBlack));
    for (int g = 0; g < 3; ++g)
        m_penTint8[g].CreatePen(PS_SOLID, 1, ColorOf(kColumnBorder[g]));
    for (int g = 0; g < 3; ++g)
        m_penTint180[g].CreatePen(PS_SOLID, 1, ColorOf(kColumnButtonLight[g]));
    m_penBlack2.CreatePen(PS_SOLID, 1, ColorOf(kBlack));
    m_penBlack3.CreatePen(PS_SOLID, 1, ColorOf(kBlack));
    m_penBlack4.CreatePen(PS_SOLID, 1, ColorOf(kBlack));

    m_brushGrey160.CreateSolidBrush(ColorOf(kGreyCell));
    for (int g = 0; g < 3; ++g)
        m_brushTint[g].CreateSolidBrush(ColorOf(kColumnCell[g]));
    m_brushWhite.CreateSolidBrush(ColorOf(kWhite));
    m_brushWhite2.CreateSolidBrush(ColorOf(kWhite));
    m_brushGrey148.CreateSolidBrush(ColorOf(kGrey148));

    //                              height weight esc.  family     face
    CreateDialogFont(m_fontTimes12, 12, 100, 0, FF_ROMAN, "Times New Roman Cyr");
    CreateDialogFont(m_fontArial15, 15, 50, 0, FF_ROMAN, "Arial Cyr");
    CreateDialogFont(m_fontCourier15, 15, 100, 0, FF_ROMAN, "Courier New Cyr");
    CreateDialogFont(m_fontSymbol17, 17, 100, 0, FF_SWISS, "Symbol");
    CreateDialogFont(m_fontSymbol19, 19, 100, 0, FF_SWISS, "Symbol");
    CreateTableFont();
    CreateDialogFont(m_fontTimes30, 30, 100, 1, FF_ROMAN, "Times New Roman Cyr");
    CreateDialogFont(m_fontTimes20, 20, 50, 0, FF_ROMAN, "Times New Roman Cyr");
    CreateDialogFont(m_fontTimes15, 15, 100, 0, FF_ROMAN, "Times New Roman Cyr");
    CreateDialogFont(m_fontTimes14, 14, 100, 1, FF_ROMAN, "Times New Roman Cyr");

    // The grey look's text, the coloured look's water text of each column and its other text.
    m_textColor[0] = ColorOf(LookOfCell(0, false).steam);
    for (int g = 0; g < 3; ++g)
        m_textColor[1 + g] = ColorOf(LookOfCell(7 * g, true).water);
    m_textColor[4] = ColorOf(LookOfCell(0, true).steam);
}

// The table font in its current height (14 normal, 16 large).
void CPropertiesDlg::CreateTableFont()
{
    m_fontTable.DeleteObject();
    CreateDialogFont(m_fontTable, m_tableFontHeight, 100, 0, FF_SWISS, "Arial Cyr");
}

void CPropertiesDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IdCalculate, m_calculateButton);
    DDX_Control(dx, IdArgumentUnits, m_argumentUnitsCombo);
    DDX_Control(dx, IdResultUnits, m_resultUnitsCombo);
    DDX_Control(dx, IdArgumentUnitsLabel, m_argumentUnitsLabel);
    DDX_Control(dx, IdResultUnitsLabel, m_resultUnitsLabel);
    DDX_Control(dx, IdUnitsLabel, m_unitsLabel);
    DDX_Control(dx, IdSecondArg, m_secondEdit);
    DDX_Control(dx, IdWindowSize, m_windowButton);
    DDX_Control(dx, IdFirstArg, m_firstEdit);
    DDX_Control(dx, IdDigitsLabel, m_digitsLabel);
    DDX_Control(dx, IdArgumentsLabel, m_argumentsLabel);
    DDX_Control(dx, IdClear, m_clearButton);
    DDX_Control(dx, IdColor, m_colorCheck);
    DDX_Check(dx, IdColor, m_colorOn);
    for (int i = 0; i < kModeButtonCount; ++i)
        DDX_Control(dx, IdModePs + i, m_modeButtons[i]);
    DDX_Text(dx, IdDigits, m_calc.m_digits);
    DDX_Text(dx, IdFirstArg, m_calc.m_firstArg);
    DDX_Text(dx, IdSecondArg, m_calc.m_secondArg);
    DDX_CBIndex(dx, IdResultUnits, m_calc.m_resultUnits);
    DDX_CBIndex(dx, IdArgumentUnits, m_calc.m_argumentUnits);
}

// Empty context and bitmap objects; the set-up gives them their devices.
void CPropertiesDlg::CreateSurfaceObjects()
{
    for (auto& dc : m_memDC)
        dc = std::make_unique<CDC>();
    for (auto& b : m_panelBmp)
        b = std::make_unique<CBitmap>();
    for (auto& b : m_tableBmp)
        b = std::make_unique<CBitmap>();
    for (auto& b : m_leftBoxBmp)
        b = std::make_unique<CBitmap>();
    for (auto& b : m_argLabelBmp)
        b = std::make_unique<CBitmap>();
    m_lowerBandBmp = std::make_unique<CBitmap>();
    m_cellBmp = std::make_unique<CBitmap>();
}

void CPropertiesDlg::DestroySurfaces()
{
    for (auto& dc : m_memDC)
        dc.reset();
    for (auto& b : m_panelBmp)
        b.reset();
    for (auto& b : m_tableBmp)
        b.reset();
    for (auto& b : m_leftBoxBmp)
        b.reset();
    for (auto& b : m_argLabelBmp)
        b.reset();
    m_lowerBandBmp.reset();
    m_cellBmp.reset();
}

BOOL CPropertiesDlg::DestroyWindow() { return CDialog::DestroyWindow(); }

void CPropertiesDlg::PostNcDestroy()
{
    DestroySurfaces();
    CDialog::PostNcDestroy();
}

void CPropertiesDlg::OnOK() { CDialog::OnOK(); }
