// propcalc MODE FIRST [SECOND] [options] — one state of water or steam from the
// command line; propcalc --table [FILE] — a table of states as CSV.
// propcalc --help gives the options and the exit statuses (CheckedOutput.h).
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "calculation/PropertiesCalc.h"
#include "fast/FastEvaluation.h"
#include "tools/propcalc/Arguments.h"
#include "tools/propcalc/CheckedOutput.h"
#include "tools/propcalc/Messages.h"
#include "tools/propcalc/OutputForms.h"
#include "tools/propcalc/TableMode.h"

namespace {

// Writes the reason and then the full usage text to stderr, which keeps stdout for results, and
// gives back the status so that a caller can return it directly.
int UsageError(const std::string& what)
{
    std::fprintf(stderr, "propcalc: %s\n%s", what.c_str(), UsageText().c_str());
    return kExitUsage;
}

int RunTableFrom(const Options& o)
{
    CheckedOutput out(stdout);
    // Standard input is not opened here, so this path returns without closing it.
    if (o.tableFile.empty() || o.tableFile == "-")
        return RunTable(o, stdin, "standard input", out);
    // Built before the open, so that nothing can change errno between fopen and strerror.
    const std::string name = "the table of states '" + PrintableText(o.tableFile) + "'";
    std::FILE* file = std::fopen(o.tableFile.c_str(), "r");
    if (!file) {
        std::fprintf(stderr, "propcalc: cannot read %s: %s\n", name.c_str(), std::strerror(errno));
        return kExitInputOutput;
    }
    const int status = RunTable(o, file, name, out);
    std::fclose(file);
    return status;
}

int RunOneState(const Options& o)
{
    // The first positional must name a known mode: the result of FindMode is dereferenced
    // unchecked.
    const ModeInfo& mode = *FindMode(o.positional[0]);
    const std::string first = o.positional.size() > 1 ? o.positional[1] : std::string();
    const std::string second = o.positional.size() > 2 ? o.positional[2] : std::string();
    CPropertiesCalc calc{FastEvaluation()};
    calc.m_argumentUnits = o.argumentUnits;
    calc.m_resultUnits = o.resultUnits;
    calc.m_digits = o.digits;
    // Units and digits are set on calc before this call. An empty refusal means the state was
    // computed.
    const std::string refusal = CalculateState(calc, mode, first, second);
    if (!refusal.empty()) {
        // A missing argument is a usage error, as an extra one is.
        const bool missing = WithoutBlanks(first).empty() || (mode.argumentCount == 2 && WithoutBlanks(second).empty());
        // A text of blanks alone counts as missing. The second is asked for only when the mode
        // takes two arguments; with all of them present, a refusal ends in kExitRefused without
        // the usage text.
        if (missing)
            return UsageError(refusal);
        std::fprintf(stderr, "propcalc: %s\n", refusal.c_str());
        return kExitRefused;
    }
    // Reached only for a computed state, so a refused one leaves stdout empty.
    CheckedOutput out(stdout);
    out.Write(o.plain
                  ? PlainOutput(calc, o.exact)
                  : LabelledOutput(calc, {&mode, WithoutBlanks(first), WithoutBlanks(second), o.exact, o.language}));
    return out.Finish(kExitComputed);
}

}  // namespace

int main(int argc, char** argv)
{
    const CommandLine line = ReadCommandLine(argc, argv);
    // Tested before help, so a usage error wins when both are set.
    if (!line.usageError.empty())
        return UsageError(line.usageError);
    if (line.options.help) {
        CheckedOutput out(stdout);
        out.Write(UsageText());
        return out.Finish(kExitComputed);
    }
    return line.options.table ? RunTableFrom(line.options) : RunOneState(line.options);
}
