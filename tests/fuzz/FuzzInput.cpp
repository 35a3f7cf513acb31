#include "tests/fuzz/FuzzInput.h"

#include "tests/fuzz/ByteSource.h"

void FuzzTally::Time(double seconds, const std::string& call)
{
    if (seconds > slowestSeconds) {
        slowestSeconds = seconds;
        slowestCall = call;
    }
}

void FuzzTally::Add(const FuzzTally& other)
{
    inputs += other.inputs;
    checkCalls += other.checkCalls;
    acceptedChecks += other.acceptedChecks;
    computingCalls += other.computingCalls;
    computedStates += other.computedStates;
    for (int i = 0; i < 7; ++i)
        computedByMode[i] += other.computedByMode[i];
    for (int i = 0; i < 5; ++i)
        computedByRegion[i] += other.computedByRegion[i];
    formattingInputs += other.formattingInputs;
    Time(other.slowestSeconds, other.slowestCall);
}

std::vector<std::string> RunFuzzInput(const std::uint8_t* data, std::size_t size, FuzzTally& tally)
{
    std::vector<std::string> faults;
    ByteSource bytes(data, size);
    ++tally.inputs;
    if (bytes.Byte() % 8 == 7)
        RunFormattingInput(bytes, tally, faults);
    else
        RunCalculationInput(bytes, tally, faults);
    return faults;
}

std::vector<std::uint8_t> RandomInputs::Next()
{
    constexpr std::size_t kLongestInput = 96;
    std::vector<std::uint8_t> input(m_random() % (kLongestInput + 1));
    for (std::uint8_t& b : input)
        b = static_cast<std::uint8_t>(m_random() >> 56);
    return input;
}
