// propcalc MODE FIRST [SECOND] [--args si|british|technical]
//          [--results si|british|technical] [--digits N] [--exact]
// Runs one computing call and prints what the result table would show: one
// line per row, the symbol, a tab and the text; a split cell prints its water
// text, a tab and its steam text.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "calculation/PropertiesCalc.h"
#include "calculation/TableTexts.h"

namespace {

struct ModeLabel {
    const char* label;
    int mode;
    int kind;
    int phase;
};

constexpr ModeLabel kModes[] = {
    {"ps", ModePs, PressureOnly, SaturationLine},   {"ts", ModeTs, TemperatureArg, SaturationLine},
    {"p,t", ModePT, TemperatureArg, NoPhase},       {"p,h", ModePH, EnthalpyArg, NoPhase},
    {"p,u", ModePU, EnergyArg, NoPhase},            {"p,s", ModePS, EntropyArg, NoPhase},
};

constexpr const char* kRowSymbols[kShownRows] = {"X", "P",  "T", "H",  "ρ", "V", "U", "S", "Cv",
                                                 "Cp", "λ", "ν", "μ", "Pr", "W", "σ", "β", "R"};

int UnitSystemOf(std::string_view name)
{
    if (name == "si") return 0;
    if (name == "british") return 1;
    if (name == "technical") return 2;
    return -1;
}

int Usage()
{
    std::fprintf(stderr,
                 "usage: propcalc MODE FIRST [SECOND] [--args si|british|technical] "
                 "[--results si|british|technical] [--digits N] [--exact]\n"
                 "MODE: ps, ts, p,t, p,h, p,u, p,s\n");
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> positional;
    CPropertiesCalc calc;
    bool exact = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--exact") {
            exact = true;
        } else if ((arg == "--args" || arg == "--results") && hasValue) {
            const int units = UnitSystemOf(argv[++i]);
            if (units < 0)
                return Usage();
            (arg == "--args" ? calc.m_argumentUnits : calc.m_resultUnits) = units;
        } else if (arg == "--digits" && hasValue) {
            const int digits = std::atoi(argv[++i]);
            if (digits < 9 || digits > 16)
                return Usage();
            calc.m_digits = digits;
        } else if (arg.starts_with("--")) {
            return Usage();
        } else {
            positional.emplace_back(arg);
        }
    }
    if (positional.size() < 2 || positional.size() > 3)
        return Usage();

    const ModeLabel* mode = nullptr;
    for (const ModeLabel& m : kModes)
        if (positional[0] == m.label)
            mode = &m;
    if (!mode)
        return Usage();
    calc.m_modeCode = mode->mode;
    calc.m_argumentKind = mode->kind;
    calc.m_phase = mode->phase == SaturationLine ? SaturationLine : Pending;
    calc.m_firstArg = positional[1];
    calc.m_secondArg = positional.size() > 2 ? positional[2] : std::string();

    if (!calc.CheckAndCalculate(calc.m_firstArg, calc.m_secondArg, true)) {
        std::fprintf(stderr, "propcalc: the arguments are outside the limits of the %s mode\n", mode->label);
        return 2;
    }
    for (int row = 0; row < kShownRows; ++row) {
        const int k = SummaryIndexOfRow(row);
        if (k >= 0)
            std::printf("%s\t%s\n", kRowSymbols[row], SummaryText(calc, k, exact).c_str());
        else
            std::printf("%s\t%s\t%s\n", kRowSymbols[row], CellText(calc, 0, row, exact).c_str(),
                        CellText(calc, 1, row, exact).c_str());
    }
    return 0;
}
