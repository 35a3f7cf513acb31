#pragma once
// The driver of the window soak: a pump run from a 1 ms timer of the message
// loop (so that it also runs inside a paint's animation wait) that sends one
// random user action per tick, checks the clipboard after every tick, and at
// checkpoints works a known calculation through as a user does and compares
// the table with the calculation alone.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "calculation/TableTexts.h"
#include "tests/ui/dialog_driver.h"

namespace soak {

using Clock = std::chrono::steady_clock;

struct Plan {
    unsigned seed = 1;
    int events = 0;
};

struct Outcome {
    int events = 0;
    int checkpoints = 0;
    int copiesChecked = 0;
    int calculations = 0;
    int activations = 0;  // checkpoints that found the window inactive
    bool ended = false;
};

constexpr int kEventsPerCheckpoint = 2500;
constexpr auto kStepLimit = std::chrono::seconds(20);
constexpr int kStallLimitSeconds = 60;

// Ends the process when the pump has not moved for a minute: a nested wait
// that never returns cannot report itself any other way.
class StallWatchdog {
public:
    StallWatchdog(const Plan& plan, const std::atomic<long>* progress, const std::atomic<int>* events)
        : m_thread([this, plan, progress, events] {
              long seen = -1;
              int still = 0;
              while (!m_stop) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(100));
                  const long now = progress->load();
                  still = now == seen ? still + 1 : 0;
                  seen = now;
                  if (still >= kStallLimitSeconds * 10) {
                      std::fprintf(stderr, "window soak stalled at event %d (seed %u)\n", events->load(), plan.seed);
                      std::_Exit(3);
                  }
              }
          })
    {
    }
    ~StallWatchdog()
    {
        m_stop = true;
        m_thread.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// The full-precision texts a click can copy from the calculation's result.
inline std::set<std::string> ExactTexts(const CPropertiesCalc& calc)
{
    std::set<std::string> texts;
    for (int k = 0; k < 4; ++k)
        texts.insert(SummaryText(calc, k, true));
    for (int cell = 0; cell < kShownRows; ++cell)
        for (int column : {0, 1})
            if (SummaryIndexOfRow(cell) < 0)
                texts.insert(CellText(calc, column, cell, true));
    texts.erase("");
    return texts;
}

// A state the checkpoints calculate, and the value they copy.
struct KnownState {
    const char* name;
    int mode;
    const char* first;
    const char* second;
    int copyColumn;  // 0 water, 1 steam, 2 summary
    int copyCell;
};

inline constexpr KnownState kKnownStates[] = {
    {"p,t 10 bar 300 °C", ModePT, "10", "300", 1, RowEnthalpy},
    {"ps 10 bar", ModePs, "10", "", 2, RowTemperature},
    {"ts 100 °C", ModeTs, "100", "", 0, RowEnthalpy},
    {"p,h 10 bar 2000 kJ/kg", ModePH, "10", "2000", 2, RowLatentHeat},
    {"p,u 10 bar 2800 kJ/kg", ModePU, "10", "2800", 1, RowSpecificVolume},
    {"p,s 10 bar 1 kJ/(kg K)", ModePS, "10", "1", 0, RowEnthalpy},
    {"p,t 300 bar 400 °C", ModePT, "300", "400", 2, RowPressure},
};

// The table the painter drew holds the calculation's own digits.
inline void ExpectTableShows(const CPropertiesDlg& dlg, const CPropertiesCalc& calc)
{
    ASSERT_EQ(dlg.m_calc.m_displayRegion, calc.m_displayRegion);
    for (int cell = 0; cell < kShownRows; ++cell) {
        SCOPED_TRACE("cell " + std::to_string(cell));
        const int k = SummaryIndexOfRow(cell);
        if (k >= 0) {
            EXPECT_EQ(SummaryText(dlg.m_calc, k, false), SummaryText(calc, k, false));
            continue;
        }
        for (int column : {0, 1}) {
            const std::string digits = IsHalfDrawn(calc.m_displayRegion, column)
                                           ? calc.FormatSignificant(calc.m_shown[column][cell], false)
                                           : "";
            EXPECT_EQ(dlg.m_cellText[column][cell], digits) << "column " << column;
        }
    }
}

struct Step {
    std::function<void()> act;
    std::function<bool()> until;
    const char* what = "";
    bool closing = false;  // the close at the end, kept when a checkpoint fails
};

inline Step Do(std::function<void()> act) { return Step{std::move(act), nullptr, ""}; }
inline Step Until(const char* what, std::function<bool()> until) { return Step{nullptr, std::move(until), what}; }

class Session {
public:
    Session(DialogDriver& d, const Plan& plan) : m_d(d), m_dlg(d.dlg), m_plan(plan), m_random(plan.seed) {}

    void Tick();
    // The result is remembered before every paint too: a copy is made by a
    // paint, so the result it copies is always among those remembered.
    void RememberResult();
    Outcome outcome;
    std::atomic<long> progress{0};
    std::atomic<int> eventsSent{0};
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);

private:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    bool Chance(int percent) { return Pick(100) < percent; }
    CPoint AnyPoint();
    void Sent(int n) { eventsSent += n; }

    void RandomAction();
    void MouseAction(int kind);
    void KeyAction(int kind);
    void ControlAction(int kind);
    void TypeText();
    void ReleaseHeld();
    void CheckClipboard();
    void QueueCheckpoint(bool last);
    void QueueActivation();
    void QueueCalculation(const KnownState& s, int resultUnits);
    void RunQueuedStep();

    DialogDriver& m_d;
    CPropertiesDlg& m_dlg;
    Plan m_plan;
    std::mt19937 m_random;
    std::deque<Step> m_steps;
    Clock::time_point m_stepSince = Clock::now();
    int m_nextCheckpoint = kEventsPerCheckpoint;
    bool m_finalQueued = false;
    bool m_held = false;
    CPoint m_heldAt;
    int m_minimisedTicks = 0;
    CString m_clipboard;
    std::deque<std::set<std::string>> m_recentResults;
};

