// The computing calls of the round-trip grid: every single-phase state of
// the grid in the p,t mode and, with its h, u and s, in the p,h, p,u and p,s
// modes. GridSweep times the whole grid and names its slowest state;
// SlowestState times that one call on its own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "calculation/PropertiesCalc.h"
#include "fast/FastEvaluation.h"
#include "grids/NumberText.h"
#include "grids/StateGrid.h"

namespace {

struct Call {
    std::string name;
    std::string first, second;
};

struct Mode {
    int code;
    int row;  // the property typed as the second argument; -1 for p,t
};
constexpr Mode kPT{ModePT, -1};
constexpr Mode kPH{ModePH, RowEnthalpy};
constexpr Mode kPU{ModePU, RowInternalEnergy};
constexpr Mode kPS{ModePS, RowEntropy};

bool Calculate(CPropertiesCalc& calc, const Mode& mode, const Call& call)
{
    calc.SelectMode(mode.code);
    calc.m_phase = Pending;
    return calc.CheckAndCalculate(call.first, call.second, true);
}

// The calls of one mode over the single-phase states of the grid.
const std::vector<Call>& CallsOf(const Mode& mode)
{
    static const std::vector<Call>* calls = [] {
        auto* byRow = new std::vector<Call>[kRowCount + 1];
        for (const GridState& state : StateGrid()) {
            const Call pt{state.name, ShortestText(state.pressureBar), ShortestText(state.temperature)};
            CPropertiesCalc calc{FastEvaluation()};
            if (!Calculate(calc, kPT, pt) || calc.m_phase == SaturationLine)
                continue;
            byRow[kRowCount].push_back(pt);
            const StateProperties& shown = calc.m_shown[calc.m_displayRegion == RegionWater ? 0 : 1];
            for (int row : {RowEnthalpy, RowInternalEnergy, RowEntropy})
                byRow[row].push_back({state.name, pt.first, ShortestText(shown[row])});
        }
        return byRow;
    }();
    return calls[mode.row < 0 ? kRowCount : mode.row];
}

struct Slowest {
    double seconds = 0;
    const Call* call = nullptr;
};

// The slowest call of a mode, each call timed as the best of three runs so
// that a single disturbance of the machine does not pick it.
const Slowest& SlowestOf(const Mode& mode)
{
    static Slowest slowest[kRowCount + 1];
    Slowest& s = slowest[mode.row < 0 ? kRowCount : mode.row];
    if (s.call)
        return s;
    CPropertiesCalc calc{FastEvaluation()};
    for (const Call& call : CallsOf(mode)) {
        double best = 1e300;
        for (int run = 0; run < 3; ++run) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(Calculate(calc, mode, call));
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            best = std::min(best, took.count());
        }
        if (best > s.seconds)
            s = {best, &call};
    }
    return s;
}

// Every call of the mode once per iteration.
void GridSweep(benchmark::State& state, Mode mode)
{
    CPropertiesCalc calc{FastEvaluation()};
    for (auto _ : state)
        for (const Call& call : CallsOf(mode))
            benchmark::DoNotOptimize(Calculate(calc, mode, call));
    const Slowest& slowest = SlowestOf(mode);
    state.counters["states"] = static_cast<double>(CallsOf(mode).size());
    state.counters["slowest_ms"] = slowest.seconds * 1e3;
    state.SetLabel("slowest: " + slowest.call->name + " (" + slowest.call->second + ")");
}

void SlowestState(benchmark::State& state, Mode mode)
{
    const Call& call = *SlowestOf(mode).call;
    CPropertiesCalc calc{FastEvaluation()};
    for (auto _ : state)
        benchmark::DoNotOptimize(Calculate(calc, mode, call));
    state.SetLabel(call.name + " (" + call.second + ")");
}

BENCHMARK_CAPTURE(GridSweep, pt, kPT)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(GridSweep, ph, kPH)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(GridSweep, pu, kPU)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(GridSweep, ps, kPS)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(SlowestState, pt, kPT)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SlowestState, ph, kPH)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SlowestState, pu, kPU)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SlowestState, ps, kPS)->Unit(benchmark::kMillisecond);

}  // namespace
