// The pictures drawn once per layout: both table backgrounds, the title
// background with its header and double rule, the opening's backdrop and the
// empty argument-label box.
#include "app/PropertiesDlg.h"
#include "view/GradientFill.h"
#include "view/TitleCaption.h"

void CPropertiesDlg::PrerenderSurfaces()
{
    PrerenderTable();
    PrerenderPanels();
}

void CPropertiesDlg::PrerenderPanels()
{
    const int W = m_titlePanel.w;
    const int H = m_titlePanel.h;
    CDC* dc = m_memDC[DcTable].get();
    CBitmap* oldBitmap = dc->SelectObject(m_panelBmp[PanelBackground].get());
    // Blue bands lightening downwards, the header and its double rule.
    FillGradientRoundRect(2, dc, 0, 0, W, H, 3, 1, 0, 0, 130, 0, 0);
    m_pOldFont = dc->SelectObject(&m_fontTimes20);
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    const COLORREF oldColor = dc->SetTextColor(ColorOf(palette::kBlack));
    dc->TextOut(19, 10, CString(kTitleHeader));
    dc->SetTextColor(ColorOf(palette::kTitleShade));
    dc->TextOut(20, 11, CString(kTitleHeader));
    dc->SetTextColor(oldColor);
    dc->SetBkMode(oldMode);
    dc->SelectObject(m_pOldFont);
    CPen grey(PS_SOLID, 2, ColorOf(palette::kTitleShade));
    CPen black(PS_SOLID, 2, ColorOf(palette::kBlack));
    m_pOldPen = dc->SelectObject(&grey);
    dc->MoveTo(20, 45);
    dc->LineTo(W - 20, 45);
    dc->SelectObject(&black);
    dc->MoveTo(20, 47);
    dc->LineTo(W - 20, 47);
    dc->SelectObject(m_pOldPen);

    // The opening's backdrop: blue bands darkening downwards.
    dc->SelectObject(m_panelBmp[PanelBackdrop].get());
    FillGradientRoundRect(-2, dc, 0, 0, W, H, 2, 1, 0, 0, 250, 0, 0);

    // The argument-label box: white, with a line between the two edits.
    dc->SelectObject(m_argLabelBmp[ArgLabelEmpty].get());
    const int w = m_argLabelClient.w;
    const int h = m_argLabelClient.h;
    dc->FillSolidRect(0, 0, w, h, ColorOf(palette::kWhite));
    m_pOldPen = dc->SelectObject(&m_penBlack);
    dc->MoveTo(0, h / 2);
    dc->LineTo(w, h / 2);
    dc->SelectObject(m_pOldPen);
    dc->SelectObject(oldBitmap);
}
