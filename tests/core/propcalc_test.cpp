// The command-line tool run as a user runs it: its exit status, what it writes
// to standard output and to standard error, for single states in every output
// form and unit system, for refusals and usage errors, and for tables of states.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "calculation/PropertiesCalc.h"
#include "calculation/TableTexts.h"
#include "fast/FastEvaluation.h"
#include "equations/SaturationLine.h"
#include "equations/SideFunctions.h"

#ifndef PROPCALC_PATH
#error "PROPCALC_PATH: the path of the built propcalc, given by tests/CMakeLists.txt"
#endif

namespace {

// Runs the built program through the shell with its streams in files, and compares the exit status
// and both outputs with fixed texts or with what the library gives in this process. Propcalc
// quotes a list of arguments and hands it to RunPropcalc, which tests with redirections of their
// own call directly. Computed makes the same calculation in a CPropertiesCalc, so those tests
// check that tool and library agree, not that the values are physically right. The expected status
// is 0 for success, 1 for a usage or stream error and 2 for a refused state, including a single
// refused row of a table.
struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Inside single quotes the shell takes every character as it stands except the quote itself, which
// closes the quoting, is written escaped and opens it again: it's becomes 'it'\''s'. An empty text
// becomes '' and so still reaches the program as an argument.
std::string ShellQuoted(const std::string& arg)
{
    std::string q(1, '\'');
    for (char c : arg) {
        if (c == '\'')
            q += "'\\''";
        else
            q += c;
    }
    q += '\'';
    return q;
}

// A file that cannot be opened gives an empty text and no error. RunPropcalc relies on this when
// the arguments redirect the output and its own output file is never created.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The temporary stream is closed at the end of the statement, so the file is complete before the
// program that reads it starts.
void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Runs propcalc with arguments in shell syntax: standard input from the text
// and standard output and error into files, unless the arguments redirect
// input or output themselves.
Outcome RunPropcalc(const std::string& arguments, const std::string& input, bool ownInput, bool ownOutput)
{
    // Files of this process alone: ctest runs the tests of this file side by side.
    static int runs = 0;
    // The process number keeps apart tests running side by side, and the counter keeps apart the
    // several runs of one test.
    const std::string stem = testing::TempDir() + "propcalc_" + std::to_string(getpid()) + "_" + std::to_string(++runs);
    const std::string in = stem + "_in.txt", out = stem + "_out.txt", err = stem + "_err.txt";
    WriteFile(in, input);
    std::string command = ShellQuoted(PROPCALC_PATH);
    command += ' ';
    command += arguments;
    // The shell applies redirections from left to right, so a second one here would override the
    // one already in the arguments.
    if (!ownInput)
        command += " <" + ShellQuoted(in);
    if (!ownOutput)
        command += " >" + ShellQuoted(out);
    // Standard error goes to its file in every run, since the tests read the message there even
    // when standard output is full or closed.
    command += " 2>" + ShellQuoted(err);
    const int raw = std::system(command.c_str());
    Outcome run;
    // std::system gives a wait status, not an exit code. A program ended by a signal gives -1, or
    // the shell's own code above 128, neither of which any test expects.
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = ReadFile(out);
    run.err = ReadFile(err);
    // Removing an output file that was never created merely fails, and the result is not looked
    // at.
    for (const std::string& path : {in, out, err})
        std::remove(path.c_str());
    return run;
}

// Runs propcalc with the arguments, standard input from the text.
Outcome Propcalc(const std::vector<std::string>& args, const std::string& input = "")
{
    std::string arguments;
    for (const std::string& a : args) {
        arguments += ' ';
        arguments += ShellQuoted(a);
    }
    // Every argument is quoted, so a redirection sign within one is plain text and both streams
    // stay with RunPropcalc.
    return RunPropcalc(arguments, input, false, false);
}

// A final newline adds no empty line, while empty lines between others are kept: "a\n\nb\n" gives
// "a", "" and "b". A last line without its newline is taken alike, so a test that counts lines
// does not notice a missing one.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream s(text);
    for (std::string line; std::getline(s, line);)
        lines.push_back(line);
    return lines;
}

struct ModeLabel {
    const char* label;
    int code;
};
constexpr ModeLabel kModeLabels[] = {
    {"ps", ModePs}, {"ts", ModeTs}, {"p,t", ModePT}, {"p,h", ModePH}, {"p,u", ModePU}, {"p,s", ModePS},
};

// A calculation in the mode of the label, as its mode button leaves it.
CPropertiesCalc InMode(const std::string& mode)
{
    // A label that is not in the table selects nothing and reports nothing: the object keeps the
    // mode it was constructed with.
    CPropertiesCalc calc{FastEvaluation()};
    for (const ModeLabel& m : kModeLabels)
        if (mode == m.label)
            calc.SelectMode(m.code);
    return calc;
}

// The state computed by the library itself, as the dialog would compute it.
CPropertiesCalc Computed(const std::string& mode, const std::string& first, const std::string& second, int args = 0,
                         int results = 0, int digits = 9)
{
    CPropertiesCalc calc = InMode(mode);
    // The units and digits must be in place before the calculation, because the argument texts are
    // read in the argument units. The codes are 0 for SI, 1 for British and 2 for technical, as in
    // StateArgs.
    calc.m_argumentUnits = args;
    calc.m_resultUnits = results;
    calc.m_digits = digits;
    // A refused state marks the running test as failed, but the object is returned all the same
    // and the caller goes on with it.
    EXPECT_TRUE(calc.CheckAndCalculate(first, second, true)) << mode << " " << first << " " << second;
    return calc;
}

// Nine significant digits with trailing zeros dropped, so 1000.0 becomes "1000".
std::string G9(double x)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.9g", x);
    return buffer;
}

// Declared here because the test of the caloric limits needs it before its definition beside the
// CSV reader.
double Number(const std::string& text);

