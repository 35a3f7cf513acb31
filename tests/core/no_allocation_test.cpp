// A computing call allocates no memory: every operator new of this program is
// counted while the calls run, in every mode, in the fast and the plain
// evaluation, with short and long argument texts.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "calculation/PropertiesCalc.h"
#include "fast/FastEvaluation.h"

namespace {

// Replaces the global operators new and delete with versions built on malloc and free, and counts
// the requests made while g_counting is set. AllocationsOf clears the counter, opens the counting,
// makes its two calls and closes it before the test macros run, since those may allocate
// themselves. The counter belongs to the whole process, so an allocation by another thread in that
// interval would be counted too.
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};

// A request for zero bytes takes one, because malloc(0) may return null while operator new must
// return a usable pointer. The request is counted before malloc, so a failed one counts as well.
void* Allocate(std::size_t size)
{
    if (g_counting.load())
        g_allocations.fetch_add(1);
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    // The function is noexcept, so a bad_alloc leaving it would end the program; it becomes the
    // null pointer that nothrow callers expect.
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
// All memory from the operators above comes from malloc, so every form of delete must end in free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

// The texts are std::string made before counting starts, so the memory of the long ones is not
// charged to the calls.
struct Call {
    const char* name;
    int mode;
    std::string first;
    std::string second;
};

// The allocations made by one check-only call and one computing call.
long AllocationsOf(CPropertiesCalc& calc, const Call& c)
{
    calc.SelectMode(c.mode);
    // Read before the calls below can change the phase that SelectMode left.
    const bool saturation = calc.m_phase == SaturationLine;
    calc.m_phase = saturation ? SaturationLine : Pending;
    g_allocations = 0;
    g_counting = true;
    const bool checked = calc.CheckAndCalculate(c.first, c.second, false);
    // The first call may have changed the phase; the second must start from the same one.
    calc.m_phase = saturation ? SaturationLine : Pending;
    const bool computed = calc.CheckAndCalculate(c.first, c.second, true);
    g_counting = false;
    EXPECT_TRUE(checked && computed);
    return g_allocations.load();
}

TEST(ComputingCall, AllocatesNothing)
{
    const Call calls[] = {
        {"ps", ModePs, "10", ""},
        {"ps near the critical pressure", ModePs, "221.14", ""},
        {"ts", ModeTs, "100", ""},
        {"p,t liquid", ModePT, "10", "100"},
        {"p,t vapour", ModePT, "10", "300"},
        {"p,t supercritical", ModePT, "300", "400"},
        {"p,t spline", ModePT, "100", "575"},
        {"p,t near-critical", ModePT, "219", "373"},
        {"p,t hot steam", ModePT, "50", "700"},
        {"p,h two-phase", ModePH, "10", "2000"},
        {"p,h vapour", ModePH, "10", "3000"},
        {"p,h supercritical", ModePH, "300", "2500"},
        {"p,u vapour", ModePU, "10", "2800"},
        {"p,s liquid", ModePS, "10", "1"},
        {"long texts", ModePT, "10.000000000000000000000000000000000001",
         "300.00000000000000000000000000000000000000000000000000000000000000000001e0"},
    };
    for (bool straightforward : {false, true}) {
        CPropertiesCalc calc(straightforward ? PlainEvaluation() : FastEvaluation());
        for (const Call& c : calls) {
            SCOPED_TRACE(std::string(c.name) + (straightforward ? ", plain" : ", fast"));
            EXPECT_EQ(AllocationsOf(calc, c), 0);
        }
    }
}

// The counter sees allocations: without it the test above would prove nothing.
TEST(ComputingCall, CounterSeesAnAllocation)
{
    g_allocations = 0;
    g_counting = true;
    // The 100 characters do not fit inside the string object of the common libraries, so their
    // buffer is requested besides the object itself.
    std::string* text = new std::string(100, 'x');
    g_counting = false;
    EXPECT_GE(g_allocations.load(), 1);
    delete text;
}

}  // namespace
