// The window layer: paint delivery, timers, the nested wait, the modal run,
// keyboard routing, data exchange and the controls' notifications.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/TestSupport.h"

constexpr UINT_PTR kWatchdogTimer = 999;
constexpr UINT kWatchdogMs = 5000;
constexpr int kWatchdogResult = -99;

// A dialog of template 102 whose handlers write what reaches them into a log
// (entries made while a paint runs are marked); a test gives it the steps to
// run from inside its modal loop.
class ProbeDialog : public CDialog {
public:
    ProbeDialog() : CDialog(102) {}

    // Steps of a test: `setUp` runs in the set-up, `afterFirstPaint` once the
    // window is shown and its first paint is done.
    std::function<void()> setUp;
    std::function<void()> afterFirstPaint;
    std::function<void(CPaintDC&)> paint;
    std::function<BOOL(MSG*)> hook;
    std::function<void(UINT key)> keyDown;
    std::function<void(CDataExchange*)> exchange;
    std::function<void(int id, UINT code)> notified;

    std::vector<std::string> log;
    std::vector<PAINTSTRUCT> paints;
    std::map<UINT_PTR, int> timerTicks;
    bool painting = false;
    int ticks = 0;

    // Runs a step from the message loop later, unless the dialog is gone by then.
    void Later(std::function<void()> step, bool afterPaints = false)
    {
        std::weak_ptr<bool> alive = m_alive;
        auto guarded = [alive, step] {
            if (alive.lock())
                step();
        };
        if (afterPaints)
            PostIdleTask(guarded);
        else
            PostTask(guarded);
    }

    // The animation wait of the painters: until the next timer tick.
    bool WaitForTick()
    {
        ticks = 0;
        while (ticks <= 4) {
            if (!PumpMessage())
                return false;
        }
        return true;
    }

    void Log(const std::string& entry) { log.push_back(painting ? "[paint] " + entry : entry); }
    CWnd* Item(int id) { return GetDlgItem(id); }
    CEdit* Edit(int id) { return static_cast<CEdit*>(GetDlgItem(id)); }
    CButton* Button(int id) { return static_cast<CButton*>(GetDlgItem(id)); }
    CString Text(int id)
    {
        CString s;
        GetDlgItemText(id, s);
        return s;
    }
    void Show(std::initializer_list<int> ids)
    {
        for (int id : ids)
            GetDlgItem(id)->ShowWindow(SW_SHOW);
    }
    COLORREF SurfacePixel(int x, int y)
    {
        CClientDC dc(this);
        return dc.GetPixel(x, y);
    }

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        SetTimer(kWatchdogTimer, kWatchdogMs, nullptr);
        if (setUp)
            setUp();
        Later([this] {
            Later(
                [this] {
                    if (afterFirstPaint)
                        afterFirstPaint();
                },
                true);
        });
        return FALSE;
    }

    void OnPaint() override
    {
        if (painting)
            Log("nested paint");
        painting = true;
        Log("paint " + std::to_string(paints.size() + 1));
        {
            CPaintDC dc(this);
            paints.push_back(dc.m_ps);
            if (paint)
                paint(dc);
        }
        painting = false;
        Log("paint " + std::to_string(paints.size()) + " done");
    }

    void OnTimer(UINT_PTR id) override
    {
        if (id == kWatchdogTimer) {
            ADD_FAILURE() << "the dialog did not end in time";
            EndDialog(kWatchdogResult);
            return;
        }
        ++timerTicks[id];
        ticks += 5;
    }

    void OnLButtonDown(UINT, CPoint p) override { Log("left down " + std::to_string(p.x) + "," + std::to_string(p.y)); }
    void OnLButtonUp(UINT, CPoint p) override { Log("left up " + std::to_string(p.x) + "," + std::to_string(p.y)); }
    void OnClose() override
    {
        Log("close");
        CDialog::OnClose();
    }
    void OnOK() override
    {
        Log("ok");
        CDialog::OnOK();
    }
    void OnKeyDown(UINT key, UINT, UINT) override
    {
        Log("key down " + std::to_string(key));
        if (keyDown)
            keyDown(key);
    }
    void OnVScroll(UINT code, UINT position, CScrollBar*) override
    {
        Log("scroll " + std::to_string(code) + " " + std::to_string(position));
    }
    BOOL PreTranslateMessage(MSG* msg) override { return hook ? hook(msg) : CDialog::PreTranslateMessage(msg); }
    void DoDataExchange(CDataExchange* dx) override
    {
        if (exchange)
            exchange(dx);
    }
    void PostNcDestroy() override { Log("destroyed"); }

    void Notified(const char* what, int id, UINT code)
    {
        Log(std::string(what) + " " + std::to_string(id));
        if (notified)
            notified(id, code);
    }
    void OnClicked1000() { Notified("clicked", 1000, BN_CLICKED); }
    void OnClicked1002() { Notified("clicked", 1002, BN_CLICKED); }
    void OnClicked1003() { Notified("clicked", 1003, BN_CLICKED); }
    void OnClicked1006() { Notified("clicked", 1006, BN_CLICKED); }
    void OnClicked1027() { Notified("clicked", 1027, BN_CLICKED); }
    void OnChange1010() { Notified("changed", 1010, EN_CHANGE); }
    void OnChange1011() { Notified("changed", 1011, EN_CHANGE); }
    void OnFocus1010() { Notified("focus", 1010, EN_SETFOCUS); }
    void OnFocus1011() { Notified("focus", 1011, EN_SETFOCUS); }
    void OnCloseup1033() { Notified("closeup", 1033, CBN_CLOSEUP); }

    DECLARE_MESSAGE_MAP()

