#pragma once
// Ends the process when one call runs longer than a time limit, naming the
// call, so that an endless loop is reported with its input instead of
// stalling the run.
#include <memory>
#include <string>

class CallWatchdog {
public:
    // Far above the slowest call seen (tens of milliseconds near the critical
    // point, sanitizers included).
    static constexpr double kCallTimeLimit = 5.0;  // s

    static CallWatchdog& Instance();

    void Arm(const std::string& call);
    void Disarm();

private:
    CallWatchdog();
    ~CallWatchdog();
    struct State;
    std::unique_ptr<State> m_state;
};