struct RefusalRow {
    const char* name;
    std::vector<std::string> args;
    std::string message;  // standard error after "propcalc: "
};

TEST(PropcalcRefusals, SayWhyAndGiveTheRangeInTheArgumentUnits)
{
    // The lowest pressure taken is the saturation pressure at 0 °C, turned from Pa into bar. It
    // comes from the library, so the expected messages follow the equation.
    const std::string p0 = G9(SaturationPressure(0.0) * 1e-5);
    const std::vector<RefusalRow> rows = {
        {"a letter in place of the temperature", {"p,t", "10", "abc"}, "the temperature 'abc' is not a number"},
        {"nan is no number", {"p,t", "10", "nan"}, "the temperature 'nan' is not a number"},
        {"a lone point", {"p,t", "10", "."}, "the temperature '.' is not a number"},
        {"ts of a word", {"ts", "abc"}, "the temperature 'abc' is not a number"},
        {"letters after the digits", {"p,t", "10abc", "300"}, "the pressure '10abc' is not a number"},
        {"an exponent without digits", {"p,t", "1e", "300"}, "the pressure '1e' is not a number"},
        {"a blank inside the number", {"p,t", "1 0", "300"}, "the pressure '1 0' is not a number"},
        {"bytes that are no character", {"p,t", "\xff\x01", "300"}, "the pressure '\\xFF\\x01' is not a number"},
        {"a decimal comma", {"p,t", "10,5", "300"}, "the pressure '10,5' is not a number: write a decimal point, 10.5"},
        {"too large for a double", {"p,t", "1e999", "300"}, "the pressure '1e999' is not a finite number"},
        {"above 1000 bar",
         {"p,t", "2000", "300"},
         "the pressure 2000 bar is above the 1000 bar limit of the p,t mode; the p,t mode takes " + p0 +
             " to 1000 bar"},
        {"below the saturation pressure at 0 °C",
         {"p,t", "0.001", "20"},
         "the pressure 0.001 bar is below the " + p0 +
             " bar limit of the p,t mode, the saturation pressure at 0 °C; the p,t mode takes " + p0 + " to 1000 bar"},
        {"ps above the critical pressure",
         {"ps", "300"},
         "the pressure 300 bar is above the 221.15 bar end of the saturation line; the ps mode takes " + p0 +
             " to 221.15 bar"},
        {"ts above the critical temperature",
         {"ts", "374.15"},
         "the temperature 374.15 °C is above the 374.1189 °C end of the saturation line; the ts mode takes 0 to "
         "374.1189 °C"},
        {"ts below 0 °C",
         {"ts", "-1"},
         "the temperature -1 °C is below the 0 °C start of the saturation line; the ts mode takes 0 to 374.1189 °C"},
        {"p,t above 800 °C",
         {"p,t", "10", "900"},
         "the temperature 900 °C is above the 800 °C limit of the p,t mode; the p,t mode takes 0 to 800 °C"},
        {"British: p,t above 1472 °F",
         {"--args", "british", "p,t", "14.5", "1500"},
         "the temperature 1500 °F is above the 1472 °F limit of the p,t mode; the p,t mode takes 32 to 1472 °F"},
        // 1000 bar is 14503.7681 lbf/in² to nine digits, which the driver refuses.
        {"British: above the 14503.768 lbf/in² limit",
         {"p,t", "14503.7681", "300", "--args", "british"},
         "the pressure 14503.7681 lbf/in² is above the 14503.768 lbf/in² limit of the p,t mode; the p,t mode takes "
         "0.0885812877 to 14503.768 lbf/in²"},
        // 1000 bar is 1019.72 kgf/cm² to the last bit, and the driver refuses 1019.72.
        {"technical: above the 1019.71999 kgf/cm² limit",
         {"--args", "technical", "p,t", "1019.72", "20"},
         "the pressure 1019.72 kgf/cm² is above the 1019.71999 kgf/cm² limit of the p,t mode; the p,t mode takes "
         "0.00622790644 to 1019.71999 kgf/cm²"},
    };
    // The whole of standard error is compared, its final newline included, so a message must be
    // one line with nothing before or after it. Some rows put the options before the mode and some
    // after the arguments, and both orders must work.
    for (const RefusalRow& row : rows) {
        SCOPED_TRACE(row.name);
        const Outcome run = Propcalc(row.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "propcalc: " + row.message + "\n");
    }
}

// Whether the driver takes the state (no expectation: a probe).
bool DriverAccepts(const std::string& mode, const std::string& first, const std::string& second, int args)
{
    // The last argument of CheckAndCalculate is false, so the state is checked and not computed.
    CPropertiesCalc calc = InMode(mode);
    calc.m_argumentUnits = args;
    return calc.CheckAndCalculate(first, second, false);
}