private:
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

BEGIN_MESSAGE_MAP(ProbeDialog, CDialog)
ON_BN_CLICKED(1000, OnClicked1000)
ON_BN_CLICKED(1002, OnClicked1002)
ON_BN_CLICKED(1003, OnClicked1003)
ON_BN_CLICKED(1006, OnClicked1006)
ON_BN_CLICKED(1027, OnClicked1027)
ON_EN_CHANGE(1010, OnChange1010)
ON_EN_CHANGE(1011, OnChange1011)
ON_EN_SETFOCUS(1010, OnFocus1010)
ON_EN_SETFOCUS(1011, OnFocus1011)
ON_CBN_CLOSEUP(1033, OnCloseup1033)
END_MESSAGE_MAP()

// Position of an entry in the log, or -1.
int IndexOf(const std::vector<std::string>& log, const std::string& entry)
{
    for (size_t i = 0; i < log.size(); ++i) {
        if (log[i] == entry)
            return static_cast<int>(i);
    }
    return -1;
}

int CountOf(const std::vector<std::string>& log, const std::string& entry)
{
    int n = 0;
    for (const std::string& e : log)
        n += e == entry;
    return n;
}

std::string Joined(const std::vector<std::string>& log)
{
    std::string s;
    for (const std::string& e : log)
        s += e + "\n";
    return s;
}

namespace {

constexpr COLORREF kFace = RGB(192, 192, 192);
constexpr COLORREF kRed = RGB(255, 0, 0);

class Window : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InitPlatform(); }
};

CRect ClientRect(CWnd* w)
{
    CRect r;
    w->GetClientRect(&r);
    return r;
}

TEST_F(Window, InvalidationsCoalesceIntoOnePaintOfTheirUnion)
{
    ProbeDialog d;
    const CRect first(10, 10, 30, 20);
    const CRect second(50, 40, 60, 70);
    d.paint = [&](CPaintDC& dc) { dc.FillSolidRect(0, 0, 2000, 2000, kRed); };
    d.afterFirstPaint = [&] {
        d.paint = [&](CPaintDC& dc) { dc.FillSolidRect(0, 0, 2000, 2000, RGB(0, 0, 255)); };
        d.InvalidateRect(&first, FALSE);
        d.InvalidateRect(&second, FALSE);
        d.Later([&] { d.EndDialog(IDOK); }, true);
    };
    EXPECT_EQ(d.DoModal(), IDOK);
    ASSERT_EQ(d.paints.size(), 2u) << Joined(d.log);
    EXPECT_EQ(CRect(d.paints[1].rcPaint), CRect(10, 10, 60, 70));
    EXPECT_FALSE(d.paints[1].fErase);
}

