// propcalc --table over 100,000 p,t states spread over the whole range
// (0.0061 to 1000 bar, 0 to 800 °C), timed end to end as a process, against
// the bare computing calls of the same states in this process. Both report
// states per second (items_per_second); the table should stay within 1.5× of
// the bare calls.
//
//   build/bench/propcalc_table_bench --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "calculation/PropertiesCalc.h"
#include "fast/FastEvaluation.h"

#ifndef PROPCALC_PATH
#error "PROPCALC_PATH: the path of the built propcalc, given by bench/CMakeLists.txt"
#endif

namespace {

constexpr int kPressures = 400;
constexpr int kTemperatures = 250;  // 400 × 250 = 100,000 states

std::string Text(double x)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", x);
    return buffer;
}

// Pressures evenly spread in their logarithm from just above the saturation
// pressure at 0 °C to 1000 bar; temperatures evenly from 0 to 800 °C.
const std::vector<std::pair<std::string, std::string>>& States()
{
    static const std::vector<std::pair<std::string, std::string>> states = [] {
        std::vector<std::pair<std::string, std::string>> s;
        s.reserve(kPressures * kTemperatures);
        const double low = std::log(0.0062);
        const double high = std::log(1000.0);
        for (int i = 0; i < kPressures; ++i) {
            const double p = std::exp(low + (high - low) * i / (kPressures - 1));
            for (int j = 0; j < kTemperatures; ++j)
                s.emplace_back(Text(p), Text(800.0 * j / (kTemperatures - 1)));
        }
        return s;
    }();
    return states;
}

const std::string& StateFile()
{
    static const std::string path = [] {
        const char* dir = std::getenv("TMPDIR");
        std::string p = std::string(dir && *dir ? dir : "/tmp") + "/propcalc_table_bench_states.txt";
        std::ofstream out(p);
        for (const auto& [first, second] : States())
            out << "p,t " << first << ' ' << second << '\n';
        return p;
    }();
    return path;
}

void BareComputingCalls(benchmark::State& state)
{
    const auto& states = States();
    for (auto _ : state) {
        CPropertiesCalc calc{FastEvaluation()};
        calc.SelectMode(ModePT);
        for (const auto& [first, second] : states) {
            calc.m_phase = Pending;
            benchmark::DoNotOptimize(calc.CheckAndCalculate(first, second, true));
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(states.size()));
}
BENCHMARK(BareComputingCalls)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void PropcalcTableProcess(benchmark::State& state)
{
    const char* override = std::getenv("PROPCALC");
    const std::string propcalc = override && *override ? override : PROPCALC_PATH;
    const std::string command = "'" + propcalc + "' --table '" + StateFile() + "' >/dev/null";
    for (auto _ : state) {
        const int status = std::system(command.c_str());
        if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("propcalc --table did not compute every state");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(States().size()));
}
BENCHMARK(PropcalcTableProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
