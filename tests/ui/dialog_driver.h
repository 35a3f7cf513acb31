#pragma once
// Runs the calculator's main window modally, offscreen, with a test's steps
// run from inside its message loop: each step once the paints requested before
// it are done. A watchdog ends a run that hangs.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/PropertiesDlg.h"
#include "platform/TestSupport.h"
#include "units/UnitTables.h"

// Ends the process when a run takes longer than its limit: a hung modal loop
// cannot report a failure any other way.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit)
        : m_thread([this, limit] {
              std::unique_lock<std::mutex> lock(m_mutex);
              if (!m_done.wait_for(lock, limit, [this] { return m_finished; })) {
                  std::fprintf(stderr, "the dialog did not end within %lld s\n", static_cast<long long>(limit.count()));
                  std::_Exit(3);
              }
          })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_all();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    std::thread m_thread;
};

class DialogDriver {
public:
    CPropertiesDlg dlg;

    // Runs the dialog from the given screen state with the steps in order; the
    // dialog ends after the last one. Returns the modal result. (Started on
    // the title, the window's first placement stops the title scroll, so the
    // title stands still until a right click restarts it.)
    int Run(std::vector<std::function<void()>> steps, ScreenState start = ScreenWork)
    {
        Watchdog watchdog(std::chrono::seconds(60));
        dlg.m_screen = start;
        m_steps = std::move(steps);
        m_next = 0;
        // Posted before the window exists: the first step waits for the first paint.
        m_alive = std::make_shared<bool>(true);
        PostIdleTask(Guarded([this] { PostIdleTask(Guarded([this] { RunNextStep(); })); }));
        const int result = dlg.DoModal();
        // Steps still queued when the run ended early must not outlive it.
        m_alive.reset();
        return result;
    }

    // Calculates a state the way "Рассчитать" does after a mode button and
    // typed arguments, and has the table repainted.
    void Calculate(int modeCode, const char* first, const char* second = "")
    {
        dlg.m_calc.SelectMode(modeCode);
        if (dlg.m_calc.m_phase != SaturationLine)
            dlg.m_calc.m_phase = Pending;
        const bool computed = dlg.m_calc.CheckAndCalculate(first, second, true);
        EXPECT_TRUE(computed) << first << " " << second;
        dlg.m_resultState = 0;
        InvalidateTable();
    }

    void InvalidateTable()
    {
        CRect table = TableRect();
        dlg.InvalidateRect(&table, FALSE);
    }

    CRect TableRect() const
    {
        const LayoutBox& t = dlg.m_tableRect;
        return CRect(t.x, t.y, t.x + t.w, t.y + t.h);
    }

    // A pixel of the window as the screen shows it, in client coordinates.
    COLORREF Pixel(int x, int y)
    {
        CClientDC dc(&dlg);
        return dc.GetPixel(x, y);
    }
    // A pixel of the table, in table coordinates.
    COLORREF TablePixel(int x, int y) { return Pixel(dlg.m_tableRect.x + x, dlg.m_tableRect.y + y); }

    // Cell origin (table coordinates) of cell i.
    CPoint CellOrigin(int i) const { return CPoint((i / 7) * dlg.m_cellWidth, (i % 7) * dlg.m_rowHeight); }

private:
    // A step waits while an animation that ends by itself runs (the opening,
    // a change of look), so that what it does arrives as the user's next
    // action after it. The title scroll runs until the user acts, so a step
    // runs inside it.
    void RunNextStep()
    {
        if (PaintInProgress(&dlg) && dlg.m_screen != ScreenTitle) {
            PostDelayedTask(2, Guarded([this] { PostAfterInput(Guarded([this] { RunNextStep(); })); }));
            return;
        }
        if (m_next >= m_steps.size()) {
            dlg.EndDialog(IDOK);
            return;
        }
        m_steps[m_next++]();
        PostAfterInput(Guarded([this] { RunNextStep(); }));
    }