TEST_F(Window, PaintDrawsOnlyIntoTheInvalidAreaAndErasesItWhenAsked)
{
    ProbeDialog d;
    const CRect first(10, 10, 30, 20);
    const CRect second(50, 40, 60, 70);
    COLORREF atStart = 0;
    COLORREF between = 0, inFirst = 0, inSecond = 0, outside = 0;
    d.paint = [&](CPaintDC& dc) { dc.FillSolidRect(0, 0, 2000, 2000, kRed); };
    d.afterFirstPaint = [&] {
        d.paint = [&](CPaintDC& dc) {
            atStart = d.SurfacePixel(15, 15);
            dc.FillSolidRect(0, 0, 2000, 2000, RGB(0, 0, 255));
        };
        d.InvalidateRect(&first, TRUE);
        d.InvalidateRect(&second, FALSE);
        d.Later(
            [&] {
                inFirst = d.SurfacePixel(29, 19);
                inSecond = d.SurfacePixel(50, 40);
                between = d.SurfacePixel(40, 30);
                outside = d.SurfacePixel(30, 20);
                d.EndDialog(IDOK);
            },
            true);
    };
    d.DoModal();
    ASSERT_EQ(d.paints.size(), 2u);
    EXPECT_TRUE(d.paints[1].fErase);
    EXPECT_EQ(atStart, kFace);  // erased to the dialog face before the handler drew
    EXPECT_EQ(inFirst, RGB(0, 0, 255));
    EXPECT_EQ(inSecond, RGB(0, 0, 255));
    EXPECT_EQ(between, kRed);  // inside the bounding box, outside both areas
    EXPECT_EQ(outside, kRed);
}

TEST_F(Window, RequestsDuringAPaintAreServedOnceAfterItReturns)
{
    ProbeDialog d;
    const CRect area(0, 0, 40, 40);
    d.afterFirstPaint = [&] {
        d.paint = [&](CPaintDC&) {
            if (d.paints.size() != 2)
                return;
            d.InvalidateRect(&area, FALSE);
            d.UpdateWindow();  // held, not nested
            d.Log("update returned");
            d.SetTimer(1, 10, nullptr);
            d.WaitForTick();
            d.WaitForTick();
            d.InvalidateRect(&area, FALSE);
            d.KillTimer(1);
            // Posted now, the end comes after the paint (a step posted before
            // would run inside its waits).
            d.Later([&] { d.EndDialog(IDOK); }, true);
        };
        d.Invalidate(FALSE);
    };
    d.DoModal();
    EXPECT_EQ(CountOf(d.log, "[paint] nested paint"), 0) << Joined(d.log);
    ASSERT_EQ(d.paints.size(), 3u) << Joined(d.log);
    EXPECT_LT(IndexOf(d.log, "[paint] update returned"), IndexOf(d.log, "paint 2 done"));
    EXPECT_EQ(IndexOf(d.log, "paint 2 done") + 1, IndexOf(d.log, "[paint] paint 3"));
    EXPECT_EQ(CRect(d.paints[2].rcPaint), area);
}

TEST_F(Window, UpdateWindowPaintsBeforeReturning)
{
    ProbeDialog d;
    size_t before = 0, afterUpdate = 0, afterIdleUpdate = 0;
    d.afterFirstPaint = [&] {
        CRect r(5, 5, 15, 15);
        before = d.paints.size();
        d.InvalidateRect(&r, FALSE);
        d.UpdateWindow();
        afterUpdate = d.paints.size();
        d.UpdateWindow();  // nothing is invalid
        afterIdleUpdate = d.paints.size();
        d.EndDialog(IDOK);
    };
    d.DoModal();
    EXPECT_EQ(afterUpdate, before + 1);
    EXPECT_EQ(afterIdleUpdate, afterUpdate);
}

TEST_F(Window, ButtonClickDuringAPaintWaitArrivesAfterThePaint)
{
    ProbeDialog d;
    d.afterFirstPaint = [&] {
        d.paint = [&](CPaintDC&) {
            if (d.paints.size() != 2)
                return;
            SimulateClick(d.Item(1006));
            SimulateMouse(&d, WM_LBUTTONDOWN, CPoint(100, 50));
            d.SetTimer(1, 10, nullptr);
            for (int i = 0; i < 3; ++i)
                d.WaitForTick();
            d.KillTimer(1);
            d.Later([&] { d.EndDialog(IDOK); }, true);
        };
        d.Invalidate(FALSE);
    };
    d.DoModal();
    // The mouse message is dispatched inside the wait, the click after the paint.
    EXPECT_GE(IndexOf(d.log, "[paint] left down 100,50"), 0) << Joined(d.log);
    int done = IndexOf(d.log, "paint 2 done");
    int clicked = IndexOf(d.log, "clicked 1006");
    ASSERT_GE(clicked, 0) << Joined(d.log);
    EXPECT_GT(clicked, done);
}

