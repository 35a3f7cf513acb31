// The fast evaluation of a computing call gives every result of the plain
// evaluation bit for bit: both columns, the shown values, the summary, the
// zero counts, the region, the phase and every text of the table, over all six
// modes, the three unit systems and the whole range of states.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "sanitizer_build.h"
#include "calculation/PropertiesCalc.h"
#include "calculation/TableTexts.h"
#include "fast/FastEvaluation.h"
#include "equations/SaturationLine.h"
#include "equations/SideFunctions.h"
#include "units/UnitTables.h"

namespace {

// Computing calls compared. The plain evaluation takes up to 10 ms a call (near
// the critical point); under the sanitizers every call is several times slower.
#ifdef UNDER_SANITIZER
constexpr int kDefaultCalls = 2500;
#else
constexpr int kDefaultCalls = 10000;
#endif

// WSP_FAST_PATH_CALLS and WSP_FAST_PATH_SEED run a longer comparison by hand,
// for instance a million calls split over several seeds.
unsigned long EnvironmentNumber(const char* name, unsigned long otherwise)
{
    const char* text = std::getenv(name);
    return text && *text ? std::strtoul(text, nullptr, 10) : otherwise;
}

const int kCalls = static_cast<int>(EnvironmentNumber("WSP_FAST_PATH_CALLS", kDefaultCalls));

constexpr double kLowestPressure = 611.2;       // Pa, just above ps(0 °C)
constexpr double kHighestPressure = 1e8;        // 1000 bar
constexpr double kCriticalPressure = 22115000;  // Pa

struct Call {
    const char* region;
    int mode;
    int kind;
    int argumentUnits;
    int resultUnits;
    std::string first;
    std::string second;
};

class CallMaker {
public:
    explicit CallMaker(unsigned seed) : m_random(seed) {}