    // The task, run only while this run lasts.
    std::function<void()> Guarded(std::function<void()> task)
    {
        std::weak_ptr<bool> alive = m_alive;
        return [alive, task] {
            if (alive.lock())
                task();
        };
    }

    // After the input the step queued has been delivered (input that itself
    // queues input, like a pick from a drop-down list, included) and after the
    // paints it asked for.
    static void PostAfterInput(std::function<void()> task)
    {
        PostTask([task] { PostTask([task] { PostIdleTask(task); }); });
    }

    std::vector<std::function<void()>> m_steps;
    size_t m_next = 0;
    std::shared_ptr<bool> m_alive;
};

// ---- What a user does, as real input delivered through the window system ----

inline CPoint Middle(const LayoutBox& b) { return CPoint(b.x + b.w / 2, b.y + b.h / 2); }

// A left press and release at a point of the dialog's client area.
inline void ClickAt(DialogDriver& d, CPoint point)
{
    SimulateMouse(&d.dlg, WM_LBUTTONDOWN, point);
    SimulateMouse(&d.dlg, WM_LBUTTONUP, point);
}

// The index of a mode's button among 1000..1005.
inline int ButtonOfMode(int modeCode) { return modeCode < ModePT ? modeCode : modeCode - 1; }

// The middle of a value: column 0 water, 1 steam, 2 the summary cells.
inline CPoint ValuePoint(const CPropertiesDlg& dlg, int column, int cell)
{
    const POINT o = column == 0   ? dlg.m_waterOrigin[cell]
                    : column == 1 ? dlg.m_steamOrigin[cell]
                                  : dlg.m_summaryHitOrigin[cell];
    const CSize size = column == 2 ? dlg.m_summaryHitSize : dlg.m_valueFrameSize;
    return CPoint(dlg.m_tableRect.x + o.x + size.cx / 2, dlg.m_tableRect.y + o.y + size.cy / 2);
}

// The middle of a symbol button (client coordinates).
inline CPoint SymbolPoint(int cell)
{
    const RECT& r = g_symbolButtons[cell];
    return CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

// The calculation alone, for the same mode, units and texts: what the table
// must show.
inline void CalculateAlone(CPropertiesCalc& calc, int modeCode, const char* first, const char* second,
                           int argumentUnits = UnitSI, int resultUnits = UnitSI, int digits = 9)
{
    calc.SelectMode(modeCode);
    if (calc.m_phase != SaturationLine)
        calc.m_phase = Pending;
    calc.m_argumentUnits = argumentUnits;
    calc.m_resultUnits = resultUnits;
    calc.m_digits = digits;
    EXPECT_TRUE(calc.CheckAndCalculate(first, second, true)) << first << " " << second;
}

// The bounding box of the pixels inside a client rectangle for which the
// test holds, or an empty rectangle when there are none.
inline CRect BoxWhere(DialogDriver& d, const CRect& area, const std::function<bool(COLORREF)>& test)
{
    CClientDC dc(&d.dlg);
    CRect box;
    bool any = false;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (!test(dc.GetPixel(x, y)))
                continue;
            if (!any)
                box = CRect(x, y, x + 1, y + 1);
            box.left = std::min(box.left, x);
            box.top = std::min(box.top, y);
            box.right = std::max(box.right, x + 1);
            box.bottom = std::max(box.bottom, y + 1);
            any = true;
        }
    }
    return box;
}

inline CRect BoxOfColour(DialogDriver& d, const CRect& area, COLORREF colour)
{
    return BoxWhere(d, area, [colour](COLORREF c) { return c == colour; });
}

// Text is drawn smoothed: its ink is every pixel nearer to the text colour
// than to the ground it is drawn on.
inline bool IsInk(COLORREF pixel, COLORREF text, COLORREF ground)
{
    auto distance = [](COLORREF a, COLORREF b) {
        return std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
               std::abs(GetBValue(a) - GetBValue(b));
    };
    return distance(pixel, text) < distance(pixel, ground);
}
