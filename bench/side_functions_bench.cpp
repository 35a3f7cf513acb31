// Cost of one call of the side functions at states served by each branch, and
// of the saturation temperature search.
#include <benchmark/benchmark.h>

#include "equations/SaturationLine.h"
#include "equations/SideFunctions.h"

namespace {

struct State {
    double p, t;  // Pa, °C
};

// 1e6 Pa is 10 bar, where water boils near 180 °C, so 100 °C is liquid and 300 °C vapour.
constexpr State kLiquid{1e6, 100.0};           // liquid-water equation
constexpr State kVapour{1e6, 300.0};           // steam equation
constexpr State kSpline{1e7, 575.0};           // spline between steam and hot steam
// 219 bar and 373 °C lie just below the critical point, about 220.6 bar and 374 °C.
constexpr State kNearCritical{2.19e7, 373.0};  // near-critical correction

void BM_LiquidVolume(benchmark::State& bench, State s)
{
    for (auto _ : bench)
        benchmark::DoNotOptimize(LiquidVolume(s.p, s.t));
}

void BM_LiquidEnthalpy(benchmark::State& bench, State s)
{
    // The enthalpy takes the volume of the same side and state; computing it before the loop
    // leaves only the enthalpy call timed.
    const double v = LiquidVolume(s.p, s.t);
    for (auto _ : bench)
        benchmark::DoNotOptimize(LiquidEnthalpy(s.p, s.t, v));
}

void BM_VapourVolume(benchmark::State& bench, State s)
{
    for (auto _ : bench)
        benchmark::DoNotOptimize(VapourVolume(s.p, s.t));
}

void BM_VapourEnthalpy(benchmark::State& bench, State s)
{
    const double v = VapourVolume(s.p, s.t);
    for (auto _ : bench)
        benchmark::DoNotOptimize(VapourEnthalpy(s.p, s.t, v));
}

void BM_SaturationTemperature(benchmark::State& bench)
{
    double p = 1e6;
    for (auto _ : bench) {
        // Makes the compiler treat p as possibly changed, so it can neither fold the search into a
        // constant nor move it out of the loop.
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(SaturationTemperature(p));
    }
}

// Registers fn at all four states, so the liquid functions also run at vapour states and the
// reverse. The use supplies the final semicolon.
#define SIDE_BENCHMARKS(fn)                                                                                            \
    BENCHMARK_CAPTURE(fn, liquid_100C_10bar, kLiquid);                                                                 \
    BENCHMARK_CAPTURE(fn, vapour_300C_10bar, kVapour);                                                                 \
    BENCHMARK_CAPTURE(fn, spline_575C_100bar, kSpline);                                                                \
    BENCHMARK_CAPTURE(fn, nearcritical_373C_219bar, kNearCritical)

SIDE_BENCHMARKS(BM_LiquidVolume);
SIDE_BENCHMARKS(BM_LiquidEnthalpy);
SIDE_BENCHMARKS(BM_VapourVolume);
SIDE_BENCHMARKS(BM_VapourEnthalpy);
BENCHMARK(BM_SaturationTemperature);

}  // namespace