TEST_F(Window, TimersReachTheHandlerWithTheirIdentifiers)
{
    ProbeDialog d;
    d.afterFirstPaint = [&] {
        d.SetTimer(7, 10, nullptr);
        d.SetTimer(9, 15, nullptr);
        d.SetTimer(7, 12, nullptr);  // replaces the first timer 7
        while (d.timerTicks[7] < 2 || d.timerTicks[9] < 2)
            d.WaitForTick();
        d.KillTimer(7);
        int sevens = d.timerTicks[7];
        int nines = d.timerTicks[9];
        while (d.timerTicks[9] < nines + 3)
            d.WaitForTick();
        EXPECT_EQ(d.timerTicks[7], sevens);
        d.KillTimer(9);
        d.EndDialog(IDOK);
    };
    d.DoModal();
    EXPECT_EQ(d.timerTicks.size(), 2u);
    EXPECT_EQ(d.timerTicks.count(7), 1u);
    EXPECT_EQ(d.timerTicks.count(9), 1u);
}

// The tests' timer scale shortens every period set while it is in force, and
// only those: a minute's timer set under a scale of 1/1000 ticks long before a
// task three seconds away, and one set after the scale is back to 1 does not
// tick before a task a tenth of a second away.
TEST_F(Window, TimerScaleShortensOnlyThePeriodsSetWhileItHolds)
{
    ProbeDialog d;
    auto lateTaskRan = std::make_shared<bool>(false);
    auto soonTaskRan = std::make_shared<bool>(false);
    int minuteTicksWhenSoonTaskRan = -1;
    d.afterFirstPaint = [&] {
        SetTimerScale(0.001);
        d.SetTimer(3, 60000, nullptr);
        PostDelayedTask(3000, [lateTaskRan] { *lateTaskRan = true; });
        while (d.timerTicks[3] < 2)
            d.WaitForTick();
        EXPECT_FALSE(*lateTaskRan);
        SetTimerScale(1.0);
        d.SetTimer(3, 60000, nullptr);
        const int ticks = d.timerTicks[3];
        PostDelayedTask(100, [&, soonTaskRan, ticks] {
            if (*soonTaskRan)
                return;
            *soonTaskRan = true;
            minuteTicksWhenSoonTaskRan = d.timerTicks[3] - ticks;
            d.KillTimer(3);
            d.EndDialog(IDOK);
        });
    };
    d.DoModal();
    SetTimerScale(1.0);
    EXPECT_TRUE(*soonTaskRan);
    EXPECT_EQ(minuteTicksWhenSoonTaskRan, 0);
}

TEST_F(Window, WaitingHandlerTakesClicksAndCloseAndEndsWhenClosed)
{
    ProbeDialog d;
    bool waitEnded = false;
    int frames = 0;
    d.paint = [&](CPaintDC&) {
        d.SetTimer(1, 10, nullptr);
        SimulateMouse(&d, WM_LBUTTONDOWN, CPoint(30, 40));
        SimulateMouse(&d, WM_LBUTTONUP, CPoint(31, 41));
        d.Later([&] { SimulateCloseRequest(&d); });
        while (d.WaitForTick())
            ++frames;
        waitEnded = true;
        d.Log("wait ended");
    };
    EXPECT_EQ(d.DoModal(), IDCANCEL);
    EXPECT_TRUE(waitEnded);
    EXPECT_LT(frames, 100);
    const std::vector<std::string> expected = {"[paint] left down 30,40", "[paint] left up 31,41", "[paint] close",
                                               "[paint] wait ended",      "paint 1 done",          "destroyed"};
    int at = -1;
    for (const std::string& e : expected) {
        int i = IndexOf(d.log, e);
        EXPECT_GT(i, at) << e << "\n" << Joined(d.log);
        at = i;
    }
    EXPECT_EQ(d.GetSafeHwnd(), nullptr);
}

TEST_F(Window, HidingAndShowingAgainKeepsTheRunAndErasesTheWindow)
{
    ProbeDialog d;
    bool hiddenWhileRunning = false;
    COLORREF afterShow = 0;
    d.afterFirstPaint = [&] {
        {
            CClientDC dc(&d);
            dc.FillSolidRect(0, 0, 50, 50, kRed);
        }
        d.ShowWindow(SW_HIDE);
        d.Later([&] {
            hiddenWhileRunning = !d.IsWindowVisible();
            d.Later([&] {
                d.ShowWindow(SW_SHOW);
                afterShow = d.SurfacePixel(10, 10);
                d.UpdateWindow();
                d.EndDialog(42);
            });
        });
    };
    EXPECT_EQ(d.DoModal(), 42);
    EXPECT_TRUE(hiddenWhileRunning);
    EXPECT_EQ(afterShow, kFace);
    ASSERT_EQ(d.paints.size(), 2u);
    EXPECT_EQ(CRect(d.paints[1].rcPaint), CRect(d.paints[0].rcPaint));
}