inline CPoint Session::AnyPoint()
{
    CRect client;
    m_dlg.GetClientRect(&client);
    return CPoint(Pick(client.Width()), Pick(client.Height()));
}

// The clipboard may change only to a full-precision text of one of the last
// results the window held (a click and a new calculation may both come before
// the check).
inline void Session::RememberResult()
{
    if (!m_dlg.m_haveResult)
        return;
    std::set<std::string> texts = ExactTexts(m_dlg.m_calc);
    if (m_recentResults.empty() || m_recentResults.back() != texts)
        m_recentResults.push_back(std::move(texts));
    if (m_recentResults.size() > 12)
        m_recentResults.pop_front();
}

inline void Session::CheckClipboard()
{
    RememberResult();
    const CString now = ClipboardText();
    if (now == m_clipboard)
        return;
    m_clipboard = now;
    ++outcome.copiesChecked;
    for (const auto& texts : m_recentResults)
        if (texts.count(now.str()))
            return;
    ADD_FAILURE() << "the clipboard holds '" << now.str() << "', no value of the results shown (event "
                  << eventsSent.load() << ", seed " << m_plan.seed << ")";
}

inline void Session::ReleaseHeld()
{
    if (!m_held)
        return;
    SimulateMouse(&m_dlg, WM_LBUTTONUP, Chance(50) ? m_heldAt : AnyPoint());
    m_held = false;
    Sent(1);
}