// The limits in these messages depend on the pressure, so they are not compared as fixed text. The
// words are matched around the placeholders, the numbers are taken out and held against the
// equations, and the ends of the range are then typed back into the driver.
TEST(PropcalcRefusals, CaloricLimitsAreTheSidesAtTheRangeEndsAndAreAcceptedTypedBack)
{
    struct Row {
        const char* name;
        const char* mode;
        const char* pressure;
        const char* value;
        int args;
        std::string pattern;  // (N) is a number of the message
        double low, high;     // the range from the equations, in the argument units
    };
    // These two pressures in Pa must stay equal to the pressure texts in the rows, "10" bar and
    // "100" lbf/in², or the limits would be computed for another state.
    const double pSi = 1e6;            // 10 bar
    const double pBritish = 689476.0;  // 100 lbf/in²
    // Turns kJ/kg into Btu/lb, applied after the factor 0.001 that turns J/kg into kJ/kg.
    const double btu = 0.429923;
    // The lower end is water at 0 °C and the upper end steam at 800 °C, each taking the volume
    // computed at that same pressure and temperature. The functions take °C in the British row as
    // well, where the message says 32 °F.
    const std::vector<Row> rows = {
        {"p,h above steam at 800 °C", "p,h", "10", "5000", 0,
         "the enthalpy 5000 kJ/kg is above (N) kJ/kg, the enthalpy of steam at 800 °C and 10 bar, the upper limit "
         "of the p,h mode; the p,h mode takes (N) to (N) kJ/kg at this pressure",
         LiquidEnthalpy(pSi, 0.0, LiquidVolume(pSi, 0.0)) * 0.001,
         VapourEnthalpy(pSi, 800.0, VapourVolume(pSi, 800.0)) * 0.001},
        {"p,h below water at 0 °C", "p,h", "10", "-1", 0,
         "the enthalpy -1 kJ/kg is below (N) kJ/kg, the enthalpy of water at 0 °C and 10 bar, the lower limit of "
         "the p,h mode; the p,h mode takes (N) to (N) kJ/kg at this pressure",
         LiquidEnthalpy(pSi, 0.0, LiquidVolume(pSi, 0.0)) * 0.001,
         VapourEnthalpy(pSi, 800.0, VapourVolume(pSi, 800.0)) * 0.001},
        {"British p,u below water at 32 °F", "p,u", "100", "-1", 1,
         "the internal energy -1 Btu/lb is below (N) Btu/lb, the internal energy of water at 32 °F and 100 "
         "lbf/in², the lower limit of the p,u mode; the p,u mode takes (N) to (N) Btu/lb at this pressure",
         LiquidInternalEnergy(pBritish, 0.0, LiquidVolume(pBritish, 0.0)) * 0.001 * btu,
         VapourInternalEnergy(pBritish, 800.0, VapourVolume(pBritish, 800.0)) * 0.001 * btu},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Outcome run = Propcalc({row.mode, row.pressure, row.value, "--args", row.args ? "british" : "si"});
        EXPECT_EQ(run.status, 2);
        // The words around the numbers, then each number.
        std::string rest = run.err;
        std::vector<std::string> numbers;
        std::string pattern = "propcalc: " + row.pattern + "\n";
        // Each pass compares the words before the next placeholder, cuts them from both texts,
        // takes the number from the message and drops the three characters of the placeholder.
        // Both texts then begin at the same place again, so the loop ends when no placeholder is
        // left.
        for (std::size_t n; (n = pattern.find("(N)")) != std::string::npos;) {
            ASSERT_EQ(rest.substr(0, n), pattern.substr(0, n)) << run.err;
            rest.erase(0, n);
            // The letter e belongs to the set for the sake of exponents. A blank follows each
            // number in the messages, so no word is swallowed with it. If the message ends inside
            // the number, npos makes the next two lines take all that is left.
            const std::size_t end = rest.find_first_not_of("-+.0123456789e");
            numbers.push_back(rest.substr(0, end));
            rest.erase(0, end);
            pattern.erase(0, n + 3);
        }
        // What remains is the wording after the last number, which must match to the end.
        EXPECT_EQ(rest, pattern);
        // The next lines index three numbers: the limit that was crossed, then the low and the
        // high end of the range.
        ASSERT_EQ(numbers.size(), 3u);
        const bool above = row.pattern.find(" is above ") != std::string::npos;
        // The crossed limit must be written exactly as the end of the range it stands for: the
        // high end for a value above, the low end for a value below.
        EXPECT_EQ(numbers[0], above ? numbers[2] : numbers[1]);
        // A number rounded to nine digits is off by at most 5e-9 of itself, so 1e-8 leaves room.
        // The added 1e-12 is for a low end close to zero, where a purely relative tolerance would
        // shrink to almost nothing.
        EXPECT_NEAR(Number(numbers[1]), row.low, 1e-8 * std::fabs(row.low) + 1e-12);
        EXPECT_NEAR(Number(numbers[2]), row.high, 1e-8 * std::fabs(row.high));
        // The ends of the range, as written, are states the driver takes.
        EXPECT_TRUE(DriverAccepts(row.mode, row.pressure, numbers[1], row.args));
        EXPECT_TRUE(DriverAccepts(row.mode, row.pressure, numbers[2], row.args));
    }
}

struct UsageRow {
    const char* name;
    std::vector<std::string> args;
    std::string what;  // the first line of standard error after "propcalc: "
};