TEST_F(Window, MinimisedWindowIsNotPaintedAndIsRepaintedWhenRestored)
{
    ProbeDialog d;
    bool iconic = false;
    size_t paintsWhileMinimised = 0;
    d.afterFirstPaint = [&] {
        d.ShowWindow(SW_MINIMIZE);
        iconic = d.IsIconic();
        d.Invalidate(FALSE);
        d.UpdateWindow();
        paintsWhileMinimised = d.paints.size();
        d.ShowWindow(SW_RESTORE);
        d.Later([&] { d.EndDialog(IDOK); }, true);
    };
    d.DoModal();
    EXPECT_TRUE(iconic);
    EXPECT_EQ(paintsWhileMinimised, 1u);
    ASSERT_EQ(d.paints.size(), 2u);
    EXPECT_EQ(CRect(d.paints[1].rcPaint), CRect(d.paints[0].rcPaint));
}

TEST_F(Window, DialogKeysEndTheRun)
{
    struct Row {
        const char* name;
        UINT key;
        bool alt;
        int result;
    };
    const Row rows[] = {
        {"Enter in an edit is OK", VK_RETURN, false, IDOK},
        {"Escape cancels", VK_ESCAPE, false, IDCANCEL},
        {"Alt+F4 closes", VK_F4, true, IDCANCEL},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ProbeDialog d;
        d.afterFirstPaint = [&] {
            d.Show({1010});
            d.GotoDlgCtrl(d.Item(1010));
            SimulateKey(row.key, row.alt);
        };
        EXPECT_EQ(d.DoModal(), row.result) << Joined(d.log);
    }
}

TEST_F(Window, EnterPressesTheFocusedPushButton)
{
    ProbeDialog d;
    d.afterFirstPaint = [&] {
        d.GotoDlgCtrl(d.Item(1006));
        SimulateKey(VK_RETURN);
        d.Later([&] { d.EndDialog(5); });
    };
    EXPECT_EQ(d.DoModal(), 5);
    EXPECT_EQ(CountOf(d.log, "clicked 1006"), 1) << Joined(d.log);
    EXPECT_EQ(CountOf(d.log, "ok"), 0);
}

TEST_F(Window, BrokenUtf8BytesDoNotReachTheControl)
{
    struct Row {
        const char* name;
        const char* set;
        const char* read;
    };
    const Row rows[] = {
        {"whole letters stay", "1д2", "1д2"},
        {"a letter cut after its first byte",
         "1\xD0"
         "2",
         "12"},
        {"a lone continuation byte",
         "\xB4"
         "12",
         "12"},
        {"a cut letter at the end", "12\xD0", "12"},
    };
    ProbeDialog d;
    std::vector<std::string> read;
    d.afterFirstPaint = [&] {
        for (const Row& row : rows) {
            d.SetDlgItemText(1010, row.set);
            read.push_back(d.Text(1010).c_str());
        }
        d.EndDialog(IDOK);
    };
    d.DoModal();
    ASSERT_EQ(read.size(), std::size(rows));
    for (size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(read[i], rows[i].read);
    }
}

TEST_F(Window, HookTakesEnterUpDownAndItsPostedKeyComesBeforeLaterTyping)
{
    ProbeDialog d;
    UINT lastKey = 0;
    std::vector<std::string> secondTextAtKey;
    CString first, second;
    d.hook = [&](MSG* msg) -> BOOL {
        if (msg->message == WM_KEYDOWN &&
            (msg->wParam == VK_RETURN || msg->wParam == VK_UP || msg->wParam == VK_DOWN)) {
            lastKey = static_cast<UINT>(msg->wParam);
            d.PostMessage(WM_KEYDOWN, 0, 0);
            return TRUE;
        }
        return d.CDialog::PreTranslateMessage(msg);
    };
    d.keyDown = [&](UINT) {
        secondTextAtKey.push_back(d.Text(1011).c_str());
        if (lastKey == VK_DOWN)
            d.GotoDlgCtrl(d.Item(1011));
    };
    d.afterFirstPaint = [&] {
        d.Show({1010, 1011});
        d.SetDlgItemText(1010, "99");
        d.GotoDlgCtrl(d.Item(1010));  // selects the old text, so typing replaces it
        SimulateTyping("10");
        SimulateKey(VK_RETURN);
        SimulateKey(VK_DOWN);
        SimulateTyping("300");
        d.Later(
            [&] {
                first = d.Text(1010);
                second = d.Text(1011);
                d.EndDialog(IDOK);
            },
            true);
    };
    d.DoModal();
    EXPECT_EQ(CountOf(d.log, "ok"), 0) << Joined(d.log);
    EXPECT_EQ(CountOf(d.log, "key down 0"), 2) << Joined(d.log);
    EXPECT_EQ(secondTextAtKey, (std::vector<std::string>{"", ""}));
    EXPECT_EQ(first, "10");
    EXPECT_EQ(second, "300");
}

