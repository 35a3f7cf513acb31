#pragma once
// One fuzz input, decoded from bytes and run against the calculation and the
// number formatting, with every check of what the result table would show.
// The libFuzzer target, the fixed-seed test and the long run share it.
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

class ByteSource;

struct FuzzTally {
    long long inputs = 0;
    long long checkCalls = 0;            // CheckAndCalculate with compute = false
    long long acceptedChecks = 0;        // those that returned true
    long long computingCalls = 0;        // with compute = true
    long long computedStates = 0;        // computing calls that were accepted
    long long computedByMode[7] = {};    // by input mode code
    long long computedByRegion[5] = {};  // by display region
    long long formattingInputs = 0;
    double slowestSeconds = 0;  // the slowest single call and what it was
    std::string slowestCall;

    void Time(double seconds, const std::string& call);
    void Add(const FuzzTally& other);
};

// Runs one input; returns what was wrong, empty when nothing was.
std::vector<std::string> RunFuzzInput(const std::uint8_t* data, std::size_t size, FuzzTally& tally);

// The inputs of the fixed-seed runs: random bytes of random length. Most
// decode to check-only calls; a share also runs the computing call.
class RandomInputs {
public:
    explicit RandomInputs(std::uint64_t seed) : m_random(seed) {}
    std::vector<std::uint8_t> Next();

private:
    std::mt19937_64 m_random;
};

// The parts of an input (first byte 7 of 8: formatting, else calculation).
void RunCalculationInput(ByteSource& bytes, FuzzTally& tally, std::vector<std::string>& faults);
void RunFormattingInput(ByteSource& bytes, FuzzTally& tally, std::vector<std::string>& faults);