TEST(PropcalcUsage, ErrorsSayWhatWasWrongAndExitOne)
{
    const std::vector<UsageRow> rows = {
        {"nothing given", {}, "no mode given"},
        {"an unknown mode", {"pt", "10", "300"}, "unknown mode 'pt' (ps, ts, p,t, p,h, p,u, p,s)"},
        {"an extra argument of ps", {"ps", "10", "20"}, "ps takes one argument: extra argument '20'"},
        {"an extra argument of p,t", {"p,t", "10", "300", "5"}, "p,t takes two arguments: extra argument '5'"},
        // A missing argument is a usage error as an extra one is.
        {"no pressure", {"p,t"}, "p,t needs a first argument: the pressure in bar"},
        {"no argument of ps", {"ps"}, "ps needs an argument: the pressure in bar"},
        {"no enthalpy", {"p,h", "10"}, "p,h needs a second argument: the enthalpy in kJ/kg"},
        {"an empty second text", {"p,s", "10", ""}, "p,s needs a second argument: the entropy in kJ/(kg·°C)"},
        {"a second text of blanks", {"p,t", "10", "  "}, "p,t needs a second argument: the temperature in °C"},
        {"an unknown option", {"p,t", "10", "300", "--units"}, "unknown option '--units'"},
        {"an option without its value",
         {"p,t", "10", "300", "--results"},
         "--results needs a unit system (si, british or technical)"},
        {"an unknown unit system",
         {"--args", "metric", "p,t", "10", "300"},
         "--args: 'metric' is not a unit system (si, british or technical)"},
        {"a digit count with a fraction",
         {"p,t", "10", "300", "--digits", "12.5"},
         "--digits: '12.5' is not a whole number from 9 to 16"},
        {"a digit count out of range",
         {"p,t", "10", "300", "--digits", "8"},
         "--digits: '8' is not a whole number from 9 to 16"},
        {"an option given twice", {"--args", "si", "p,t", "10", "300", "--args", "british"}, "--args is given twice"},
        {"an unknown language", {"p,t", "10", "300", "--lang", "de"}, "--lang: 'de' is not a language (ru or en)"},
        {"a state with --table",
         {"--table", "-", "p,t", "10", "300"},
         "--table reads the states from a file or standard input: unexpected argument 'p,t'"},
        {"--plain with --table",
         {"--table", "--plain"},
         "--plain does not go with --table, which writes every value at full precision"},
        {"--jobs without --table",
         {"p,t", "10", "300", "--jobs", "2"},
         "--jobs goes with --table only, which computes many states"},
        {"no threads", {"--table", "--jobs", "0"}, "--jobs: '0' is not a whole number of threads from 1 to 1024"},
        {"a thread count with a sign",
         {"--table", "--jobs", "+4"},
         "--jobs: '+4' is not a whole number of threads from 1 to 1024"},
    };
    for (const UsageRow& row : rows) {
        SCOPED_TRACE(row.name);
        const Outcome run = Propcalc(row.args);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        const std::vector<std::string> err = Lines(run.err);
        // The next lines index the first two lines of the text, so the test has to stop here if
        // they are not there.
        ASSERT_GE(err.size(), 2u);
        EXPECT_EQ(err[0], "propcalc: " + row.what);
        // Searching backwards from position 0 can match at the start only, so this asks whether
        // the line begins with the text. The lines after it are left open.
        EXPECT_EQ(err[1].rfind("usage: propcalc", 0), 0u);
    }
}

TEST(PropcalcUsage, HelpGoesToStandardOutputAndSucceeds)
{
    // Both spellings must give the help, and as a success: status 0, nothing on standard error.
    for (const char* option : {"--help", "-h"}) {
        SCOPED_TRACE(option);
        const Outcome run = Propcalc({option});
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out.rfind("usage: propcalc MODE FIRST [SECOND]", 0), 0u);
        // Scripts look for the plain form in the help before they ask for it.
        EXPECT_NE(run.out.find("--plain"), std::string::npos);
    }
}

// The plain rows built from the library's table texts.
std::string PlainRows(const CPropertiesCalc& calc, bool exact)
{
    // The symbols are indexed by the row number, so they must stand in the order of the table's
    // rows. A row added to the table needs its symbol here, since an entry left out would be a
    // null pointer.
    constexpr const char* kSymbols[kShownRows] = {"X",  "P", "T", "H", "ρ",  "V", "U", "S", "Cv",
                                                  "Cp", "λ", "ν", "μ", "Pr", "W", "σ", "β", "R"};
    std::string out;
    for (int row = 0; row < kShownRows; ++row) {
        // An index of zero or more marks a row with one value for the whole state, which gets a
        // single field after its symbol. A negative one marks a row with a water and a steam cell,
        // which gets two fields, kept apart by a tab even when one is empty.
        const int k = SummaryIndexOfRow(row);
        out += std::string(kSymbols[row]) + "\t" +
               (k >= 0 ? SummaryText(calc, k, exact)
                       : CellText(calc, 0, row, exact) + "\t" + CellText(calc, 1, row, exact)) +
               "\n";
    }
    return out;
}

struct StateRow {
    const char* name;
    std::string mode, first, second;
    // The codes of the unit systems, which StateArgs turns into option words and Computed stores
    // as they are. Both must mean the same system by a number, or the two sides would be computed
    // in different units.
    int args, results, digits;
    bool exact;
};

const std::vector<StateRow>& States()
{
    // Built on the first call and kept for the life of the program, so the reference returned
    // stays valid.
    static const std::vector<StateRow> rows = {
        {"p,t steam, SI", "p,t", "10", "300", 0, 0, 9, false},
        {"p,t water, British arguments and results, exact", "p,t", "1450", "212", 1, 1, 9, true},
        {"ps, technical results, 16 digits", "ps", "10", "", 0, 2, 16, false},
        {"ts, British arguments", "ts", "212", "", 1, 0, 12, false},
        {"p,h wet steam, technical arguments", "p,h", "10", "500", 2, 0, 9, false},
        {"p,s supercritical", "p,s", "300", "5", 0, 0, 9, true},
        {"p,u water", "p,u", "50", "400", 0, 1, 10, false},
    };
    return rows;
}

std::vector<std::string> StateArgs(const StateRow& s)
{
    // The place of each word is the code of the unit system in the library: 0, 1 and 2.
    constexpr const char* kSystems[3] = {"si", "british", "technical"};
    std::vector<std::string> args = {s.mode, s.first};
    // The saturation modes take one argument, and passing the empty text would give the program a
    // second one.
    if (!s.second.empty())
        args.push_back(s.second);
    args.insert(args.end(),
                {"--args", kSystems[s.args], "--results", kSystems[s.results], "--digits", std::to_string(s.digits)});
    if (s.exact)
        args.push_back("--exact");
    return args;
}

