// The opening, which slides the captioned title panel down from the top, and
// the title scroll, which moves the caption up under the header until the
// first click. Both run inside the paint, one frame per timer tick.
#include <algorithm>

#include "app/PropertiesDlg.h"
#include "view/TitleCaption.h"

namespace {

constexpr UINT_PTR kFrameTimer = 1;   // the opening and the colour transition
constexpr UINT_PTR kScrollTimer = 2;  // the title scroll
constexpr UINT kOpeningFrameMs = 50;
constexpr UINT kOpeningPauseMs = 400;
constexpr UINT kScrollFrameMs = 50;
constexpr COLORREF kCaptionColour = ColorOf(palette::kTitleCaption);

// The caption with its shadow one pixel up and left.
void DrawCaption(CDC* dc, const CaptionPlace& at, int y)
{
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(ColorOf(palette::kBlack));
    dc->TextOut(at.x1 - 1, y - 1, CString(kCaptionLine1));
    dc->TextOut(at.x2 - 1, y + at.h1 - 1, CString(kCaptionLine2));
    dc->SetTextColor(kCaptionColour);
    dc->TextOut(at.x1, y, CString(kCaptionLine1));
    dc->TextOut(at.x2, y + at.h1, CString(kCaptionLine2));
    dc->SetBkMode(oldMode);
}

}  // namespace

// Where the two caption lines stand in the panel; the first line's extent is
// kept in m_textExtent.
CaptionPlace CPropertiesDlg::PlaceCaption(CDC* dc)
{
    m_pOldFont = dc->SelectObject(&m_fontTimes30);
    m_textExtent = dc->GetTextExtent(CString(kCaptionLine1));
    const int w2 = dc->GetTextExtent(CString(kCaptionLine2)).cx;
    dc->SelectObject(m_pOldFont);
    CaptionPlace at;
    at.x1 = (m_titlePanel.w - m_textExtent.cx) / 2 - 5;
    at.x2 = (m_titlePanel.w - w2) / 2;
    at.h1 = m_textExtent.cy;
    at.yStart = (m_titlePanel.h - 2 * at.h1) / 2 + 3;
    return at;
}

void CPropertiesDlg::ShowPanelFrame(CDC& screen)
{
    CDC* frame = m_memDC[DcFrame].get();
    CBitmap* old = frame->SelectObject(m_panelBmp[PanelFrame].get());
    screen.BitBlt(m_titlePanel.x, m_titlePanel.y, m_titlePanel.w, m_titlePanel.h, frame, 0, 0, SRCCOPY);
    frame->SelectObject(old);
}

// The title background with the caption in its centre, for the opening.
void CPropertiesDlg::DrawCaptionedPanel()
{
    CDC* background = m_memDC[DcTitle].get();
    CDC* captioned = m_memDC[DcSource].get();
    CBitmap* old2 = background->SelectObject(m_panelBmp[PanelBackground].get());
    CBitmap* old1 = captioned->SelectObject(m_panelBmp[PanelCaptioned].get());
    captioned->BitBlt(0, 0, m_titlePanel.w, m_titlePanel.h, background, 0, 0, SRCCOPY);
    const CaptionPlace at = PlaceCaption(captioned);
    m_pOldFont = captioned->SelectObject(&m_fontTimes30);
    DrawCaption(captioned, at, at.yStart);
    captioned->SelectObject(m_pOldFont);
    captioned->SelectObject(old1);
    background->SelectObject(old2);
}

// Opening frame s: the lowest s rows of the captioned panel over the top of
// the backdrop, so that the panel slides down from the upper edge.
void CPropertiesDlg::ComposeOpeningFrame(int s)
{
    const int W = m_titlePanel.w;
    const int H = m_titlePanel.h;
    CDC* backdrop = m_memDC[DcPrevious].get();
    CDC* captioned = m_memDC[DcSource].get();
    CDC* frame = m_memDC[DcFrame].get();
    CBitmap* old3 = backdrop->SelectObject(m_panelBmp[PanelBackdrop].get());
    CBitmap* old1 = captioned->SelectObject(m_panelBmp[PanelCaptioned].get());
    CBitmap* old4 = frame->SelectObject(m_panelBmp[PanelFrame].get());
    frame->BitBlt(0, 0, W, H, backdrop, 0, 0, SRCCOPY);
    frame->BitBlt(0, 0, W, s, captioned, 0, H - s, SRCCOPY);
    frame->SelectObject(old4);
    captioned->SelectObject(old1);
    backdrop->SelectObject(old3);
}

// Title frame: the background and the caption at y, below the header rows.
void CPropertiesDlg::ComposeTitleFrame(const CaptionPlace& at, int y, CRgn* belowHeader)
{
    CDC* background = m_memDC[DcTable].get();
    CDC* frame = m_memDC[DcSource].get();
    CBitmap* old0 = background->SelectObject(m_panelBmp[PanelBackground].get());
    CBitmap* old1 = frame->SelectObject(m_panelBmp[PanelFrame].get());
    frame->BitBlt(0, 0, m_titlePanel.w, m_titlePanel.h, background, 0, 0, SRCCOPY);
    frame->SelectClipRgn(belowHeader);
    m_pOldFont = frame->SelectObject(&m_fontTimes30);
    DrawCaption(frame, at, y);
    frame->SelectObject(m_pOldFont);
    frame->SelectClipRgn(nullptr);
    frame->SelectObject(old1);
    background->SelectObject(old0);
}

void CPropertiesDlg::PlayOpening(CPaintDC& screen)
{
    DrawCaptionedPanel();
    SetTimer(kFrameTimer, kOpeningFrameMs, nullptr);
    const int H = m_titlePanel.h;
    const int step = std::max(1, H / 30);
    bool going = true;
    for (int s = 0;; s = std::min(s + step, H)) {
        ComposeOpeningFrame(s);
        ShowPanelFrame(screen);
        if (s == H)
            break;
        // A right click may have switched to the title meanwhile.
        going = WaitForTimerTick() && m_screen == ScreenOpening;
        if (!going)
            break;
    }
    if (going) {
        SetTimer(kFrameTimer, kOpeningPauseMs, nullptr);
        WaitForTimerTick();
    }
    if (m_screen == ScreenOpening)
        m_screen = ScreenTitle;
    KillTimer(kFrameTimer);
}

void CPropertiesDlg::ScrollTitle(CPaintDC& screen)
{
    const CaptionPlace at = PlaceCaption(m_memDC[DcSource].get());
    int y = at.yStart;
    SetTimer(kScrollTimer, kScrollFrameMs, nullptr);
    CRgn belowHeader;
    belowHeader.CreateRectRgn(0, kTitleHeaderRows, m_titlePanel.w, m_titlePanel.h);
    do {
        y -= 3;
        ComposeTitleFrame(at, y, &belowHeader);
        // Once the caption has left at the top it re-enters from the bottom.
        if (y + 2 * at.h1 <= 0)
            y = m_titlePanel.h;
        ShowPanelFrame(screen);
        if (!WaitForTimerTick())
            break;
    } while (m_titleLoop != TitleStops);
    KillTimer(kScrollTimer);
    belowHeader.DeleteObject();
}
