// The computing call over the fixed state grids of bench/states/: the mean
// processor time per state of each group, and each group's ratio to the mean
// of the p,t a grid measured in the same passes, so that a loaded machine
// still shows how the modes compare. Every pass runs every group once, one
// after the other, so that all groups meet the same load.
// Run pinned to one core: taskset -c N build/bench/state_grids_bench
#include <benchmark/benchmark.h>

#include <time.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "calculation/PhysicsEvaluation.h"
#include "calculation/PropertiesCalc.h"
#include "fast/FastEvaluation.h"

#ifndef STATE_GRIDS_DIR
#define STATE_GRIDS_DIR "bench/states"
#endif

namespace {

struct Arguments {
    std::string first;
    std::string second;
};

struct Group {
    std::string name;
    int mode;
    std::vector<Arguments> states;
};

// The rows of a grid file after its heading, split at the commas, the texts
// as written.
std::vector<std::vector<std::string>> ReadGrid(const char* file)
{
    std::ifstream in(std::string(STATE_GRIDS_DIR) + "/" + file);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::stringstream cells(line);
        std::string cell;
        while (std::getline(cells, cell, ','))
            fields.push_back(cell);
        if (!fields.empty())
            rows.push_back(fields);
    }
    if (rows.empty())
        std::fprintf(stderr, "no states in %s/%s\n", STATE_GRIDS_DIR, file);
    return rows;
}

// The states among them that the calculator accepts in the mode.
Group Accepted(const std::string& name, int mode, const std::vector<Arguments>& states)
{
    CPropertiesCalc calc{FastEvaluation()};
    calc.SelectMode(mode);
    Group group{name, mode, {}};
    for (const Arguments& a : states)
        if (calc.CheckAndCalculate(a.first, a.second, false))
            group.states.push_back(a);
    return group;
}

std::string Text(double x)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", x);
    return text;
}

// The p,s and p,u states of the a grid: each p,t state's own entropy and
// internal energy as this calculator gives them, in kJ/(kg·K) and kJ/kg.
void CaloricOfPT(const std::vector<Arguments>& pt, std::vector<Arguments>* s, std::vector<Arguments>* u)
{
    CPropertiesCalc calc{FastEvaluation()};
    calc.SelectMode(ModePT);
    for (const Arguments& a : pt) {
        calc.m_phase = Pending;
        if (!calc.CheckAndCalculate(a.first, a.second, true))
            continue;
        const int column = calc.m_phase == Water ? 0 : 1;
        s->push_back({a.first, Text(calc.m_shown[column][RowEntropy])});
        u->push_back({a.first, Text(calc.m_shown[column][RowInternalEnergy])});
    }
}

std::vector<Group> Groups()
{
    std::vector<Arguments> all;
    std::vector<Arguments> liquid;
    std::vector<Arguments> supercritical;
    std::vector<Arguments> hot;
    std::vector<Arguments> saturationPressures;
    std::vector<Arguments> saturationTemperatures;
    for (const std::vector<std::string>& row : ReadGrid("a_states.csv")) {
        const double bar = std::stod(row[0]);
        const double t = std::stod(row[1]);
        all.push_back({row[0], row[1]});
        if (row[2] == "1" && t < 350.0)
            liquid.push_back({row[0], row[1]});
        if (bar > 221.15 && t > 374.1189)  // above the critical point
            supercritical.push_back({row[0], row[1]});
        if (t >= 550.0 && t <= 600.0)
            hot.push_back({row[0], row[1]});
        // Each pressure and temperature of the grid once on the saturation line.
        if (t == 0.0)
            saturationPressures.push_back({row[0], ""});
        if (bar == 1000.0)
            saturationTemperatures.push_back({row[1], ""});
    }
    std::vector<Arguments> ph;
    for (const std::vector<std::string>& row : ReadGrid("b_states.csv"))
        ph.push_back({row[0], row[1]});
    std::vector<Arguments> nearCriticalPT;
    for (const std::vector<std::string>& row : ReadGrid("nc_pt_states.csv"))
        nearCriticalPT.push_back({row[0], row[1]});
    std::vector<Arguments> nearCriticalPH;
    for (const std::vector<std::string>& row : ReadGrid("nc_ph_states.csv"))
        nearCriticalPH.push_back({row[0], row[1]});
    std::vector<Arguments> ps;
    std::vector<Arguments> pu;
    CaloricOfPT(all, &ps, &pu);

    return {
        Accepted("pt_a", ModePT, all),
        Accepted("pt_liquid_below_350C", ModePT, liquid),
        Accepted("pt_supercritical", ModePT, supercritical),
        Accepted("pt_550_600C", ModePT, hot),
        Accepted("pt_near_critical", ModePT, nearCriticalPT),
        Accepted("ph_b", ModePH, ph),
        Accepted("ps_a", ModePS, ps),
        Accepted("pu_a", ModePU, pu),
        Accepted("ph_near_critical", ModePH, nearCriticalPH),
        Accepted("ts", ModeTs, saturationTemperatures),
        Accepted("ps", ModePs, saturationPressures),
    };
}

// The processor time of this thread, s.
double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

void StateGrids(benchmark::State& state, bool straightforward)
{
    static const std::vector<Group> groups = Groups();
    std::vector<double> seconds(groups.size(), 0.0);
    CPropertiesCalc calc(straightforward ? PlainEvaluation() : FastEvaluation());
    for (auto _ : state) {
        for (std::size_t g = 0; g < groups.size(); ++g) {
            calc.SelectMode(groups[g].mode);
            const int phase = calc.m_phase == SaturationLine ? SaturationLine : Pending;
            const double start = ThreadSeconds();
            for (const Arguments& a : groups[g].states) {
                calc.m_phase = phase;
                benchmark::DoNotOptimize(calc.CheckAndCalculate(a.first, a.second, true));
            }
            seconds[g] += ThreadSeconds() - start;
        }
    }
    const double passes = static_cast<double>(state.iterations());
    const double reference = seconds[0] / static_cast<double>(groups[0].states.size());
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const double perState = seconds[g] / static_cast<double>(groups[g].states.size());
        state.counters[groups[g].name + "_us"] = perState / passes * 1e6;
        if (g > 0)
            state.counters[groups[g].name + "_ratio"] = perState / reference;
        state.counters[groups[g].name + "_states"] = static_cast<double>(groups[g].states.size());
    }
}

BENCHMARK_CAPTURE(StateGrids, fast, false)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_CAPTURE(StateGrids, plain, true)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