TEST(PropcalcOutput, PlainFormIsTheTableTextsRowByRow)
{
    for (const StateRow& s : States()) {
        SCOPED_TRACE(s.name);
        std::vector<std::string> args = StateArgs(s);
        args.push_back("--plain");
        const Outcome run = Propcalc(args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        // The whole output is compared byte by byte, so the order of the rows, the tabs and the
        // blank in front of a number all count.
        EXPECT_EQ(run.out, PlainRows(Computed(s.mode, s.first, s.second, s.args, s.results, s.digits), s.exact));
    }
}

// Counts the letters before a byte offset in UTF-8 text by passing over continuation bytes, those
// of the form 10xxxxxx. The sign ° takes two bytes and counts once, so byte 2 of "°C" is letter 1.
// Without this, lines with Greek or Russian letters would seem shifted against their header.
std::size_t LetterColumn(const std::string& line, std::size_t byteOffset)
{
    std::size_t letters = 0;
    for (std::size_t i = 0; i < byteOffset && i < line.size(); ++i)
        letters += (static_cast<unsigned char>(line[i]) & 0xC0) != 0x80;
    return letters;
}

// Takes away the single blank that stands in the place of a sign, so " 10.0000000" becomes
// "10.0000000". A minus sign stays, being part of the number.
std::string Unsigned(std::string text)
{
    if (!text.empty() && text.front() == ' ')
        text.erase(0, 1);
    return text;
}

// A value must stand in the column its header names: its first letter under
// the first letter of the column's title.
void ExpectUnder(const std::string& header, const std::string& title, const std::string& line, const std::string& value)
{
    // A cell without a value has nothing to line up.
    if (value.empty())
        return;
    // The two blanks in front tie the match to the start of a column, so the value is not found
    // inside a longer number. The offset of 2 below steps over them to its first letter.
    const std::size_t at = line.find("  " + value);
    ASSERT_NE(at, std::string::npos) << line << " / " << value;
    EXPECT_EQ(LetterColumn(line, at + 2), LetterColumn(header, header.find(title))) << line;
}

TEST(PropcalcOutput, LabelledFormNamesArgumentsUnitsPhaseAndColumns)
{
    struct Row {
        const char* name;
        std::vector<std::string> args;
        std::vector<std::string> header;  // the first four lines
        std::string columns;              // the titles of water and steam
        std::string water, steam;
        std::string enthalpyLine;  // the start of the H row
        // These codes must agree with the options in args of the same row, since the expected
        // values are computed from the codes and the program reads the options.
        int argUnits, results;     // the unit systems given
    };
    // clang-format off
    const std::vector<Row> rows = {
        {"Russian names by default, SI",
         {"p,t", "10", "300"},
         {"режим p,t: давление и температура", "аргументы (СИ): Давление = 10 бар, Температура = 300 °C",
          "фаза: пар", "результаты (СИ); X, P, T и R относятся ко всему состоянию"},
         "символ", "вода", "пар", "H       Энтальпия", 0, 0},
        {"English, British arguments, technical results",
         {"p,h", "145", "860", "--args", "british", "--results", "technical", "--lang", "en"},
         {"mode p,h: pressure and enthalpy", "arguments (British): pressure = 145 lbf/in², enthalpy = 860 Btu/lb",
          "phase: wet steam", "results (technical); X, P, T and R hold for the whole state"},
         "symbol", "water", "steam", "H       enthalpy", 1, 2},
        {"English, technical arguments, British results, saturation",
         {"ts", "100", "--args", "technical", "--results", "british", "--lang", "en"},
         {"mode ts: saturation at a temperature", "arguments (technical): temperature = 100 °C",
          "phase: saturation line", "results (British); X, P, T and R hold for the whole state"},
         "symbol", "water", "steam", "H       enthalpy", 2, 1},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Outcome run = Propcalc(row.args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.err, "");
        const std::vector<std::string> lines = Lines(run.out);
        // Four header lines, an empty one, the column titles and a line for each row of the table:
        // 4 + 1 + 1 + 18 = 24. The checks below index the lines by these places.
        ASSERT_EQ(lines.size(), 4u + 1u + 1u + kShownRows);
        for (std::size_t i = 0; i < row.header.size(); ++i)
            EXPECT_EQ(lines[i], row.header[i]);
        EXPECT_EQ(lines[4], "");
        const std::string& header = lines[5];
        EXPECT_EQ(header.rfind(row.columns, 0), 0u);

        // The second argument is the third text of the command line, except for ts, where an
        // option already stands at that place and an empty text is passed.
        const CPropertiesCalc calc =
            Computed(row.args[0], row.args[1], row.args[0] == "ts" ? "" : row.args[2], row.argUnits, row.results);
        EXPECT_EQ(lines[6 + RowEnthalpy].rfind(row.enthalpyLine, 0), 0u);
        for (int r = 0; r < kShownRows; ++r) {
            SCOPED_TRACE(r);
            const std::string& line = lines[6 + static_cast<std::size_t>(r)];
            const int k = SummaryIndexOfRow(r);
            if (k >= 0) {
                // A value for the whole state stands in the water column. Where the table shows a
                // word in its place, its position is not checked.
                if (!IsSummaryWord(calc.m_displayRegion, k))
                    ExpectUnder(header, row.water, line, Unsigned(SummaryText(calc, k, false)));
                continue;
            }
            // Both cells are checked in every region; an empty one is accepted by ExpectUnder
            // without a search.
            ExpectUnder(header, row.water, line, Unsigned(CellText(calc, 0, r, false)));
            ExpectUnder(header, row.steam, line, Unsigned(CellText(calc, 1, r, false)));
        }
    }
}

TEST(PropcalcOutput, LabelledUnitsFollowTheResultSystem)
{
    const Outcome si = Propcalc({"p,t", "10", "300", "--lang", "en"});
    const Outcome british = Propcalc({"p,t", "10", "300", "--lang", "en", "--results", "british"});
    const Outcome technical = Propcalc({"p,t", "10", "300", "--lang", "en", "--results", "technical"});
    const std::vector<std::string> s = Lines(si.out), b = Lines(british.out), t = Lines(technical.out);
    // All three outputs must have their 24 lines before rows are picked from them by number.
    ASSERT_EQ(s.size(), 24u);
    ASSERT_EQ(b.size(), 24u);
    ASSERT_EQ(t.size(), 24u);
    EXPECT_NE(s[6 + RowEntropy].find("kJ/(kg·°C)"), std::string::npos);
    EXPECT_NE(b[6 + RowEntropy].find("Btu/(lb·°F)"), std::string::npos);
    EXPECT_NE(t[6 + RowEntropy].find("kcal/(kg·°C)"), std::string::npos);
    EXPECT_NE(s[6 + RowPressure].find("bar"), std::string::npos);
    EXPECT_NE(b[6 + RowPressure].find("lbf/in²"), std::string::npos);
    EXPECT_NE(t[6 + RowPressure].find("kgf/cm²"), std::string::npos);
    EXPECT_NE(b[6 + RowTemperature].find("°F"), std::string::npos);
    // The temperature is converted as 300 · 9/5 + 32 = 572, so this sees the value change with the
    // system and not only the name of the unit.
    EXPECT_NE(b[6 + RowTemperature].find("572.000000"), std::string::npos);  // 300 °C
}

// Fields of one CSV line, quotes removed.
std::vector<std::string> CsvFields(const std::string& line)
{
    // The list starts with one empty field, so a line with n commas outside quotes gives n + 1
    // fields, and an empty line gives one.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Inside quotes a doubled quote stands for one quote character, and the index steps over
        // the second. A single quote only switches the state and is dropped, so "p,t",10 gives the
        // fields p,t and 10.
        if (line[i] == '"' && quoted && i + 1 < line.size() && line[i + 1] == '"')
            fields.back() += line[++i];
        else if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ',' && !quoted)
            fields.emplace_back();
        else
            fields.back() += line[i];
    }
    return fields;
}

