// The paint handler: the opening and the title scroll, or the working view
// (the table, handed over at once or through the animated change of look, and
// the argument-label box). Every picture reaches the window as one block copy
// of a finished off-screen frame.
#include <algorithm>

#include "app/PropertiesDlg.h"
#include "calculation/InputModes.h"

namespace {

constexpr UINT_PTR kFrameTimer = 1;
constexpr UINT kTransitionFrameMs = 25;
constexpr int kTicksPerTimerMessage = 5;

}  // namespace

void CPropertiesDlg::OnPaint()
{
    CPaintDC dc(this);
    if (m_screen == ScreenOpening)
        PlayOpening(dc);
    // The opening hands over to the state it finds: the title, or the working
    // view when a click during the opening has already left the title.
    if (m_screen == ScreenTitle) {
        ScrollTitle(dc);
        return;
    }
    if (m_screen == ScreenWork) {
        ComposeTable();
        if (m_hotRow != kNoRow)
            DrawCaptionPopup();
        ShowTable(dc);
        DrawArgumentLabel(dc);
    }
}

// A frame of the change of look: the old picture with an sx × sy block of the
// new table moved in from the corner of the current transition.
void CPropertiesDlg::ComposeTransitionFrame(int sx, int sy)
{
    const int W = m_tableRect.w;
    const int H = m_tableRect.h;
    CDC* table = m_memDC[DcTable].get();
    CDC* old = m_memDC[DcPrevious].get();
    CDC* frame = m_memDC[DcFrame].get();
    CBitmap* old3 = old->SelectObject(m_tableBmp[TableLastShown].get());
    CBitmap* old4 = frame->SelectObject(m_tableBmp[TableTransition].get());
    frame->BitBlt(0, 0, W, H, old, 0, 0, SRCCOPY);
    switch (m_colorTransition) {
    case FromTopLeft: frame->BitBlt(0, 0, sx, sy, table, W - sx, H - sy, SRCCOPY); break;
    case FromTopRight: frame->BitBlt(W - sx, 0, sx, sy, table, 0, H - sy, SRCCOPY); break;
    case FromBottomRight: frame->BitBlt(W - sx, H - sy, sx, sy, table, 0, 0, SRCCOPY); break;
    default: frame->BitBlt(0, H - sy, sx, sy, table, W - sx, H - sy, SRCCOPY); break;  // AtBottomLeft
    }
    frame->SelectObject(old4);
    old->SelectObject(old3);
}

// The finished table (m_tableBmp[TableWorking] in m_memDC[DcTable]) to the screen, through a
// transition of a few frames when the look has changed since the last paint.
void CPropertiesDlg::ShowTable(CPaintDC& screen)
{
    const int W = m_tableRect.w;
    const int H = m_tableRect.h;
    CDC* table = m_memDC[DcTable].get();
    if (m_colorOn != m_colorPainted)
        PlayTransition(screen);
    // The table as last shown starts the next transition.
    CDC* old = m_memDC[DcPrevious].get();
    CBitmap* old3 = old->SelectObject(m_tableBmp[TableLastShown].get());
    old->BitBlt(0, 0, W, H, table, 0, 0, SRCCOPY);
    old->SelectObject(old3);
    m_colorPainted = m_colorOn;
    screen.BitBlt(m_tableRect.x, m_tableRect.y, W, H, table, 0, 0, SRCCOPY);
}

// The frames of a change of look, one per tick, from the old picture to the
// whole new table.
void CPropertiesDlg::PlayTransition(CPaintDC& screen)
{
    const int W = m_tableRect.w;
    const int H = m_tableRect.h;
    SetTimer(kFrameTimer, kTransitionFrameMs, nullptr);
    const int kx = 10 * W / H;
    int sx = -kx;
    int sy = -10;
    for (;;) {
        sx = std::min(sx + kx, W);
        sy = std::min(sy + 10, H);
        ComposeTransitionFrame(sx, sy);
        CDC* frame = m_memDC[DcFrame].get();
        CBitmap* old4 = frame->SelectObject(m_tableBmp[TableTransition].get());
        screen.BitBlt(m_tableRect.x, m_tableRect.y, W, H, frame, 0, 0, SRCCOPY);
        frame->SelectObject(old4);
        if (sx >= W || !WaitForTimerTick())
            break;
    }
    KillTimer(kFrameTimer);
}

// The white box left of the argument edits, naming them: "ps" or "ts" beside
// the first edit, or "p" over the second argument's letter.
void CPropertiesDlg::DrawArgumentLabel(CPaintDC& screen)
{
    const int W = m_argLabelClient.w;
    const int H = m_argLabelClient.h;
    CDC* box = m_memDC[DcSource].get();
    CDC* work = m_memDC[DcArgLabel].get();
    CBitmap* old1 = box->SelectObject(m_argLabelBmp[ArgLabelEmpty].get());
    CBitmap* old6 = work->SelectObject(m_argLabelBmp[ArgLabelWorking].get());
    work->BitBlt(0, 0, W, H, box, 0, 0, SRCCOPY);
    if (m_calc.m_modeCode != NoMode) {
        m_pOldFont = work->SelectObject(&m_fontArial15);
        const InputModeFacts& mode = InputModeOf(m_calc.m_modeCode);
        const CString first(std::string(mode.firstLetter));
        if (mode.secondLetter.empty()) {
            const CSize e = work->GetTextExtent(first);
            work->TextOut((W - e.cx) / 2 + 1, (H / 2 - e.cy) / 2, first);
        } else {
            const CString second(std::string(mode.secondLetter));
            const CSize e = work->GetTextExtent(first);
            const int w2 = work->GetTextExtent(second).cx;
            work->TextOut((W - e.cx) / 2, (H / 2 - e.cy) / 2 - 2, first);
            work->TextOut((W - w2) / 2, (H / 2 - e.cy) / 2 + H / 2, second);
        }
        work->SelectObject(m_pOldFont);
    }
    screen.BitBlt(m_argLabelClient.x, m_argLabelClient.y, W, H, work, 0, 0, SRCCOPY);
    work->SelectObject(old6);
    box->SelectObject(old1);
}

void CPropertiesDlg::OnTimer(UINT_PTR id)
{
    m_timerTicks += kTicksPerTimerMessage;
    CDialog::OnTimer(id);
}

// Dispatches the program's messages (clicks, moves, the close request) until
// the next tick of a running timer; waits without spinning between messages.
bool CPropertiesDlg::WaitForTimerTick()
{
    m_timerTicks = 0;
    while (m_timerTicks <= 4) {
        if (!PumpMessage())
            return false;
    }
    return true;
}