inline void Session::MouseAction(int kind)
{
    switch (kind) {
    case 0:  // a left click anywhere
        ClickAt(m_d, AnyPoint());
        Sent(2);
        break;
    case 1:  // a right click anywhere
        SimulateMouse(&m_dlg, WM_RBUTTONDOWN, AnyPoint());
        SimulateMouse(&m_dlg, WM_RBUTTONUP, AnyPoint());
        Sent(2);
        break;
    case 2:  // a symbol pressed and held, or the held button released
        if (m_held) {
            ReleaseHeld();
        } else {
            m_heldAt = SymbolPoint(Pick(kShownRows));
            SimulateMouse(&m_dlg, WM_LBUTTONDOWN, m_heldAt);
            m_held = true;
            Sent(1);
        }
        break;
    case 3:  // a value clicked, the table's cells being what users click most
        if (m_dlg.m_cellWidth > 0) {
            const int column = Pick(3);
            ClickAt(m_d,
                    ValuePoint(m_dlg, column, column == 2 ? std::vector<int>{0, 1, 2, 17}[Pick(4)] : 3 + Pick(14)));
            Sent(2);
        }
        break;
    default:  // the mouse moved
        SimulateMouse(&m_dlg, WM_MOUSEMOVE, AnyPoint());
        Sent(1);
        break;
    }
}

// Characters of a number, and others that the edits must refuse.
inline void Session::TypeText()
{
    static const char* const kPieces[] = {"0",  "1",   "2",   "3", "5", "7", "9", ".", "e", "E", "d", "D", "+", "-",
                                          "10", "300", "1e5", "a", ",", " ", "x", "ж", "Ä", "€", ";", "/", "*"};
    const int n = 1 + Pick(6);
    std::string text;
    for (int i = 0; i < n; ++i)
        text += kPieces[Pick(static_cast<int>(std::size(kPieces)))];
    SimulateTyping(text.c_str());
    Sent(n);
}

inline void Session::KeyAction(int kind)
{
    static constexpr UINT kKeys[] = {VK_RETURN, VK_UP,   VK_DOWN, VK_BACK, VK_DELETE, VK_LEFT,
                                     VK_RIGHT,  VK_HOME, VK_END,  VK_TAB,  VK_SPACE,  0x73 /* F4 */};
    switch (kind) {
    case 0:  // into one of the edits
        SimulateClick(Chance(50) ? static_cast<CWnd*>(&m_dlg.m_firstEdit) : &m_dlg.m_secondEdit);
        Sent(2);
        TypeText();
        break;
    case 1:  // wherever the focus is
        TypeText();
        break;
    case 2:
        SimulatePaste();
        Sent(1);
        break;
    default:
        SimulateKey(kKeys[Pick(static_cast<int>(std::size(kKeys)))]);
        Sent(1);
        break;
    }
}