// The whole text must be a number: from_chars takes no blank or plus sign in front, and anything
// left over behind fails the check. The current locale has no part in it. A text that cannot be
// read marks the test as failed and gives 0.
double Number(const std::string& text)
{
    double x = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), x);
    EXPECT_TRUE(result.ec == std::errc() && result.ptr == text.data() + text.size()) << text;
    return x;
}

// The value fields of a computed row: exactly the library's numbers, empty
// exactly where the table shows nothing or a word.
void ExpectValues(const std::vector<std::string>& fields, const CPropertiesCalc& calc)
{
    // The first six fields are the line, the mode, the two arguments, the phase and the region, so
    // the values begin at 6.
    std::size_t f = 6;
    for (int row = 0; row < kShownRows; ++row) {
        SCOPED_TRACE(row);
        const int k = SummaryIndexOfRow(row);
        if (k >= 0) {
            // A word shown in the table leaves the CSV field empty, just as no value does, so that
            // the columns hold numbers only.
            const bool shown = !IsSummaryWord(calc.m_displayRegion, k) && !SummaryText(calc, k, true).empty();
            // Stops at the first mismatch, since a field that is wrongly empty cannot be read as a
            // number.
            ASSERT_EQ(fields[f].empty(), !shown);
            if (shown) {
                // Compared as exact doubles: the table writes each value with digits enough to
                // read back the same number.
                EXPECT_EQ(Number(fields[f]), calc.m_summary[k]);
            }
            // A value for the whole state takes one field, while the loop below moves on by two,
            // water first and then steam.
            ++f;
            continue;
        }
        for (int c = 0; c < 2; ++c, ++f) {
            const bool shown = !CellText(calc, c, row, true).empty();
            ASSERT_EQ(fields[f].empty(), !shown) << "column " << c;
            if (shown) {
                EXPECT_EQ(Number(fields[f]), calc.m_shown[c][row]) << "column " << c;
            }
        }
    }
}

// Six fields in front, four values for the whole state (X, P, T and R), a water and a steam field
// for each of the other 14 rows, and the error at the end: 39 in all.
constexpr std::size_t kCsvFields = 6 + 4 + 2 * 14 + 1;