    double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(m_random); }
    double LogUniform(double lo, double hi) { return lo * std::pow(hi / lo, Uniform(0.0, 1.0)); }
    int Index(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    // The text a user types for an internal value in the argument units: bar,
    // °C, kJ/kg or kJ/(kg·K) times the entry's factor.
    static std::string Text(int units, int entry, double internal)
    {
        double typed = internal * kArgumentFactors[units][entry];
        if (units == UnitBritish && entry == 2)
            typed = internal * 1.8 + kFahrenheitOffset;
        char buffer[40];
        std::snprintf(buffer, sizeof buffer, "%.17g", typed);
        return buffer;
    }

    Call Make(const char* region, int mode, int kind, double pPa, double second)
    {
        Call c{region, mode, kind, Index(3), Index(3), "", ""};
        const int secondEntry = mode == ModePs ? 1 : mode == ModeTs || mode == ModePT ? 2 : mode - 1;
        if (mode == ModeTs) {
            c.first = Text(c.argumentUnits, 2, second);
        } else {
            c.first = Text(c.argumentUnits, 1, pPa * 1e-5);
            if (mode != ModePs)
                c.second = Text(c.argumentUnits, secondEntry, mode == ModePT ? second : second * 0.001);
        }
        return c;
    }

    // A state (p Pa, t °C) of a region of the p,t plane.
    struct State {
        const char* region;
        double p;
        double t;
    };

    // A region by weight: the plain evaluation takes some 10 ms a call near the
    // critical point and in the spline, 0.1 to 0.5 ms elsewhere.
    int Region()
    {
        constexpr int kWeights[10] = {14, 14, 8, 8, 10, 6, 8, 4, 8, 8};
        int pick = Index(88);
        for (int r = 0; r < 10; ++r) {
            if (pick < kWeights[r])
                return r;
            pick -= kWeights[r];
        }
        return 9;
    }

    State PTState()
    {
        switch (Region()) {
        case 0: {
            const double t = Uniform(0.0, 340.0);
            return {"liquid", LogUniform(SaturationPressure(t) * 1.0001, kHighestPressure), t};
        }
        case 1: {
            const double t = Uniform(0.0, 374.0);
            return {"vapour", LogUniform(kLowestPressure, SaturationPressure(t) * 0.9999), t};
        }
        case 2: {
            const double t = Uniform(374.0, 550.0);
            return {"vapour above the critical temperature", LogUniform(kLowestPressure, BoundaryPressure(t)), t};
        }
        case 3: {
            const double t = Uniform(340.0, 360.0);
            return {"blend 340..360", LogUniform(SaturationPressure(t) * 1.0001, kHighestPressure), t};
        }
        case 4: {
            const double t = Uniform(374.1189, 550.0);
            return {"supercritical", LogUniform(kCriticalPressure, kHighestPressure), t};
        }
        case 5: return {"spline 550..600", LogUniform(kLowestPressure, kHighestPressure), Uniform(550.0, 600.0)};
        case 6: return {"hot steam", LogUniform(kLowestPressure, kHighestPressure), Uniform(600.0, 800.0)};
        case 7: {
            const double t = Uniform(371.35, 374.1189);
            if (Index(2) == 0)
                return {"near-critical window, steam", LogUniform(kLowestPressure, SaturationPressure(t)), t};
            return {"near-critical window", Uniform(SaturationPressure(t) * 0.999, BoundaryPressure(t) * 1.001), t};
        }
        case 8: return {"near the critical point", Uniform(2.0e7, 2.3e7), Uniform(360.0, 390.0)};
        default: {
            constexpr double kEdges[] = {0.0, 340.0, 360.0, 371.35, 374.1189, 550.0, 600.0, 800.0};
            return {"region edges", LogUniform(kLowestPressure, kHighestPressure), kEdges[Index(8)]};
        }
        }
    }

    Call Next()
    {
        const int pick = Index(100);
        if (pick < 12) {  // ps
            const int k = Index(16);
            const double p = k == 0   ? kCriticalPressure
                             : k == 1 ? Uniform(22111000.0, kCriticalPressure)
                                      : LogUniform(kLowestPressure, kCriticalPressure);
            return Make(k < 2 ? "ps near the critical pressure" : "ps", ModePs, PressureOnly, p, 0.0);
        }
        if (pick < 22) {  // ts
            const int k = Index(16);
            const double t = k == 0 ? 374.1189 : k == 1 ? Uniform(371.0, 374.1189) : Uniform(0.0, 374.1189);
            return Make(k < 2 ? "ts near the critical point" : "ts", ModeTs, TemperatureArg, 0.0, t);
        }
        const State s = PTState();
        if (pick < 55)
            return Make(s.region, ModePT, TemperatureArg, s.p, s.t);
        // p,h, p,u, p,s: the caloric value of a p,t state, or one between the mode's limits.
        const int mode = ModePH + Index(3);
        const int kind = EnthalpyArg + (mode - ModePH);
        const auto caloric = [&](bool liquid, double p, double t) {
            const double v = liquid ? LiquidVolume(p, t) : VapourVolume(p, t);
            if (kind == EnthalpyArg)
                return liquid ? LiquidEnthalpy(p, t, v) : VapourEnthalpy(p, t, v);
            if (kind == EnergyArg)
                return liquid ? LiquidInternalEnergy(p, t, v) : VapourInternalEnergy(p, t, v);
            return liquid ? LiquidEntropy(p, t, v) : VapourEntropy(p, t, v);
        };
        if (Index(2) == 0) {
            const double p = s.p;
            const double value = caloric(s.p > SaturationPressure(std::min(s.t, 374.1189)) && s.t < 374.1189, p, s.t);
            return Make(s.region, mode, kind, p, value);
        }
        const double p = Index(4) == 0 ? Uniform(2.0e7, 2.4e7) : LogUniform(kLowestPressure, kHighestPressure);
        const double value = Uniform(caloric(true, p, 0.0), caloric(false, p, 800.0));
        return Make(p < 2.4e7 && p > 2.0e7 ? "caloric near the critical pressure" : "caloric between the limits", mode,
                    kind, p, value);
    }

private:
    std::mt19937_64 m_random;
};

std::uint64_t Bits(double x) { return std::bit_cast<std::uint64_t>(x); }

void ExpectSameRecord(const CPropertiesCalc& plain, const CPropertiesCalc& fast)
{
    EXPECT_EQ(plain.m_phase, fast.m_phase);
    EXPECT_EQ(plain.m_displayRegion, fast.m_displayRegion);
    for (int i = 0; i < kRowCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Bits(plain.m_waterSide[i]), Bits(fast.m_waterSide[i]));
        EXPECT_EQ(Bits(plain.m_steamSide[i]), Bits(fast.m_steamSide[i]));
        for (int c = 0; c < 2; ++c) {
            EXPECT_EQ(Bits(plain.m_shown[c][i]), Bits(fast.m_shown[c][i]));
            EXPECT_EQ(plain.m_leadingZeros[c][i], fast.m_leadingZeros[c][i]);
        }
    }
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(Bits(plain.m_summary[k]), Bits(fast.m_summary[k]));
        EXPECT_EQ(plain.m_summaryZeros[k], fast.m_summaryZeros[k]);
    }
    for (int row = 0; row < kShownRows; ++row) {
        for (bool exact : {false, true}) {
            const int summary = SummaryIndexOfRow(row);
            if (summary >= 0) {
                EXPECT_EQ(SummaryText(plain, summary, exact), SummaryText(fast, summary, exact));
            } else {
                for (int c = 0; c < 2; ++c)
                    EXPECT_EQ(CellText(plain, c, row, exact), CellText(fast, c, row, exact));
            }
        }
    }
}