inline void Session::ControlAction(int kind)
{
    static constexpr int kControls[] = {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1010, 1011, 1022,
                                        1025, 1026, 1027, 1030, 1031, 1033, 1034, 1035, 1036, 1037};
    CComboBox* combo = Chance(50) ? &m_dlg.m_argumentUnitsCombo : &m_dlg.m_resultUnitsCombo;
    switch (kind) {
    case 0: {  // any control, the mode buttons and the commands above all
        CWnd* control = m_dlg.GetDlgItem(kControls[Pick(static_cast<int>(std::size(kControls)))]);
        if (control)
            SimulateClick(control);
        Sent(2);
        break;
    }
    case 1: {  // the digit control: a click on a half, or the wheel
        CWnd* updown = m_dlg.GetDlgItem(1025);
        CRect r;
        updown->GetClientRect(&r);
        if (Chance(70)) {
            const CPoint at(r.Width() / 2, Chance(50) ? 1 : r.Height() - 2);
            SimulateMouse(updown, WM_LBUTTONDOWN, at);
            SimulateMouse(updown, WM_LBUTTONUP, at);
            Sent(2);
        } else {
            SimulateWheel(updown, Chance(50) ? 1 : -1);
            Sent(1);
        }
        break;
    }
    case 2:  // a combo box by mouse, by wheel, or opened for the keyboard
        if (Chance(40)) {
            SimulateListPick(combo, Pick(3));
            Sent(4);
        } else if (Chance(50)) {
            SimulateWheel(combo, Chance(50) ? 1 : -1);
            Sent(1);
        } else {
            SimulateClick(combo);
            SimulateKey(Chance(50) ? VK_DOWN : VK_UP);
            SimulateKey(Chance(70) ? VK_RETURN : VK_HOME);
            Sent(4);
        }
        break;
    case 3:  // "Цвет", then at once "Цвет" or "Окно" again, inside the animation
        SimulateClick(&m_dlg.m_colorCheck);
        SimulateClick(Chance(50) ? static_cast<CWnd*>(&m_dlg.m_colorCheck) : &m_dlg.m_windowButton);
        Sent(4);
        break;
    case 4:  // a value clicked and Enter at once, before any paint
        MouseAction(3);
        SimulateKey(VK_RETURN);
        Sent(1);
        break;
    case 5: {  // the window moved on the screen
        const CRect area = ScreenWorkArea();
        m_dlg.SetWindowPos(nullptr, area.left + Pick(std::max(1, area.Width() / 2)),
                           area.top + Pick(std::max(1, area.Height() / 2)), 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        Sent(1);
        break;
    }
    case 6:  // minimised, restored a few ticks later
        if (m_minimisedTicks == 0) {
            m_dlg.ShowWindow(SW_MINIMIZE);
            m_minimisedTicks = 1 + Pick(20);
            Sent(1);
        }
        break;
    default:  // an open drop-down list closed by a click beside it
        if (PopupOpen()) {
            SimulateClickOutsidePopup();
            Sent(2);
        }
        break;
    }
}

inline void Session::RandomAction()
{
    if (m_minimisedTicks > 0 && --m_minimisedTicks == 0) {
        m_dlg.ShowWindow(SW_RESTORE);
        Sent(1);
        return;
    }
    // Weights of the actions: mouse 0..4, keys 0..3, controls 0..7.
    static constexpr int kWeights[] = {10, 3, 6, 10, 5, 12, 6, 3, 14, 14, 4, 6, 2, 3, 1, 1, 3};
    int total = 0;
    for (int w : kWeights)
        total += w;
    int r = Pick(total);
    int action = 0;
    while (r >= kWeights[action])
        r -= kWeights[action++];
    if (action < 5)
        MouseAction(action);
    else if (action < 9)
        KeyAction(action - 5);
    else
        ControlAction(action - 9);
}

// A mode, the arguments typed as a user types them, Enter; then the table
// compared with the calculation alone and a value copied.
inline void Session::QueueCalculation(const KnownState& s, int resultUnits)
{
    CPropertiesDlg& dlg = m_dlg;
    auto settled = std::make_shared<bool>(false);
    m_steps.push_back(Do([&dlg, resultUnits] {
        SimulateListPick(&dlg.m_argumentUnitsCombo, UnitSI);
        SimulateListPick(&dlg.m_resultUnitsCombo, resultUnits);
    }));
    m_steps.push_back(Until("both units picked", [&dlg, resultUnits] {
        return dlg.m_calc.m_argumentUnits == UnitSI && dlg.m_calc.m_resultUnits == resultUnits && !PopupOpen();
    }));
    m_steps.push_back(Do([&dlg, s] { SimulateClick(&dlg.m_modeButtons[ButtonOfMode(s.mode)]); }));
    m_steps.push_back(Until("the mode", [&dlg, s] {
        return dlg.m_calc.m_modeCode == s.mode && dlg.m_calc.m_firstArg.empty() && dlg.m_firstEdit.IsWindowEnabled();
    }));
    QueueActivation();
    // A click into the first edit, as a user makes sure of where the keys go.
    m_steps.push_back(Do([&dlg] { SimulateClick(&dlg.m_firstEdit); }));
    m_steps.push_back(Until("the first edit", [&dlg] { return CWnd::GetFocus() == &dlg.m_firstEdit; }));
    m_steps.push_back(Do([s] {
        SimulateTyping(s.first);
        if (*s.second) {
            SimulateKey(VK_DOWN);
            SimulateTyping(s.second);
        }
        SimulateKey(VK_RETURN);
    }));
    m_steps.push_back(Until("the calculated table", [&dlg, s] {
        return dlg.m_calc.m_firstArg == s.first && dlg.m_calc.m_secondArg == s.second && dlg.m_haveResult &&
               dlg.m_resultState == 0 && !PaintInProgress(&dlg) && dlg.m_colorOn == dlg.m_colorPainted;
    }));
    m_steps.push_back(Do([settled] { PostIdleTask([settled] { *settled = true; }); }));
    m_steps.push_back(Until("the table painted", [settled] { return *settled; }));
    auto expected = std::make_shared<std::string>();
    m_steps.push_back(Do([this, &dlg, s, expected] {
        SCOPED_TRACE(std::string(s.name) + ", seed " + std::to_string(m_plan.seed));
        CPropertiesCalc alone;
        CalculateAlone(alone, s.mode, s.first, s.second, UnitSI, dlg.m_calc.m_resultUnits, dlg.m_calc.m_digits);
        ExpectTableShows(dlg, alone);
        CString text;
        dlg.GetDlgItemText(1010, text);
        EXPECT_EQ(text.str(), s.first);
        dlg.GetDlgItemText(1026, text);
        EXPECT_EQ(std::atoi(text.c_str()), dlg.m_calc.m_digits);
        *expected = s.copyColumn == 2 ? SummaryText(alone, SummaryIndexOfRow(s.copyCell), true)
                                      : CellText(alone, s.copyColumn, s.copyCell, true);
        ++outcome.calculations;
        ClickAt(m_d, ValuePoint(dlg, s.copyColumn, s.copyCell));
    }));
    m_steps.push_back(Until("the copied value", [expected] { return ClipboardText().str() == *expected; }));
}

// Whatever the random events left: the held button released, the window
// restored, a list closed, the working view; then a known calculation.
inline void Session::QueueCheckpoint(bool last)
{
    CPropertiesDlg& dlg = m_dlg;
    m_steps.push_back(Do([this, &dlg] {
        ReleaseHeld();
        if (m_minimisedTicks > 0 || dlg.IsIconic())
            dlg.ShowWindow(SW_RESTORE);
        m_minimisedTicks = 0;
        SimulateClickOutsidePopup();
    }));
    m_steps.push_back(Until("the opening over and no list open", [&dlg] {
        if (PopupOpen())
            SimulateClickOutsidePopup();
        return dlg.m_screen != ScreenOpening && !PopupOpen();
    }));
    QueueActivation();
    m_steps.push_back(Do([this, &dlg] {
        if (dlg.m_screen == ScreenTitle)
            ClickAt(m_d, Middle(dlg.m_titlePanel));
    }));
    m_steps.push_back(Until("the working view", [&dlg] {
        return dlg.m_screen == ScreenWork && !PaintInProgress(&dlg) && dlg.m_colorOn == dlg.m_colorPainted;
    }));
    const int n = outcome.checkpoints++;
    const int units[] = {UnitSI, UnitBritish, UnitTechnical};
    QueueCalculation(kKnownStates[n % std::size(kKnownStates)], units[n % 3]);
    if (last)
        QueueCalculation(kKnownStates[(n + 1) % std::size(kKnownStates)], units[(n + 1) % 3]);
    m_steps.push_back(Do([this] { outcome.events = eventsSent.load(); }));
}

// A window that another one (a drop-down list, the minimised state) left
// inactive is activated, as a click on its caption does.
inline void Session::QueueActivation()
{
    CPropertiesDlg& dlg = m_dlg;
    m_steps.push_back(Do([this, &dlg] {
        if (IsActiveWindow(&dlg))
            return;
        ++outcome.activations;
        ActivateWindow(&dlg);
    }));
    // As a user clicks the caption again when the first click went unnoticed.
    m_steps.push_back(Until("the active window", [&dlg] {
        if (!IsActiveWindow(&dlg))
            ActivateWindow(&dlg);
        return IsActiveWindow(&dlg);
    }));
}

inline void Session::RunQueuedStep()
{
    Step& step = m_steps.front();
    if (step.until && !step.until()) {
        if (Clock::now() - m_stepSince < kStepLimit)
            return;
        CWnd* focus = CWnd::GetFocus();
        ADD_FAILURE() << "waited in vain for " << step.what << " (event " << eventsSent.load() << ", seed "
                      << m_plan.seed << "): screen " << m_dlg.m_screen << ", mode " << m_dlg.m_calc.m_modeCode
                      << ", focus " << (focus ? focus->GetDlgCtrlID() : 0) << ", iconic " << m_dlg.IsIconic()
                      << ", active " << IsActiveWindow(&m_dlg) << ", popup " << PopupOpen() << ", painting "
                      << PaintInProgress(&m_dlg) << ", size " << m_dlg.m_sizeState << ", visible "
                      << m_dlg.IsWindowVisible() << ", mode button enabled " << m_dlg.m_modeButtons[0].IsWindowEnabled()
                      << " visible " << m_dlg.m_modeButtons[0].IsWindowVisible() << ", units "
                      << m_dlg.m_calc.m_argumentUnits << "/" << m_dlg.m_calc.m_resultUnits << ", args '"
                      << m_dlg.m_calc.m_firstArg << "' '" << m_dlg.m_calc.m_secondArg << "', result "
                      << m_dlg.m_haveResult << "/" << m_dlg.m_resultState;
        // The rest of the checkpoint depends on the step that failed.
        while (!m_steps.empty() && !m_steps.front().closing)
            m_steps.pop_front();
        return;
    }
    Step done = std::move(step);
    m_steps.pop_front();
    m_stepSince = Clock::now();
    if (done.act)
        done.act();
}

inline void Session::Tick()
{
    ++progress;
    CheckClipboard();
    // Something new posted on every tick: a paint that waits for its next
    // frame takes the events queued before it began only after a new one.
    PostTask([] {});
    if (!m_steps.empty()) {
        RunQueuedStep();
    } else if (eventsSent < m_plan.events) {
        RandomAction();
        if (eventsSent >= m_nextCheckpoint && eventsSent < m_plan.events) {
            m_nextCheckpoint += kEventsPerCheckpoint;
            QueueCheckpoint(false);
        }
    } else if (!m_finalQueued) {
        m_finalQueued = true;
        QueueCheckpoint(true);
        const bool escape = Chance(50);
        Step close = Do([this, escape] {
            std::printf("window soak: ending by %s\n", escape ? "Escape" : "the close box");
            if (escape)
                SimulateKey(VK_ESCAPE);
            else
                SimulateCloseRequest(&m_dlg);
        });
        close.closing = true;
        m_steps.push_back(std::move(close));
        return;
    } else {
        return;  // waiting for the end of the run
    }
}

// Runs the dialog from its opening through the plan's events and the final
// checkpoint, then closes it.
inline Outcome Run(DialogDriver& d, const Plan& plan)
{
    auto session = std::make_shared<Session>(d, plan);
    StallWatchdog watchdog(plan, &session->progress, &session->eventsSent);
    std::weak_ptr<bool> alive = session->alive;
    std::shared_ptr<std::function<void()>> tick = std::make_shared<std::function<void()>>();
    std::weak_ptr<std::function<void()>> weakTick = tick;
    *tick = [alive, weakTick, s = session.get()] {
        if (!alive.lock())
            return;
        s->Tick();
        if (auto next = weakTick.lock())
            PostDelayedTask(1, [next] {
                if (*next)
                    (*next)();
            });
    };
    PostDelayedTask(1, [weakTick] {
        if (auto t = weakTick.lock(); t && *t)
            (*t)();
    });
    SetBeforePaint([s = session.get()] { s->RememberResult(); });
    const int result = d.dlg.DoModal();
    SetBeforePaint(nullptr);
    session->alive.reset();
    Outcome outcome = session->outcome;
    outcome.ended = result == IDCANCEL && session->outcome.events >= plan.events;
    *tick = nullptr;
    return outcome;
}

}  // namespace soak