TEST(PropcalcTable, WritesEveryStateAndGivesEachRefusedRowItsMessage)
{
    const std::string input = "# states of a test\n"
                              "p,t 10 300\n"
                              "\n"
                              "ps 10\n"
                              "ts 100\n"
                              "p,h 10 2000\n"
                              "p,u 300 1500\n"
                              "p,s 10 6\n"
                              "p,t 10 abc\n"
                              "p,t 2000 300\n"
                              "xy 1 2\n"
                              "ps 10 20\n"
                              "p,h 10\n"
                              "p,t 10,5 300\n";
    struct Expected {
        int line;
        std::string mode, first, second, error;
    };
    // Where table and single state refuse in the same words, the expected message is taken from a
    // run of the single state, so the two cannot drift apart. The other messages are written out,
    // because a usage error of a single state carries the usage text too, and the table says
    // "extra field" where the command line says "extra argument".
    const std::vector<Expected> expected = {
        {2, "p,t", "10", "300", ""},
        {4, "ps", "10", "", ""},
        {5, "ts", "100", "", ""},
        {6, "p,h", "10", "2000", ""},
        {7, "p,u", "300", "1500", ""},
        {8, "p,s", "10", "6", ""},
        {9, "p,t", "10", "abc", Propcalc({"p,t", "10", "abc"}).err},
        {10, "p,t", "2000", "300", Propcalc({"p,t", "2000", "300"}).err},
        {11, "xy", "1", "2", "unknown mode 'xy' (ps, ts, p,t, p,h, p,u, p,s)"},
        {12, "ps", "10", "20", "ps takes one argument: extra field '20'"},
        {13, "p,h", "10", "", "p,h needs a second argument: the enthalpy in kJ/kg"},
        {14, "p,t", "10,5", "300", Propcalc({"p,t", "10,5", "300"}).err},
    };
    const std::string file = testing::TempDir() + "propcalc_states_" + std::to_string(getpid()) + ".txt";
    WriteFile(file, input);
    const Outcome fromFile = Propcalc({"--table", file, "--lang", "en"});
    const Outcome fromInput = Propcalc({"--table", "--lang", "en"}, input);
    // Good rows do not outweigh refused ones: one refusal is enough for status 2. The messages
    // stand in the last column, so standard error stays empty.
    EXPECT_EQ(fromFile.status, 2);
    EXPECT_EQ(fromFile.err, "");
    // A file and standard input must give the same bytes for the same text.
    EXPECT_EQ(fromInput.out, fromFile.out);
    EXPECT_EQ(fromInput.status, 2);

    const std::vector<std::string> lines = Lines(fromFile.out);
    ASSERT_EQ(lines.size(), 1 + expected.size());
    const std::vector<std::string> header = CsvFields(lines[0]);
    ASSERT_EQ(header.size(), kCsvFields);
    EXPECT_EQ(header[0], "line");
    EXPECT_EQ(header[4], "phase");
    EXPECT_EQ(header[5], "region");
    EXPECT_EQ(header[6], "X");
    // X, P and T take one field each, at 6, 7 and 8, so the two fields of H follow at 9 and 10.
    EXPECT_EQ(header[7], "P [bar]");
    EXPECT_EQ(header[9], "H water [kJ/kg]");
    EXPECT_EQ(header[10], "H steam [kJ/kg]");
    EXPECT_EQ(header[kCsvFields - 2], "R [kJ/kg]");
    EXPECT_EQ(header[kCsvFields - 1], "error");
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Expected& e = expected[i];
        SCOPED_TRACE(lines[i + 1]);
        const std::vector<std::string> fields = CsvFields(lines[i + 1]);
        ASSERT_EQ(fields.size(), kCsvFields);
        EXPECT_EQ(fields[0], std::to_string(e.line));
        EXPECT_EQ(fields[1], e.mode);
        EXPECT_EQ(fields[2], e.first);
        EXPECT_EQ(fields[3], e.second);
        if (!e.error.empty()) {
            // The message of the single state, without the program's name.
            const std::string message = e.error.rfind("propcalc: ", 0) == 0 ? e.error.substr(10) : e.error;
            // A message taken from a single run ends in a newline, which the field does not have,
            // so it is added for the comparison. The ten characters of "propcalc: " are already
            // cut off.
            EXPECT_EQ(fields.back() + (e.error.back() == '\n' ? "\n" : ""), message);
            // From the phase to the last value, a refused row must be empty, so that no
            // half-computed state can be taken for a result.
            for (std::size_t f = 4; f + 1 < kCsvFields; ++f)
                EXPECT_EQ(fields[f], "") << f;
            continue;
        }
        EXPECT_EQ(fields.back(), "");
        const CPropertiesCalc calc = Computed(e.mode, e.first, e.second);
        // Indexed by the display region, so the names must stand in the order of the region codes.
        const char* kRegions[] = {"wet steam", "water", "steam", "saturation line", "supercritical fluid"};
        EXPECT_EQ(fields[5], kRegions[calc.m_displayRegion]);
        // The wording of the phase is left open here; only its presence is asked for.
        EXPECT_FALSE(fields[4].empty());
        ExpectValues(fields, calc);
    }
}

TEST(PropcalcTable, ReadsCsvWithAHeaderAndGoodRowsExitZero)
{
    // The second state leaves the comma of its mode without quotes and must still be read as p,t.
    // The ps row ends in a comma, which gives an empty second argument and is no error.
    const std::string input = "mode,first,second\n"
                              "\"p,t\",1450,212\n"
                              "p,t,1450,650\n"
                              "ps,100,\n"
                              "\"p,s\",4351,1.2\n";
    const Outcome run = Propcalc({"--table", "--args", "british", "--results", "technical"}, input);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(CsvFields(lines[0])[7], "P [кгс/см²]");  // Russian units by default
    EXPECT_EQ(CsvFields(lines[0])[9], "H вода [ккал/кг]");
    const std::vector<std::vector<std::string>> states = {
        {"p,t", "1450", "212"}, {"p,t", "1450", "650"}, {"ps", "100", ""}, {"p,s", "4351", "1.2"}};
    for (std::size_t i = 0; i < states.size(); ++i) {
        SCOPED_TRACE(lines[i + 1]);
        const std::vector<std::string> fields = CsvFields(lines[i + 1]);
        ASSERT_EQ(fields.size(), kCsvFields);
        EXPECT_EQ(fields[0], std::to_string(i + 2));
        EXPECT_EQ(fields[1], states[i][0]);
        EXPECT_EQ(fields.back(), "");
        // The codes 1 and 2 repeat the options of the run, British arguments and technical
        // results.
        ExpectValues(fields, Computed(states[i][0], states[i][1], states[i][2], 1, 2));
    }
}

struct StreamRow {
    const char* name;
    std::string arguments;  // shell syntax, after the program's path
    std::string input;
    int status;
    std::string err;     // all of standard error after "propcalc: ", or "" for none
    std::string outHas;  // a text standard output holds ("" for none asked)
};

