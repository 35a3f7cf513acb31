#include "tools/propcalc/Arguments.h"

#include <cmath>
#include <set>

#include "tools/propcalc/Jobs.h"
#include "tools/propcalc/Modes.h"
#include "units/ArgumentFilter.h"
#include "units/ArgumentText.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int UnitSystemOf(std::string_view name)
{
    if (name == "si")
        return 0;
    if (name == "british")
        return 1;
    if (name == "technical")
        return 2;
    return -1;
}

// A whole number of digits from 9 to 16, or −1.
int DigitCountOf(std::string_view text)
{
    if (text.empty() || text.size() > 2)
        return -1;
    int n = 0;
    for (char c : text) {
        if (!IsDigit(c))
            return -1;
        n = n * 10 + (c - '0');
    }
    return n >= 9 && n <= 16 ? n : -1;
}

std::string Quoted(std::string_view text)
{
    std::string out(1, '\'');
    out += PrintableText(text);
    out += '\'';
    return out;
}

// The value options: their value follows as the next argument.
std::string ReadValueOption(std::string_view option, std::string_view value, Options& o)
{
    if (option == "--args" || option == "--results") {
        const int units = UnitSystemOf(value);
        if (units < 0)
            return std::string(option) + ": " + Quoted(value) + " is not a unit system (si, british or technical)";
        (option == "--args" ? o.argumentUnits : o.resultUnits) = units;
    } else if (option == "--digits") {
        const int digits = DigitCountOf(value);
        if (digits < 0)
            return "--digits: " + Quoted(value) + " is not a whole number from 9 to 16";
        o.digits = digits;
    } else if (option == "--jobs") {
        const int jobs = JobCountOf(value);
        if (jobs < 0)
            return "--jobs: " + Quoted(value) + " is not a whole number of threads from 1 to " +
                   std::to_string(kMaxJobs);
        o.jobs = jobs;
    } else if (option == "--lang") {
        if (value != "ru" && value != "en")
            return "--lang: " + Quoted(value) + " is not a language (ru or en)";
        o.language = value == "ru" ? NameLanguage::Russian : NameLanguage::English;
    }
    return {};
}

std::string_view ValueHint(std::string_view option)
{
    if (option == "--digits")
        return "a whole number from 9 to 16";
    if (option == "--lang")
        return "a language (ru or en)";
    if (option == "--jobs")
        return "a number of threads";
    return "a unit system (si, british or technical)";
}

// The mode, its argument count and the options that go together.
std::string CheckCombination(const Options& o, const std::set<std::string>& seen)
{
    if (o.help)
        return {};
    if (o.table) {
        if (!o.positional.empty())
            return "--table reads the states from a file or standard input: unexpected argument " +
                   Quoted(o.positional.front());
        for (const char* option : {"--plain", "--exact", "--digits"})
            if (seen.count(option))
                return std::string(option) + " does not go with --table, which writes every value at full precision";
        return {};
    }
    if (seen.count("--jobs"))
        return "--jobs goes with --table only, which computes many states";
    if (o.positional.empty())
        return "no mode given";
    const ModeInfo* mode = FindMode(o.positional[0]);
    if (!mode)
        return "unknown mode " + Quoted(o.positional[0]) + " (ps, ts, p,t, p,h, p,u, p,s)";
    if (static_cast<int>(o.positional.size()) > mode->argumentCount + 1)
        return std::string(mode->label) + (mode->argumentCount == 1 ? " takes one argument" : " takes two arguments") +
               ": extra argument " + Quoted(o.positional[static_cast<std::size_t>(mode->argumentCount) + 1]);
    return {};
}

}  // namespace

std::string PrintableText(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = CharacterBytes(text, i);
        const auto byte = static_cast<unsigned char>(text[i]);
        if (n > 1 || (byte >= 0x20 && byte < 0x7F && byte != '\\')) {
            out.append(text.substr(i, n));
        } else {
            constexpr char kHex[] = "0123456789ABCDEF";
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        }
        i += n;
    }
    return out;
}

std::string_view WithoutBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