TEST(FastPath, EveryResultEqualsThePlainEvaluationBitForBit)
{
    CallMaker maker(EnvironmentNumber("WSP_FAST_PATH_SEED", 20240605));
    CPropertiesCalc plain{PlainEvaluation()};
    CPropertiesCalc fast{FastEvaluation()};
    std::map<std::string, int> regions;
    int computed = 0;
    for (int n = 0; n < kCalls; ++n) {
        const Call call = maker.Next();
        SCOPED_TRACE(std::string(call.region) + ": mode " + std::to_string(call.mode) + ", \"" + call.first + "\", \"" +
                     call.second + "\", units " + std::to_string(call.argumentUnits) + "/" +
                     std::to_string(call.resultUnits));
        for (CPropertiesCalc* calc : {&plain, &fast}) {
            // As the mode button, the unit boxes and the Calculate command leave it.
            calc->SelectMode(call.mode);
            calc->m_argumentUnits = call.argumentUnits;
            calc->m_resultUnits = call.resultUnits;
        }
        const bool plainValid = plain.CheckAndCalculate(call.first, call.second, false);
        ASSERT_EQ(plainValid, fast.CheckAndCalculate(call.first, call.second, false));
        ASSERT_EQ(plain.m_phase, fast.m_phase);
        if (!plainValid)
            continue;
        for (CPropertiesCalc* calc : {&plain, &fast})
            if (calc->m_phase != SaturationLine)
                calc->m_phase = Pending;
        ASSERT_EQ(plain.CheckAndCalculate(call.first, call.second, true),
                  fast.CheckAndCalculate(call.first, call.second, true));
        ExpectSameRecord(plain, fast);
        if (HasFailure())
            return;
        ++regions[call.region];
        ++computed;
    }
    EXPECT_GE(computed, kCalls * 9 / 10);
    // Every region had its share of computing calls.
    for (const auto& [region, count] : regions) {
        SCOPED_TRACE(region);
        EXPECT_GE(count, kCalls / 400);
    }
    EXPECT_GE(regions.size(), 16u);
}

}  // namespace