TEST_F(Window, DialogKeysWorkInsideAPaintsWait)
{
    // The hook sees Enter and Down pressed while a paint waits; what it posts
    // arrives after the paint returns. Escape ends the dialog at once.
    ProbeDialog d;
    d.hook = [&](MSG* msg) -> BOOL {
        if (msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_DOWN)) {
            d.Log("hook " + std::to_string(msg->wParam));
            d.PostMessage(WM_KEYDOWN, 0, 0);
            return TRUE;
        }
        return d.CDialog::PreTranslateMessage(msg);
    };
    bool waitEnded = false;
    d.afterFirstPaint = [&] {
        d.paint = [&](CPaintDC&) {
            if (d.paints.size() != 2)
                return;
            d.SetTimer(1, 10, nullptr);
            SimulateKey(VK_DOWN);
            SimulateKey(VK_RETURN);
            for (int i = 0; i < 5; ++i)
                d.WaitForTick();
            d.Log("waited");
            SimulateKey(VK_ESCAPE);
            while (d.WaitForTick()) {
            }
            waitEnded = true;
        };
        d.Invalidate(FALSE);
    };
    EXPECT_EQ(d.DoModal(), IDCANCEL) << Joined(d.log);
    EXPECT_TRUE(waitEnded);
    EXPECT_GE(IndexOf(d.log, "[paint] hook 40"), 0) << Joined(d.log);
    EXPECT_GT(IndexOf(d.log, "[paint] hook 13"), IndexOf(d.log, "[paint] hook 40")) << Joined(d.log);
    EXPECT_GT(IndexOf(d.log, "[paint] waited"), IndexOf(d.log, "[paint] hook 13")) << Joined(d.log);
    // The run ended inside the wait, so the posted keys were never delivered.
    EXPECT_EQ(CountOf(d.log, "key down 0") + CountOf(d.log, "[paint] key down 0"), 0) << Joined(d.log);
}

TEST_F(Window, KeysPostedDuringAPaintArriveAfterIt)
{
    ProbeDialog d;
    d.afterFirstPaint = [&] {
        d.paint = [&](CPaintDC&) {
            if (d.paints.size() != 2)
                return;
            d.SetTimer(1, 10, nullptr);
            d.PostMessage(WM_KEYDOWN, 0, 0);
            for (int i = 0; i < 3; ++i)
                d.WaitForTick();
            d.KillTimer(1);
            d.Later([&] { d.EndDialog(IDOK); }, true);
        };
        d.Invalidate(FALSE);
    };
    d.DoModal();
    EXPECT_EQ(CountOf(d.log, "[paint] key down 0"), 0) << Joined(d.log);
    EXPECT_GT(IndexOf(d.log, "key down 0"), IndexOf(d.log, "paint 2 done")) << Joined(d.log);
}