NumberTextFault CheckNumberText(std::string_view text)
{
    if (text.empty())
        return NumberTextFault::Empty;
    if (IsWholeNumberText(text)) {
        // Only an exponent or some 309 digits can take a number beyond a double.
        const bool mayOverflow = text.size() > 300 || text.find_first_of("eEdD") != std::string_view::npos;
        return !mayOverflow || std::isfinite(ReadArgumentNumber(text)) ? NumberTextFault::None
                                                                       : NumberTextFault::NotFinite;
    }
    const std::size_t comma = text.find(',');
    if (comma != std::string_view::npos && text.find(',', comma + 1) == std::string_view::npos) {
        std::string pointed(text);
        pointed[comma] = '.';
        if (IsWholeNumberText(pointed))
            return NumberTextFault::DecimalComma;
    }
    return NumberTextFault::NotANumber;
}

CommandLine ReadCommandLine(int argc, const char* const* argv)
{
    CommandLine line;
    Options& o = line.options;
    std::set<std::string> seen;
    for (int i = 1; i < argc && line.usageError.empty(); ++i) {
        const std::string_view arg = argv[i];
        const bool isOption = arg.starts_with("--") || arg == "-h";
        if (!isOption) {
            o.positional.emplace_back(arg);
            continue;
        }
        if (!seen.insert(std::string(arg)).second) {
            line.usageError = std::string(arg) + " is given twice";
            break;
        }
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--exact") {
            o.exact = true;
        } else if (arg == "--plain") {
            o.plain = true;
        } else if (arg == "--table") {
            o.table = true;
            if (i + 1 < argc && !std::string_view(argv[i + 1]).starts_with("--"))
                o.tableFile = argv[++i];
        } else if (arg == "--args" || arg == "--results" || arg == "--digits" || arg == "--lang" || arg == "--jobs") {
            if (i + 1 >= argc)
                line.usageError = std::string(arg) + " needs " + std::string(ValueHint(arg));
            else
                line.usageError = ReadValueOption(arg, argv[++i], o);
        } else {
            line.usageError = "unknown option " + Quoted(arg);
        }
    }
    if (line.usageError.empty())
        line.usageError = CheckCombination(o, seen);
    return line;
}

std::string UsageText()
{
    return "usage: propcalc MODE FIRST [SECOND] [options]\n"
           "       propcalc --table [FILE] [--args U] [--results U] [--lang ru|en] [--jobs N]\n"
           "Computes one state of water or steam (IFC-67) and prints its properties.\n"
           "MODE:\n"
           "  ps PRESSURE            saturation at a pressure\n"
           "  ts TEMPERATURE         saturation at a temperature\n"
           "  p,t PRESSURE TEMPERATURE\n"
           "  p,h PRESSURE ENTHALPY\n"
           "  p,u PRESSURE INTERNAL-ENERGY\n"
           "  p,s PRESSURE ENTROPY\n"
           "Numbers are written with a decimal point; exponents as 1e5 or 1D5. Blanks around a\n"
           "number are ignored, in arguments and table fields alike; a blank inside one is not.\n"
           "Options:\n"
           "  --args si|british|technical     units of the arguments (default si)\n"
           "  --results si|british|technical  units of the results (default si)\n"
           "      si: bar, °C, kJ/kg, kJ/(kg·°C); british: lbf/in², °F, Btu/lb, Btu/(lb·°F);\n"
           "      technical: kgf/cm², °C, kcal/kg, kcal/(kg·°C)\n"
           "  --digits N    significant digits shown, a whole number from 9 to 16 (default 9)\n"
           "  --exact       the full-precision texts instead of the rounded ones\n"
           "  --lang ru|en  language of the property names (default ru)\n"
           "  --plain       the bare rows for scripts: symbol, tab, text (a split cell: water,\n"
           "                tab, steam), no header\n"
           "  --table [FILE]  reads lines 'MODE FIRST [SECOND]' (or a CSV with the header\n"
           "                mode,first,second) from FILE or standard input and writes one CSV\n"
           "                row per state at full precision\n"
           "  --jobs N      with --table: computes the states over N threads (default 1);\n"
           "                the output is the same, in the order read\n"
           "  --help        this text\n"
           "Exit status: 0 every state computed; 1 a usage error (an unknown mode or option,\n"
           "a missing or extra argument) or a failed read of the input or write of the output\n"
           "(the message names the stream and the error); 2 a state refused (with --table:\n"
           "any row refused). A byte order mark at the start of a table is skipped.\n";
}
