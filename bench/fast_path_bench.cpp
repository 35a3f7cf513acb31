// One computing call per mode and region by the fast evaluation and by the
// plain one (the figures before and after), and the p,t mode over a fixed grid
// of 600 states spread over the whole range, reporting the median processor
// time per state. Run with --benchmark_repetitions=N and read the medians.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "calculation/PropertiesCalc.h"
#include "fast/FastEvaluation.h"

namespace {

void ComputingCall(benchmark::State& state, bool straightforward, int mode, const char* first, const char* second)
{
    CPropertiesCalc calc(straightforward ? PlainEvaluation() : FastEvaluation());
    calc.SelectMode(mode);
    const bool saturation = calc.m_phase == SaturationLine;
    const std::string a = first;
    const std::string b = second;
    for (auto _ : state) {
        calc.m_phase = saturation ? SaturationLine : Pending;
        benchmark::DoNotOptimize(calc.CheckAndCalculate(a, b, true));
        benchmark::DoNotOptimize(calc.m_shown[1][RowEnthalpy]);
    }
}

#define CALLS(name, mode, first, second)                                                                               \
    BENCHMARK_CAPTURE(ComputingCall, fast_##name, false, mode, first, second);                                         \
    BENCHMARK_CAPTURE(ComputingCall, plain_##name, true, mode, first, second)

CALLS(ps_10bar, ModePs, "10", "");
CALLS(ts_100C, ModeTs, "100", "");
CALLS(pt_liquid_10bar_100C, ModePT, "10", "100");
CALLS(pt_vapour_10bar_300C, ModePT, "10", "300");
CALLS(pt_supercritical_300bar_400C, ModePT, "300", "400");
CALLS(pt_spline_100bar_575C, ModePT, "100", "575");
CALLS(pt_near_critical_219bar_373C, ModePT, "219", "373");
CALLS(ps_near_critical_221bar, ModePs, "221", "");
CALLS(ph_two_phase_10bar_2000, ModePH, "10", "2000");
CALLS(ph_vapour_10bar_3000, ModePH, "10", "3000");
CALLS(pu_vapour_10bar_2800, ModePU, "10", "2800");
CALLS(ps_liquid_10bar_1, ModePS, "10", "1");

// p,t states drawn from a fixed seed: pressures spread evenly in their
// logarithm between the lowest accepted pressure and 1000 bar, temperatures
// evenly over 0..800 °C.
struct GridState {
    std::string pressure;
    std::string temperature;
};

const std::vector<GridState>& Grid()
{
    static const std::vector<GridState> grid = [] {
        constexpr int kStates = 600;
        std::mt19937_64 random(20240606);
        std::uniform_real_distribution<double> u(0.0, 1.0);
        std::vector<GridState> states;
        for (int k = 0; k < kStates; ++k) {
            const double bar = 0.006112 * std::pow(1000.0 / 0.006112, u(random));
            const double t = 800.0 * u(random);
            char p[32];
            char tt[32];
            std::snprintf(p, sizeof p, "%.9g", bar);
            std::snprintf(tt, sizeof tt, "%.9g", t);
            states.push_back({p, tt});
        }
        return states;
    }();
    return grid;
}

// The processor time of this thread, s: a state's time does not grow when the
// machine runs other work meanwhile.
double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

void PTGrid(benchmark::State& state, bool straightforward)
{
    const std::vector<GridState>& grid = Grid();
    std::vector<double> seconds(grid.size(), 0.0);
    CPropertiesCalc calc(straightforward ? PlainEvaluation() : FastEvaluation());
    calc.SelectMode(ModePT);
    long passes = 0;
    for (auto _ : state) {
        for (std::size_t k = 0; k < grid.size(); ++k) {
            const double start = ThreadSeconds();
            calc.m_phase = Pending;
            benchmark::DoNotOptimize(calc.CheckAndCalculate(grid[k].pressure, grid[k].temperature, true));
            seconds[k] += ThreadSeconds() - start;
        }
        ++passes;
    }
    for (double& s : seconds)
        s /= static_cast<double>(passes);
    std::vector<double> sorted = seconds;
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    state.counters["median_us_per_state"] = sorted[sorted.size() / 2] * 1e6;
    state.counters["states"] = static_cast<double>(grid.size());
    state.SetItemsProcessed(state.iterations() * static_cast<long>(grid.size()));
}

BENCHMARK_CAPTURE(PTGrid, fast, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PTGrid, plain, true)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