TEST_F(Window, DataExchangeMovesValuesWithoutChangeNotifications)
{
    ProbeDialog d;
    CString text = "12.5";
    int digits = 9;
    int check = 1;
    int units = 2;
    CEdit edit;
    CComboBox combo;
    d.exchange = [&](CDataExchange* dx) {
        DDX_Control(dx, 1010, edit);
        DDX_Control(dx, 1033, combo);
        DDX_Check(dx, 1027, check);
        DDX_Text(dx, 1026, digits);
        DDX_Text(dx, 1010, text);
        DDX_CBIndex(dx, 1033, units);
    };
    CString textSeenByHandler;
    d.notified = [&](int id, UINT code) {
        if (id != 1010 || code != EN_CHANGE)
            return;
        d.UpdateData(TRUE);
        textSeenByHandler = text;
        text = "7";
        d.UpdateData(FALSE);  // as the argument filter does: no second notification
    };
    CString shownDigits, shownText;
    int shownCheck = -1;
    d.afterFirstPaint = [&] {
        for (const char* item : {" С", "Брит.", "мКгСc"})
            combo.InsertString(-1, item);
        d.UpdateData(FALSE);
        shownDigits = d.Text(1026);
        shownText = d.Text(1010);
        shownCheck = d.Button(1027)->GetCheck();
        d.Show({1010});
        d.GotoDlgCtrl(&edit);
        edit.SetSel(-1, -1);
        edit.SetSel(4, 4);
        SimulateTyping("3");
        d.Later([&] {
            d.SetDlgItemText(1026, " 12");
            combo.SetCurSel(1);
            check = 0;
            d.UpdateData(TRUE);
            d.EndDialog(IDOK);
        });
    };
    d.DoModal();
    EXPECT_EQ(shownDigits, "9");
    EXPECT_EQ(shownText, "12.5");
    EXPECT_EQ(shownCheck, 1);
    EXPECT_EQ(CountOf(d.log, "changed 1010"), 1) << Joined(d.log);
    EXPECT_EQ(textSeenByHandler, "12.53");
    EXPECT_EQ(text, "7");
    EXPECT_EQ(digits, 12);
    EXPECT_EQ(units, 1);
    EXPECT_EQ(check, 1);
}

TEST_F(Window, RadioGroupChecksTheClickedButtonOnly)
{
    ProbeDialog d;
    std::vector<std::vector<int>> states;
    auto record = [&] {
        std::vector<int> s;
        for (int id : {1000, 1001, 1002, 1003, 1004, 1005, 1027})
            s.push_back(d.Button(id)->GetCheck());
        states.push_back(s);
    };
    d.afterFirstPaint = [&] {
        d.Show({1000, 1001, 1002, 1003, 1004, 1005, 1027});
        d.Button(1027)->SetCheck(1);
        SimulateClick(d.Item(1000));
        d.Later(record);
        SimulateClick(d.Item(1003));
        d.Later(record);
        SimulateClick(d.Item(1003));
        d.Later(record);
        d.Later([&] {
            for (int id = 1000; id <= 1005; ++id)
                d.Button(id)->SetCheck(0);
            record();
        });
        SimulateClick(d.Item(1002));
        d.Later(record);
        d.Later([&] { d.EndDialog(IDOK); });
    };
    d.DoModal();
    const std::vector<std::vector<int>> expected = {
        {1, 0, 0, 0, 0, 0, 1}, {0, 0, 0, 1, 0, 0, 1}, {0, 0, 0, 1, 0, 0, 1},
        {0, 0, 0, 0, 0, 0, 1}, {0, 0, 1, 0, 0, 0, 1},
    };
    EXPECT_EQ(states, expected);
    EXPECT_EQ(CountOf(d.log, "clicked 1003"), 2);
    EXPECT_EQ(CountOf(d.log, "clicked 1027"), 0);
}

TEST_F(Window, UpDownStepsWithinItsRangeAndReportsThePosition)
{
    ProbeDialog d;
    int finalUp = 0, finalDown = 0;
    d.afterFirstPaint = [&] {
        auto* spin = static_cast<CSpinButtonCtrl*>(d.Item(1025));
        spin->SetRange(9, 16);
        spin->SetPos(9);
        d.Show({1025});
        CRect r = ClientRect(spin);
        for (int i = 0; i < 9; ++i) {
            SimulateMouse(spin, WM_LBUTTONDOWN, CPoint(r.Width() / 2, 1));
            SimulateMouse(spin, WM_LBUTTONUP, CPoint(r.Width() / 2, 1));
        }
        d.Later([&, spin, r] {
            finalUp = spin->GetPos();
            for (int i = 0; i < 9; ++i) {
                SimulateMouse(spin, WM_LBUTTONDOWN, CPoint(r.Width() / 2, r.Height() - 2));
                SimulateMouse(spin, WM_LBUTTONUP, CPoint(r.Width() / 2, r.Height() - 2));
            }
            d.Later([&, spin] {
                finalDown = spin->GetPos();
                d.EndDialog(IDOK);
            });
        });
    };
    d.DoModal();
    std::vector<std::string> steps;
    for (const std::string& e : d.log) {
        if (e.rfind("scroll 4 ", 0) == 0)
            steps.push_back(e.substr(9));
    }
    const std::vector<std::string> expected = {"10", "11", "12", "13", "14", "15", "16", "16", "16",
                                               "15", "14", "13", "12", "11", "10", "9",  "9",  "9"};
    EXPECT_EQ(steps, expected) << Joined(d.log);
    EXPECT_EQ(CountOf(d.log, "scroll 8 16"), 3);
    EXPECT_EQ(finalUp, 16);
    EXPECT_EQ(finalDown, 9);
}

