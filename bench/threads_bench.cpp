// The 500 p,t states of the a grid (bench/states/a_states.csv: 20 pressures
// 0.11..1000 bar × 25 temperatures 100..800 °C, texts as written): the bare
// computing call of each state in this process, and propcalc --table --jobs N
// over the grid repeated to 10^6 states, timed end to end as a process, for
// 1, 2, 4 and every core. Both report states per second (items_per_second).
// bench/python_states_bench.py times the Python module's states() on the same
// grid against the first.
//
//   build/bench/threads_bench --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <utility>
#include <vector>

#include "calculation/PropertiesCalc.h"
#include "fast/FastEvaluation.h"

#if !defined(PROPCALC_PATH) || !defined(STATES_DIR)
#error "PROPCALC_PATH and STATES_DIR are given by bench/CMakeLists.txt"
#endif

namespace {

constexpr int kRepeats = 2000;  // 500 states × 2000 = 10^6

// The pressure and temperature texts of the a grid, as written.
const std::vector<std::pair<std::string, std::string>>& GridStates()
{
    static const std::vector<std::pair<std::string, std::string>> states = [] {
        std::vector<std::pair<std::string, std::string>> s;
        std::ifstream in(std::string(STATES_DIR) + "/a_states.csv");
        std::string line;
        std::getline(in, line);  // header
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            std::string p, t;
            std::getline(fields, p, ',');
            std::getline(fields, t, ',');
            s.emplace_back(p, t);
        }
        return s;
    }();
    return states;
}

const std::string& RepeatedGridFile()
{
    static const std::string path = [] {
        const char* dir = std::getenv("TMPDIR");
        std::string p = std::string(dir && *dir ? dir : "/tmp") + "/threads_bench_states.txt";
        std::ofstream out(p);
        for (int r = 0; r < kRepeats; ++r)
            for (const auto& [first, second] : GridStates())
                out << "p,t " << first << ' ' << second << '\n';
        return p;
    }();
    return path;
}

void BareComputingCalls(benchmark::State& state)
{
    const auto& states = GridStates();
    if (states.size() != 500) {
        state.SkipWithError("bench/states/a_states.csv holds no 500 states");
        return;
    }
    CPropertiesCalc calc{FastEvaluation()};
    calc.SelectMode(ModePT);
    for (auto _ : state) {
        for (const auto& [first, second] : states) {
            calc.m_phase = Pending;
            benchmark::DoNotOptimize(calc.CheckAndCalculate(first, second, true));
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(states.size()));
}
BENCHMARK(BareComputingCalls)->Unit(benchmark::kMillisecond)->UseRealTime();

void PropcalcTableJobs(benchmark::State& state)
{
    const std::string command = "'" + std::string(PROPCALC_PATH) + "' --table '" + RepeatedGridFile() + "' --jobs " +
                                std::to_string(state.range(0)) + " >/dev/null";
    for (auto _ : state) {
        const int status = std::system(command.c_str());
        if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("propcalc --table did not compute every state");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kRepeats * static_cast<long long>(GridStates().size()));
}
BENCHMARK(PropcalcTableJobs)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(static_cast<int>(std::thread::hardware_concurrency()))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace
