#include "tests/fuzz/CallWatchdog.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

struct CallWatchdog::State {
    std::mutex mutex;
    std::condition_variable wake;
    bool armed = false;
    bool stopping = false;
    std::chrono::steady_clock::time_point start;
    std::string call;
    std::thread thread;
};

CallWatchdog& CallWatchdog::Instance()
{
    static CallWatchdog watchdog;
    return watchdog;
}

CallWatchdog::CallWatchdog() : m_state(std::make_unique<State>())
{
    m_state->thread = std::thread([s = m_state.get()] {
        std::unique_lock lock(s->mutex);
        while (!s->stopping) {
            s->wake.wait_for(lock, std::chrono::milliseconds(100));
            const std::chrono::duration<double> running = std::chrono::steady_clock::now() - s->start;
            if (s->armed && running.count() > kCallTimeLimit) {
                std::fprintf(stderr, "call still running after %.1f s: %s\n", running.count(), s->call.c_str());
                std::abort();
            }
        }
    });
}

CallWatchdog::~CallWatchdog()
{
    {
        std::lock_guard lock(m_state->mutex);
        m_state->stopping = true;
    }
    m_state->wake.notify_one();
    m_state->thread.join();
}

void CallWatchdog::Arm(const std::string& call)
{
    std::lock_guard lock(m_state->mutex);
    m_state->call = call;
    m_state->start = std::chrono::steady_clock::now();
    m_state->armed = true;
}

void CallWatchdog::Disarm()
{
    std::lock_guard lock(m_state->mutex);
    m_state->armed = false;
}
