// propcalc MODE FIRST [SECOND] [options] — one state of water or steam from the
// command line; propcalc --table [FILE] — a table of states as CSV.
// propcalc --help gives the options. Exit status: 0 computed, 1 usage error,
// 2 a state refused (in --table: any row refused).
#include <cstdio>
#include <fstream>
#include <iostream>

#include "calculation/PropertiesCalc.h"
#include "fast/FastEvaluation.h"
#include "tools/propcalc/Arguments.h"
#include "tools/propcalc/Messages.h"
#include "tools/propcalc/OutputForms.h"
#include "tools/propcalc/TableMode.h"

namespace {

int UsageError(const std::string& what)
{
    std::fprintf(stderr, "propcalc: %s\n%s", what.c_str(), UsageText().c_str());
    return 1;
}

int RunTableFrom(const Options& o)
{
    if (o.tableFile.empty() || o.tableFile == "-")
        return RunTable(o, std::cin, stdout);
    std::ifstream file(o.tableFile);
    if (!file) {
        std::fprintf(stderr, "propcalc: cannot read the table of states '%s'\n", o.tableFile.c_str());
        return 1;
    }
    return RunTable(o, file, stdout);
}

int RunOneState(const Options& o)
{
    const ModeInfo& mode = *FindMode(o.positional[0]);
    const std::string first = o.positional.size() > 1 ? o.positional[1] : std::string();
    const std::string second = o.positional.size() > 2 ? o.positional[2] : std::string();
    CPropertiesCalc calc{FastEvaluation()};
    calc.m_argumentUnits = o.argumentUnits;
    calc.m_resultUnits = o.resultUnits;
    calc.m_digits = o.digits;
    const std::string refusal = CalculateState(calc, mode, first, second);
    if (!refusal.empty()) {
        std::fprintf(stderr, "propcalc: %s\n", refusal.c_str());
        return 2;
    }
    const std::string text = o.plain ? PlainOutput(calc, o.exact)
                                     : LabelledOutput(calc, {&mode, first, second, o.exact, o.language});
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    const CommandLine line = ReadCommandLine(argc, argv);
    if (!line.usageError.empty())
        return UsageError(line.usageError);
    if (line.options.help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    std::ios::sync_with_stdio(false);
    return line.options.table ? RunTableFrom(line.options) : RunOneState(line.options);
}
