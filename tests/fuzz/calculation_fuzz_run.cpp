// calculation_fuzz_run [--seed S] [--inputs N] [--corpus DIR]
// Runs N fixed-seed random inputs (the stream of the test runner for that
// seed) and prints the counts, the slowest call and every fault found; exits
// with 1 when there was one. With --corpus it only writes the N inputs as
// files into DIR, a start corpus for the libFuzzer target.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "tests/fuzz/FuzzInput.h"

int main(int argc, char** argv)
{
    std::uint64_t seed = 1;
    long long count = 100000;
    std::string corpus;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        if (option == "--seed") {
            seed = std::strtoull(argv[i + 1], nullptr, 10);
        } else if (option == "--inputs") {
            count = std::strtoll(argv[i + 1], nullptr, 10);
        } else if (option == "--corpus") {
            corpus = argv[i + 1];
        } else {
            std::fprintf(stderr, "usage: calculation_fuzz_run [--seed S] [--inputs N] [--corpus DIR]\n");
            return 2;
        }
    }

    RandomInputs inputs(seed);
    if (!corpus.empty()) {
        for (long long i = 0; i < count; ++i) {
            const std::vector<std::uint8_t> input = inputs.Next();
            std::ofstream file(corpus + "/seed-" + std::to_string(seed) + "-" + std::to_string(i), std::ios::binary);
            file.write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.size()));
        }
        return 0;
    }

    FuzzTally tally;
    long long faults = 0;
    for (long long i = 0; i < count; ++i) {
        const std::vector<std::uint8_t> input = inputs.Next();
        for (const std::string& fault : RunFuzzInput(input.data(), input.size(), tally))
            if (faults++ < 50)
                std::printf("fault, input %lld: %s\n", i, fault.c_str());
    }
    std::printf("seed %llu: %lld inputs, %lld check-only calls (%lld accepted), %lld computing calls (%lld states computed), "
                "%lld formatting inputs, %lld faults\nslowest call %.3f ms: %s\n",
                static_cast<unsigned long long>(seed), tally.inputs, tally.checkCalls, tally.acceptedChecks, tally.computingCalls,
                tally.computedStates, tally.formattingInputs, faults, tally.slowestSeconds * 1e3,
                tally.slowestCall.c_str());
    return faults == 0 ? 0 : 1;
}
