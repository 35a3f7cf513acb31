// calculation_fuzz_run [--seed S] [--inputs N] [--corpus DIR] [--replay I] [--texts FILE]
// Runs N fixed-seed random inputs (the stream of the test runner for that
// seed) and prints the counts, every fault found and the slowest call with
// the index of its input; exits with 1 when there was a fault. With --replay
// it runs only input I of the stream, five times, and prints its slowest call
// of the quickest run (a time free of whatever else the machine was doing).
// With --corpus it writes the N inputs as files into DIR, a start corpus for
// the libFuzzer target. With --texts it writes the argument texts of the N
// inputs into FILE ("-": standard output), one state a line
// (ArgumentTextsDump.h).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "tests/fuzz/ArgumentTextsDump.h"
#include "tests/fuzz/FuzzInput.h"

namespace {

int Replay(std::uint64_t seed, long long index)
{
    RandomInputs inputs(seed);
    for (long long i = 0; i < index; ++i)
        inputs.Next();
    const std::vector<std::uint8_t> input = inputs.Next();
    FuzzTally quickest;
    for (int run = 0; run < 5; ++run) {
        FuzzTally tally;
        RunFuzzInput(input.data(), input.size(), tally);
        if (run == 0 || tally.slowestSeconds < quickest.slowestSeconds)
            quickest = tally;
    }
    std::printf("input %lld of seed %llu alone: slowest call %.3f ms: %s\n", index,
                static_cast<unsigned long long>(seed), quickest.slowestSeconds * 1e3, quickest.slowestCall.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    std::uint64_t seed = 1;
    long long count = 100000;
    long long replay = -1;
    std::string corpus;
    std::string texts;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        if (option == "--seed") {
            seed = std::strtoull(argv[i + 1], nullptr, 10);
        } else if (option == "--inputs") {
            count = std::strtoll(argv[i + 1], nullptr, 10);
        } else if (option == "--corpus") {
            corpus = argv[i + 1];
        } else if (option == "--texts") {
            texts = argv[i + 1];
        } else if (option == "--replay") {
            replay = std::strtoll(argv[i + 1], nullptr, 10);
        } else {
            std::fprintf(stderr, "usage: calculation_fuzz_run [--seed S] [--inputs N] [--corpus DIR] [--replay I] "
                                 "[--texts FILE]\n");
            return 2;
        }
    }
    if (replay >= 0)
        return Replay(seed, replay);
    if (!texts.empty()) {
        std::FILE* out = texts == "-" ? stdout : std::fopen(texts.c_str(), "w");
        if (!out)
            return 2;
        WriteArgumentTexts(seed, count, out);
        return std::fclose(out) == 0 ? 0 : 2;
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
    long long slowestInput = -1;
    for (long long i = 0; i < count; ++i) {
        const std::vector<std::uint8_t> input = inputs.Next();
        const double slowestBefore = tally.slowestSeconds;
        for (const std::string& fault : RunFuzzInput(input.data(), input.size(), tally))
            if (faults++ < 50)
                std::printf("fault, input %lld: %s\n", i, fault.c_str());
        if (tally.slowestSeconds > slowestBefore)
            slowestInput = i;
    }
    std::printf("seed %llu: %lld inputs, %lld check-only calls (%lld accepted), %lld computing calls "
                "(%lld states computed), %lld formatting inputs, %lld faults\n"
                "slowest call %.3f ms, input %lld: %s\n",
                static_cast<unsigned long long>(seed), tally.inputs, tally.checkCalls, tally.acceptedChecks,
                tally.computingCalls, tally.computedStates, tally.formattingInputs, faults, tally.slowestSeconds * 1e3,
                slowestInput, tally.slowestCall.c_str());
    return faults == 0 ? 0 : 1;
}
