// A long random session with the main window: a seeded sequence of mouse and
// key events through the window system (clicks anywhere and on every control,
// right clicks, symbol presses held and released, typing, pastes, the digit
// control, both combo boxes, "Окно" and "Цвет" in the middle of their
// animations, moves, minimising). Now and then, and at the end, the window
// must still calculate a known state exactly as the calculation alone does;
// the clipboard may only ever hold a full-precision text of a result the
// window computed; Escape or the close box must end the run; and the window
// must leave no drawing object behind.
//
// WSP_SOAK_SEED and WSP_SOAK_EVENTS replay a run (both are printed).
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <ostream>
#include <random>
#include <set>
#include <string>

#include "calculation/TableTexts.h"
#include "tests/core/sanitizer_build.h"
#include "tests/ui/soak_session.h"

void PrintTo(const LiveDrawingObjects& n, std::ostream* os)
{
    *os << "contexts " << n.contexts << ", bitmaps " << n.bitmaps << ", fonts " << n.fonts << ", pens " << n.pens
        << ", brushes " << n.brushes << ", regions " << n.regions;
}

namespace {

#ifdef UNDER_SANITIZER
constexpr int kDefaultEvents = 20000;
#else
constexpr int kDefaultEvents = 8000;
#endif

soak::Plan PlanOfThisRun()
{
    soak::Plan plan;
    const char* seed = std::getenv("WSP_SOAK_SEED");
    const char* events = std::getenv("WSP_SOAK_EVENTS");
    plan.seed = seed ? static_cast<unsigned>(std::strtoul(seed, nullptr, 10)) : std::random_device{}();
    plan.events = events ? std::atoi(events) : kDefaultEvents;
    return plan;
}

// The objects that exist with the stock objects made and no window.
LiveDrawingObjects LiveObjectsWithoutAWindow()
{
    CDC probe;
    probe.CreateCompatibleDC(nullptr);
    probe.DeleteDC();
    return CountLiveDrawingObjects();
}

TEST(WindowSoak, RandomSessionKeepsCalculatingCopiesOnlyComputedValuesAndEndsCleanly)
{
    const soak::Plan plan = PlanOfThisRun();
    std::printf("window soak: seed %u, %d events (replay: WSP_SOAK_SEED=%u WSP_SOAK_EVENTS=%d)\n", plan.seed,
                plan.events, plan.seed, plan.events);
    std::fflush(stdout);
    SetTimerScale(0.1);
    const LiveDrawingObjects before = LiveObjectsWithoutAWindow();
    soak::Outcome outcome;
    {
        DialogDriver d;
        outcome = soak::Run(d, plan);
    }
    SetTimerScale(1.0);
    std::printf("window soak: %d events, %d checkpoints, %d clipboard changes checked, %d calculations, %d "
                "activations\n",
                outcome.events, outcome.checkpoints, outcome.copiesChecked, outcome.calculations, outcome.activations);
    EXPECT_GE(outcome.events, plan.events);
    EXPECT_GE(outcome.checkpoints, 2);
    EXPECT_TRUE(outcome.ended) << "the window did not end after the close";
    EXPECT_EQ(CountLiveDrawingObjects(), before) << "seed " << plan.seed;
}

// "Окно" rebuilds the window, its surfaces and its table font: fifty presses
// (back to the normal size) leave as many drawing objects as there were.
TEST(WindowSoak, FiftyWindowSizeChangesLeaveNoDrawingObjectsBehind)
{
    DialogDriver d;
    LiveDrawingObjects first, last;
    std::vector<std::function<void()>> steps = {[&] { first = CountLiveDrawingObjects(); }};
    for (int i = 0; i < 50; ++i)
        steps.push_back([&] { SimulateClick(&d.dlg.m_windowButton); });
    steps.push_back([&] { last = CountLiveDrawingObjects(); });
    d.Run(steps);
    EXPECT_EQ(d.dlg.m_sizeState, 0);
    EXPECT_GT(first.contexts, 0);
    EXPECT_GT(first.bitmaps, 0);
    EXPECT_EQ(last, first);
}

}  // namespace
