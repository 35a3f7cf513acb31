// The opening and the title: the opening's slide hands over to the title, a
// title paint with its loop stopped draws one still frame with the caption
// centred, and the window closes at once from either.
#include <gtest/gtest.h>

#include <chrono>

#include "tests/ui/dialog_driver.h"

namespace {

using Clock = std::chrono::steady_clock;

CRect PanelRect(const CPropertiesDlg& dlg)
{
    const LayoutBox& p = dlg.m_titlePanel;
    return CRect(p.x, p.y, p.x + p.w, p.y + p.h);
}

// The light caption (RGB(220,220,220)) against the blue panel, the grey
// header and the black shadows.
bool IsCaptionInk(COLORREF c) { return GetRValue(c) > 190 && GetGValue(c) > 190 && GetBValue(c) > 190; }

// Polls from the message loop every few milliseconds until the test is done.
void Poll(std::function<bool()> step)
{
    PostDelayedTask(5, [step] {
        if (!step())
            Poll(step);
    });
}

TEST(TitleScreen, OpeningSlidesInThenHandsOverToTheTitle)
{
    DialogDriver d;
    CPropertiesDlg& dlg = d.dlg;
    const Clock::time_point start = Clock::now();
    COLORREF bottomDuringOpening = 0, bottomOnTitle = 0;
    bool sampled = false;
    double toTitle = 0;
    Watchdog watchdog(std::chrono::seconds(30));
    dlg.m_screen = ScreenOpening;
    Poll([&] {
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        const CRect panel = PanelRect(dlg);
        if (!sampled && ms > 300 && dlg.m_screen == ScreenOpening) {
            bottomDuringOpening = d.Pixel(panel.left + 10, panel.bottom - 1);
            sampled = true;
        }
        if (dlg.m_screen != ScreenTitle)
            return false;
        toTitle = ms;
        // Let the title draw its first frame.
        PostDelayedTask(120, [&, panel] {
            bottomOnTitle = d.Pixel(panel.left + 10, panel.bottom - 1);
            dlg.EndDialog(IDOK);
        });
        return true;
    });
    dlg.DoModal();
    ASSERT_TRUE(sampled);
    // Mid-slide the bottom row still shows the backdrop, 2-pixel bands darkening
    // from RGB(0,0,250); on the title it shows the title background, 3-pixel
    // bands lightening from RGB(0,0,130).
    const int H = dlg.m_titlePanel.h;
    EXPECT_EQ(bottomDuringOpening, RGB(0, 0, std::max(0, 250 - (H - 1) / 2)));
    const int k = (H - 1) / 3;
    EXPECT_EQ(bottomOnTitle, RGB(std::min(k, 255), std::min(k, 255), std::min(130 + k, 255)));
    // Thirty 50 ms steps of the slide and the pause come before the title.
    EXPECT_GE(toTitle, 1500.0);
}

TEST(TitleScreen, StoppedTitleShowsOneStillFrameWithTheCaptionCentred)
{
    DialogDriver d;
    CRect first, later;
    Watchdog watchdog(std::chrono::seconds(30));
    d.dlg.m_screen = ScreenTitle;
    d.dlg.m_titleLoop = 0;
    PostDelayedTask(150, [&] { first = BoxWhere(d, PanelRect(d.dlg), IsCaptionInk); });
    // Were the scroll running, the caption would have risen by 3 pixels a tick.
    PostDelayedTask(450, [&] {
        later = BoxWhere(d, PanelRect(d.dlg), IsCaptionInk);
        d.dlg.EndDialog(IDOK);
    });
    d.dlg.DoModal();
    const CRect panel = PanelRect(d.dlg);
    ASSERT_FALSE(first.IsRectEmpty());
    EXPECT_EQ(d.dlg.m_screen, ScreenTitle);
    EXPECT_NEAR(first.CenterPoint().x, panel.CenterPoint().x, 6);
    EXPECT_NEAR(first.CenterPoint().y, panel.CenterPoint().y, 6);
    // Nothing of the caption over the header rows.
    EXPECT_GE(first.top, panel.top + 46);
    EXPECT_EQ(later, first);
}

TEST(TitleScreen, ClosingEndsTheOpeningAndTheTitleAtOnce)
{
    struct Row {
        const char* name;
        int afterMs;  // from the start of the run
        bool altF4;   // else the caption's close button
        ScreenState expectedWhenClosed;
    };
    const Row rows[] = {
        {"close button during the opening", 300, false, ScreenOpening},
        {"Alt+F4 during the opening", 300, true, ScreenOpening},
        {"close button on the title", 2600, false, ScreenTitle},
        {"Alt+F4 on the title", 2600, true, ScreenTitle},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DialogDriver d;
        Watchdog watchdog(std::chrono::seconds(30));
        Clock::time_point closed;
        ScreenState whenClosed = ScreenWork;
        d.dlg.m_screen = ScreenOpening;
        PostDelayedTask(row.afterMs, [&] {
            whenClosed = d.dlg.m_screen;
            closed = Clock::now();
            if (row.altF4)
                SimulateKey(VK_F4, true);
            else
                SimulateCloseRequest(&d.dlg);
        });
        d.dlg.DoModal();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - closed).count();
        EXPECT_EQ(whenClosed, row.expectedWhenClosed);
        EXPECT_LT(ms, 1000.0);
        EXPECT_EQ(d.dlg.m_titleLoop, 0);
    }
}

}  // namespace
