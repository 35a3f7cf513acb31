// One computing call of the calculation driver per mode and region.
#include <benchmark/benchmark.h>

#include <string>

#include "calculation/PropertiesCalc.h"

namespace {

void ComputingCall(benchmark::State& state, int mode, int kind, const char* first, const char* second)
{
    // Built outside the timed loop, so construction stays out of the figures.
    CPropertiesCalc calc;
    calc.m_modeCode = mode;
    calc.m_argumentKind = kind;
    const bool saturation = mode == ModePs || mode == ModeTs;
    const std::string a = first;
    const std::string b = second;
    for (auto _ : state) {
        // A call can change m_phase, so each pass restores the starting value; otherwise it would
        // begin from the previous result.
        calc.m_phase = saturation ? SaturationLine : Pending;
        benchmark::DoNotOptimize(calc.CheckAndCalculate(a, b, true));
        benchmark::DoNotOptimize(calc.m_shown[1][RowEnthalpy]);
    }
}

// The saturation modes take one argument: CheckArguments accepts an empty second text for them,
// while the other modes report it as missing.
BENCHMARK_CAPTURE(ComputingCall, ps_10bar, ModePs, PressureOnly, "10", "");
BENCHMARK_CAPTURE(ComputingCall, ts_100C, ModeTs, TemperatureArg, "100", "");
BENCHMARK_CAPTURE(ComputingCall, pt_liquid_10bar_100C, ModePT, TemperatureArg, "10", "100");
BENCHMARK_CAPTURE(ComputingCall, pt_vapour_10bar_300C, ModePT, TemperatureArg, "10", "300");
BENCHMARK_CAPTURE(ComputingCall, pt_supercritical_300bar_400C, ModePT, TemperatureArg, "300", "400");
BENCHMARK_CAPTURE(ComputingCall, pt_spline_100bar_575C, ModePT, TemperatureArg, "100", "575");
BENCHMARK_CAPTURE(ComputingCall, pt_near_critical_219bar_373C, ModePT, TemperatureArg, "219", "373");
// Saturated water at 10 bar holds about 763 kJ/kg and saturated steam about 2777, so 2000 is
// two-phase and 3000 vapour.
BENCHMARK_CAPTURE(ComputingCall, ph_two_phase_10bar_2000, ModePH, EnthalpyArg, "10", "2000");
BENCHMARK_CAPTURE(ComputingCall, ph_vapour_10bar_3000, ModePH, EnthalpyArg, "10", "3000");
BENCHMARK_CAPTURE(ComputingCall, ps_liquid_10bar_1, ModePS, EntropyArg, "10", "1");

}  // namespace
