#pragma once
// A user's session with the main window for the tests: actions (real input
// through the window system) and waits for what the window does meanwhile,
// polled from the message loop also while a paint waits for its next frame;
// and pictures of the window to compare.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <concepts>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "tests/ui/dialog_driver.h"

inline void PrintTo(const CRect& r, std::ostream* os)
{
    *os << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
}

inline void PrintTo(const CPoint& p, std::ostream* os) { *os << "(" << p.x << "," << p.y << ")"; }

namespace user_session {

using Clock = std::chrono::steady_clock;

// An action, or a wait that holds the session until its condition holds
// (polled from the message loop, also while a paint waits for its next frame).
struct Step {
    template <class F>
    requires std::invocable<F&> Step(F action) : act(std::move(action)) {}
    std::function<void()> act;
    std::function<bool()> until;
    const char* what = "";
};
using Steps = std::vector<Step>;

inline Steps operator+(Steps a, const Steps& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline Step Until(const char* what, std::function<bool()> condition)
{
    Step s([] {});
    s.until = std::move(condition);
    s.what = what;
    return s;
}

// Holds the session for a while, so that a still picture is seen to stay still.
inline Step Pause(int ms)
{
    auto since = std::make_shared<Clock::time_point>(Clock::time_point::max());
    return Until("a pause", [since, ms] {
        *since = std::min(*since, Clock::now());
        return Clock::now() - *since >= std::chrono::milliseconds(ms);
    });
}

struct Session {
    DialogDriver* d;
    Steps steps;
    size_t next = 0;
    bool settling = false;
    bool over = false;
    Clock::time_point stepSince{};
};

inline void Advance(const std::shared_ptr<Session>& s);

// Something new posted now and then while a step settles: a paint that waits
// for its next frame takes the tasks queued before it began only once
// something is posted after them.
inline void Nudge(const std::shared_ptr<Session>& s)
{
    PostDelayedTask(5, [s] {
        if (s->over || !s->settling)
            return;
        PostTask([] {});
        Nudge(s);
    });
}

// The next step comes after the input the last action queued, the paints that
// input asked for, and whatever those posted in turn.
inline void AdvanceAfterInput(const std::shared_ptr<Session>& s)
{
    s->settling = true;
    auto advance = [s] {
        s->settling = false;
        s->stepSince = Clock::now();
        Advance(s);
    };
    PostTask([advance] { PostIdleTask([advance] { PostTask([advance] { PostIdleTask(advance); }); }); });
    Nudge(s);
}

inline void Advance(const std::shared_ptr<Session>& s)
{
    if (s->over)
        return;
    if (s->next == s->steps.size()) {
        s->over = true;
        s->d->dlg.EndDialog(IDOK);
        return;
    }
    Step& step = s->steps[s->next];
    if (step.until && !step.until()) {
        if (Clock::now() - s->stepSince < std::chrono::seconds(10)) {
            PostDelayedTask(5, [s] { Advance(s); });
            return;
        }
        ADD_FAILURE() << "waited in vain for " << step.what;
    }
    ++s->next;
    step.act();
    if (step.until) {
        s->stepSince = Clock::now();
        Advance(s);
    } else {
        AdvanceAfterInput(s);
    }
}

// Runs the dialog from a screen state through the steps and ends it after the
// last, as DialogDriver::Run does, with the waits of the session.
inline void RunAsUser(DialogDriver& d, Steps steps, ScreenState start)
{
    Watchdog watchdog(std::chrono::seconds(90));
    auto s = std::make_shared<Session>(Session{&d, std::move(steps)});
    d.dlg.m_screen = start;
    AdvanceAfterInput(s);  // the first step after the first paint
    d.dlg.DoModal();
    s->over = true;
}

// The pixels of a client rectangle.
struct Picture {
    CRect area;
    std::vector<COLORREF> pixels;
    COLORREF At(int x, int y) const
    {
        return pixels[static_cast<size_t>((y - area.top) * area.Width() + (x - area.left))];
    }
};

inline Picture Capture(DialogDriver& d, const CRect& area)
{
    CClientDC dc(&d.dlg);
    Picture p{area, {}};
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            p.pixels.push_back(dc.GetPixel(x, y));
    return p;
}

// A part of a picture.
inline Picture Part(const Picture& p, const CRect& area)
{
    Picture part{area, {}};
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            part.pixels.push_back(p.At(x, y));
    return part;
}

// How many pixels differ; pictures of different areas differ everywhere.
inline size_t Differing(const Picture& a, const Picture& b)
{
    if (a.area != b.area)
        return std::max(a.pixels.size(), b.pixels.size()) + 1;
    size_t n = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i)
        n += a.pixels[i] != b.pixels[i];
    return n;
}

// ---- What a user does, step by step ----

inline constexpr COLORREF kSessionGreyFill = RGB(160, 160, 160);
inline constexpr COLORREF kSessionTintFill[3] = {RGB(0, 128, 128), RGB(128, 0, 128), RGB(140, 110, 0)};

// The fill of the first and the last cell stands on the screen: the table,
// not the title panel.
inline bool TableShown(DialogDriver& d)
{
    const CPropertiesDlg& dlg = d.dlg;
    const int x = dlg.m_cellWidth - 12;
    const COLORREF first = d.TablePixel(x, 3);
    const COLORREF last = d.TablePixel(2 * dlg.m_cellWidth + x, 6 * dlg.m_rowHeight + 3);
    return dlg.m_screen == ScreenWork && (first == kSessionGreyFill || first == kSessionTintFill[0]) &&
           (last == kSessionGreyFill || last == kSessionTintFill[2]);
}

inline Steps LeaveTitle(DialogDriver& d)
{
    return {[&d] { ClickAt(d, Middle(d.dlg.m_titlePanel)); },
            Until("the working view", [&d] { return TableShown(d); })};
}

// A mode button, the arguments typed (Down between the edits), and Enter
// when the state is to be calculated.
inline Steps EnterArguments(DialogDriver& d, int mode, const char* first, const char* second, bool calculate)
{
    CPropertiesDlg& dlg = d.dlg;
    return {[&dlg, mode] { SimulateClick(&dlg.m_modeButtons[ButtonOfMode(mode)]); },
            Until("the mode's first edit",
                  [&dlg, mode] { return dlg.m_calc.m_modeCode == mode && CWnd::GetFocus() == &dlg.m_firstEdit; }),
            [first, second, calculate] {
                SimulateTyping(first);
                if (*second) {
                    SimulateKey(VK_DOWN);
                    SimulateTyping(second);
                }
                if (calculate)
                    SimulateKey(VK_RETURN);
            },
            Until("the typed arguments", [&dlg, first, second, calculate] {
                return dlg.m_calc.m_firstArg == first && dlg.m_calc.m_secondArg == second &&
                       (!calculate || (dlg.m_haveResult && dlg.m_resultState == 0));
            })};
}

}  // namespace user_session
