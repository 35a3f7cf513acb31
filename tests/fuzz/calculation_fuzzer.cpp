// libFuzzer target: every input through the checks of FuzzInput. A fault
// aborts, so that libFuzzer keeps the input; with CALCULATION_FUZZ_KEEP_GOING
// set, faults are only printed (the first 100) and fuzzing goes on. At exit
// the counts and the slowest call of this process are printed.
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/FuzzInput.h"

namespace {

FuzzTally g_tally;
long long g_faultyInputs = 0;
bool g_keepGoing = false;

void PrintTally()
{
    std::fprintf(stderr,
                 "fuzz tally: %lld inputs, %lld check-only calls (%lld accepted), %lld computing calls "
                 "(%lld states computed), %lld formatting inputs, %lld inputs with faults\nslowest call %.3f ms: %s\n",
                 g_tally.inputs, g_tally.checkCalls, g_tally.acceptedChecks, g_tally.computingCalls,
                 g_tally.computedStates, g_tally.formattingInputs, g_faultyInputs, g_tally.slowestSeconds * 1e3,
                 g_tally.slowestCall.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    g_keepGoing = std::getenv("CALCULATION_FUZZ_KEEP_GOING") != nullptr;
    std::atexit(PrintTally);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> faults = RunFuzzInput(data, size, g_tally);
    if (faults.empty())
        return 0;
    if (++g_faultyInputs <= 100 || !g_keepGoing)
        for (const std::string& fault : faults)
            std::fprintf(stderr, "fault: %s\n", fault.c_str());
    if (!g_keepGoing)
        std::abort();
    return 0;
}
