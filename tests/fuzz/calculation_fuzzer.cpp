// libFuzzer target: every input through the checks of FuzzInput; a fault
// aborts, so that libFuzzer keeps the input. At exit the counts and the
// slowest call of this process are printed.
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/FuzzInput.h"

namespace {

FuzzTally g_tally;

void PrintTally()
{
    std::fprintf(stderr, "fuzz tally: %lld inputs, %lld check-only calls (%lld accepted), %lld computing calls (%lld states computed), "
                         "%lld formatting inputs\nslowest call %.3f ms: %s\n",
                 g_tally.inputs, g_tally.checkCalls, g_tally.acceptedChecks, g_tally.computingCalls, g_tally.computedStates,
                 g_tally.formattingInputs, g_tally.slowestSeconds * 1e3, g_tally.slowestCall.c_str());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    std::atexit(PrintTally);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> faults = RunFuzzInput(data, size, g_tally);
    if (!faults.empty()) {
        for (const std::string& fault : faults)
            std::fprintf(stderr, "fault: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
