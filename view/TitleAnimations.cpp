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
constexpr COLORREF kCaptionColour = RGB(220, 220, 220);

// The caption with its shadow one pixel up and left.
void DrawCaption(CDC* dc, int x1, int x2, int y, int h1)
{
    dc->SetTextColor(RGB(0, 0, 0));
    dc->TextOut(x1 - 1, y - 1, CString(kCaptionLine1));
    dc->TextOut(x2 - 1, y + h1 - 1, CString(kCaptionLine2));
    dc->SetTextColor(kCaptionColour);
    dc->TextOut(x1, y, CString(kCaptionLine1));
    dc->TextOut(x2, y + h1, CString(kCaptionLine2));
}

}  // namespace

void CPropertiesDlg::PlayOpening(CPaintDC& screen)
{
    const int W = m_titlePanel.w;
    const int H = m_titlePanel.h;
    CDC* backdrop = m_memDC[3].get();
    CDC* background = m_memDC[2].get();
    CDC* captioned = m_memDC[1].get();
    CDC* frame = m_memDC[4].get();
    CBitmap* old3 = backdrop->SelectObject(m_panelBmp[3].get());
    CBitmap* old2 = background->SelectObject(m_panelBmp[0].get());
    CBitmap* old1 = captioned->SelectObject(m_panelBmp[2].get());
    CBitmap* old4 = frame->SelectObject(m_panelBmp[1].get());

    captioned->BitBlt(0, 0, W, H, background, 0, 0, SRCCOPY);
    m_pOldFont = captioned->SelectObject(&m_fontTimes30);
    const int oldMode = captioned->SetBkMode(TRANSPARENT);
    const CSize e1 = captioned->GetTextExtent(CString(kCaptionLine1));
    const int w2 = captioned->GetTextExtent(CString(kCaptionLine2)).cx;
    const int x1 = (W - e1.cx) / 2 - 5;
    const int x2 = (W - w2) / 2;
    DrawCaption(captioned, x1, x2, (H - 2 * e1.cy) / 2 + 3, e1.cy);
    captioned->SetBkMode(oldMode);
    captioned->SelectObject(m_pOldFont);

    SetTimer(kFrameTimer, kOpeningFrameMs, nullptr);
    const int step = std::max(1, H / 30);
    bool going = true;
    for (int s = 0;; s = std::min(s + step, H)) {
        frame->BitBlt(0, 0, W, H, backdrop, 0, 0, SRCCOPY);
        frame->BitBlt(0, 0, W, s, captioned, 0, H - s, SRCCOPY);
        screen.BitBlt(m_titlePanel.x, m_titlePanel.y, W, H, frame, 0, 0, SRCCOPY);
        if (s == H) break;
        // A right click may have switched to the title meanwhile.
        going = WaitForTimerTick() && m_screen == ScreenOpening;
        if (!going) break;
    }
    if (going) {
        SetTimer(kFrameTimer, kOpeningPauseMs, nullptr);
        WaitForTimerTick();
    }
    if (m_screen == ScreenOpening) m_screen = ScreenTitle;
    KillTimer(kFrameTimer);

    frame->SelectObject(old4);
    captioned->SelectObject(old1);
    background->SelectObject(old2);
    backdrop->SelectObject(old3);
}

void CPropertiesDlg::ScrollTitle(CPaintDC& screen)
{
    const int W = m_titlePanel.w;
    const int H = m_titlePanel.h;
    CDC* background = m_memDC[0].get();
    CDC* frame = m_memDC[1].get();
    CBitmap* old0 = background->SelectObject(m_panelBmp[0].get());
    CBitmap* old1 = frame->SelectObject(m_panelBmp[1].get());

    m_pOldFont = frame->SelectObject(&m_fontTimes30);
    m_textExtent = frame->GetTextExtent(CString(kCaptionLine1));
    const int h1 = m_textExtent.cy;
    const int x1 = (W - m_textExtent.cx) / 2 - 5;
    const int x2 = (W - frame->GetTextExtent(CString(kCaptionLine2)).cx) / 2;
    frame->SelectObject(m_pOldFont);
    int y = (H - 2 * h1) / 2 + 3;

    SetTimer(kScrollTimer, kScrollFrameMs, nullptr);
    CRgn below;
    below.CreateRectRgn(0, kTitleHeaderRows, W, H);
    do {
        y -= 3;
        frame->BitBlt(0, 0, W, H, background, 0, 0, SRCCOPY);
        frame->SelectClipRgn(&below);
        m_pOldFont = frame->SelectObject(&m_fontTimes30);
        const int oldMode = frame->SetBkMode(TRANSPARENT);
        DrawCaption(frame, x1, x2, y, h1);
        frame->SetBkMode(oldMode);
        frame->SelectObject(m_pOldFont);
        frame->SelectClipRgn(nullptr);
        // Once the caption has left at the top it re-enters from the bottom.
        if (y + 2 * h1 <= 0) y = H;
        screen.BitBlt(m_titlePanel.x, m_titlePanel.y, W, H, frame, 0, 0, SRCCOPY);
        if (!WaitForTimerTick()) break;
    } while (m_titleLoop != 0);
    KillTimer(kScrollTimer);
    below.DeleteObject();

    frame->SelectObject(old1);
    background->SelectObject(old0);
}