TEST_F(Window, NotificationsComeFromTheUserOnly)
{
    ProbeDialog d;
    d.afterFirstPaint = [&] {
        auto* combo = static_cast<CComboBox*>(d.Item(1033));
        for (const char* item : {" С", "Брит.", "мКгСc"})
            combo->InsertString(-1, item);
        combo->SetCurSel(0);
        d.SetDlgItemText(1010, "1.5");
        d.Button(1027)->SetCheck(1);
        d.Log("set by program");
        d.Show({1033, 1027});
        d.GotoDlgCtrl(combo);
        SimulateKey(VK_DOWN);
        SimulateClick(d.Item(1027));
        d.Later([&, combo] {
            d.Log("selected " + std::to_string(combo->GetCurSel()));
            d.Log("checked " + std::to_string(d.Button(1027)->GetCheck()));
            d.EndDialog(IDOK);
        });
    };
    d.DoModal();
    const std::vector<std::string> expected = {"set by program", "closeup 1033", "clicked 1027", "selected 1",
                                               "checked 0"};
    std::vector<std::string> seen;
    for (const std::string& e : d.log) {
        if (e.rfind("[paint]", 0) != 0 && e.rfind("paint", 0) != 0 && e != "destroyed")
            seen.push_back(e);
    }
    EXPECT_EQ(seen, expected);
}

TEST_F(Window, ComboBoxTakesPicksFromItsListAndTheWheel)
{
    ProbeDialog d;
    std::vector<int> selected;
    d.notified = [&](int id, UINT code) {
        if (id == 1033 && code == CBN_CLOSEUP)
            selected.push_back(static_cast<CComboBox*>(d.Item(1033))->GetCurSel());
    };
    d.afterFirstPaint = [&] {
        auto* combo = static_cast<CComboBox*>(d.Item(1033));
        for (const char* item : {" С", "Брит.", "мКгСc"})
            combo->InsertString(-1, item);
        combo->SetCurSel(0);
        d.Show({1033});
        SimulateListPick(combo, 2);
        d.Later(
            [&, combo] {
                SimulateWheel(combo, 1);  // towards the first item
                d.Later([&] { d.EndDialog(IDOK); }, true);
            },
            true);
    };
    d.DoModal();
    EXPECT_EQ(selected, (std::vector<int>{2, 1})) << Joined(d.log);
}

TEST_F(Window, FirstShowCentresADialogThatItsSetUpDidNotMove)
{
    enum Placement { Centred, AsSetUp, CentredAndClamped };
    struct Row {
        const char* name;
        CRect setUp;  // where the set-up puts the window
        Placement placement;
    };
    const CRect area = ScreenWorkArea();
    const Row rows[] = {
        {"kept at its place", CRect(0, 0, 416, 284), Centred},
        {"kept, an odd width", CRect(0, 0, 423, 283), Centred},
        {"moved by the set-up", CRect(20, 30, 436, 314), AsSetUp},
        {"kept, wider than the screen", CRect(0, 0, area.Width() + 101, 284), CentredAndClamped},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ProbeDialog d;
        CRect window, client, screenClient;
        d.afterFirstPaint = [&] {
            d.GetWindowRect(&window);
            d.GetClientRect(&client);
            screenClient = client;
            d.ClientToScreen(&screenClient);
            d.EndDialog(IDOK);
        };
        d.setUp = [&] { d.MoveWindow(&row.setUp); };
        d.DoModal();
        EXPECT_EQ(window.Size(), row.setUp.Size());
        EXPECT_EQ(client.Size(), row.setUp.Size() - CSize(6, 25));
        EXPECT_EQ(screenClient.TopLeft(), window.TopLeft() + CSize(3, 22));
        // The window's middle on the area's middle: (left + right) / 2 - width / 2.
        const CPoint centred((area.left + area.right) / 2 - window.Width() / 2,
                             (area.top + area.bottom) / 2 - window.Height() / 2);
        switch (row.placement) {
        case Centred: EXPECT_EQ(window.TopLeft(), centred); break;
        case AsSetUp: EXPECT_EQ(window.TopLeft(), row.setUp.TopLeft()); break;
        case CentredAndClamped: EXPECT_EQ(window.TopLeft(), CPoint(area.left, centred.y)); break;
        }
    }
}

}  // namespace