// Each write, the final flush and every read are checked; blanks around a
// number are taken alike in an argument and in a field; what a refused row
// echoes is text.
TEST(PropcalcStreams, ReadAndWriteFailuresAndWhatIsRead)
{
    std::string manyStates;
    // More lines than one batch of 16384, so that the table to the full disk fails while states
    // are still being worked on, and not only at the end as a short output may.
    for (int i = 0; i < 20000; ++i)
        manyStates += "p,t 10 300\n";
    const std::string csv = "mode,first,second\n";
    const std::vector<StreamRow> rows = {
        {"one state to a full disk", "ps 10 >/dev/full", "", 1,
         "cannot write to standard output: No space left on device", ""},
        {"one state to a closed output", "ps 10 >&-", "", 1, "cannot write to standard output: Bad file descriptor",
         ""},
        {"the help to a full disk", "--help >/dev/full", "", 1,
         "cannot write to standard output: No space left on device", ""},
        {"a table to a full disk", "--table >/dev/full", manyStates, 1,
         "cannot write to standard output: No space left on device", ""},
        {"a table to a closed output", "--table >&-", "p,t 10 300\n", 1,
         "cannot write to standard output: Bad file descriptor", ""},
        {"a folder as the table", "--table /", "", 1, "cannot read the table of states '/': Is a directory", ""},
        {"a folder as standard input", "--table < /", "", 1, "cannot read standard input: Is a directory", ""},
        {"a closed standard input", "--table <&-", "", 1, "cannot read standard input: Bad file descriptor", ""},
        {"a byte order mark before the header", "--table --lang en", "\xEF\xBB\xBF" + csv + "p,t,10,300\n", 0, "",
         "\n2,\"p,t\",10,300,steam,steam,"},
        {"a byte order mark before a line of fields", "--table --lang en", "\xEF\xBB\xBFp,t 10 300\n", 0, "",
         "\n1,\"p,t\",10,300,steam,steam,"},
        {"a bare mode with one argument in CSV", "--table --lang en", csv + "p,t,10\n", 2, "",
         ",\"p,t needs a second argument: the temperature in °C\"\n"},
        {"blanks around the fields of CSV", "--table --lang en", csv + "\"p,t\", 10 ,\t300\n", 0, "",
         "\n2,\"p,t\",10,300,steam,steam,"},
        {"blanks around the arguments", "p,t ' 10 ' '300\t' --plain", "", 0, "", "P\t 10.0000000\n"},
        {"a blank inside a field of CSV", "--table --lang en", csv + "p,t,1 0,300\n", 2, "",
         ",the pressure '1 0' is not a number\n"},
        {"bytes that are no character in a refused row", "--table --lang en",
         std::string("p,t \xff") + '\0' + "x 300\n", 2, "", ",\\xFF\\x00x,300,"},
        {"a backslash in a refused row", "--table --lang en", "p,t 1\\x 300\n", 2, "", ",1\\x5Cx,300,"},
    };
    for (const StreamRow& row : rows) {
        SCOPED_TRACE(row.name);
        // The signs < and > anywhere in the arguments tell RunPropcalc to leave that stream alone.
        // With the output redirected, its own output file does not exist and run.out is empty.
        const Outcome run = RunPropcalc(row.arguments, row.input, row.arguments.find('<') != std::string::npos,
                                        row.arguments.find('>') != std::string::npos);
        EXPECT_EQ(run.status, row.status);
        // A row without a message asks for an empty standard error, which holds for refused table
        // rows too, since their messages go to the table.
        EXPECT_EQ(run.err, row.err.empty() ? "" : "propcalc: " + row.err + "\n");
        if (!row.outHas.empty()) {
            EXPECT_NE(run.out.find(row.outHas), std::string::npos) << run.out.substr(0, 2000);
        }
        // What is written is text: no byte that starts no character, no NUL.
        for (std::size_t i = 0; i < run.out.size(); ++i) {
            // NUL and 0xFF are the two bytes that a refused row above puts into its input; 0xFF
            // occurs nowhere in valid UTF-8. The output must show them written out as \x00 and
            // \xFF.
            const auto byte = static_cast<unsigned char>(run.out[i]);
            ASSERT_TRUE(byte != 0 && byte != 0xFF) << i;
        }
    }
}

// A table longer than one batch of lines read together (16384), of every
// mode, with refused rows, comments and blank lines among them: any thread
// count writes it as one thread does, row by row in the order read.
TEST(PropcalcTable, JobsWriteTheSameTableInTheOrderRead)
{
    const std::vector<std::string> states = {"p,t 10 300", "ps 10",       "ts 200",      "p,h 50 2500",
                                             "p,u 5 1000", "p,s 200 4.4", "p,t 2000 1",  "p,t 10,5 300",
                                             "",           "# a comment", "p,t 221 374", "ps 221.15"};
    std::string input;
    // Every seventh line gets a 1 added, and 7 and 12 share no factor, so each of the twelve texts
    // is met in both forms: "ps 10" also comes as "ps 101", and "p,t 10 300" as "p,t 10 3001",
    // which is refused.
    for (int i = 0; i < 20000; ++i)
        input += states[static_cast<std::size_t>(i) % states.size()] + (i % 7 == 0 ? "1\n" : "\n");
    const Outcome one = Propcalc({"--table", "--lang", "en"}, input);
    EXPECT_EQ(one.status, 2);
    const std::vector<std::string> lines = Lines(one.out);
    // Of the 20000 lines, 1666 are comments and at most 1666 are empty, so at least 16668 give a
    // row. Fewer than a batch would leave the passage from one batch to the next untried.
    ASSERT_GT(lines.size(), 16384u);
    for (std::size_t i = 2; i < lines.size(); ++i)
        ASSERT_LT(std::stol(CsvFields(lines[i - 1])[0]), std::stol(CsvFields(lines[i])[0])) << lines[i];
    for (const char* jobs : {"1", "2", "5"}) {
        SCOPED_TRACE(std::string("--jobs ") + jobs);
        const Outcome many = Propcalc({"--table", "--lang", "en", "--jobs", jobs}, input);
        EXPECT_EQ(many.status, one.status);
        EXPECT_EQ(many.err, one.err);
        // A failing EXPECT_EQ would print both tables, each of more than 16384 lines.
        EXPECT_TRUE(many.out == one.out);
    }
}

TEST(PropcalcTable, AnUnreadableFileIsAUsageError)
{
    const Outcome run = Propcalc({"--table", testing::TempDir() + "no_such_states.txt"});
    // Status 1 sets a table that cannot be read apart from one with refused rows, which gives 2.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    // Only the start is compared, because the path of the temporary folder differs from one system
    // to another.
    EXPECT_EQ(run.err.rfind("propcalc: cannot read the table of states", 0), 0u);
}

}  // namespace
