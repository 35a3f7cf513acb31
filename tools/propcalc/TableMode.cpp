#include "tools/propcalc/TableMode.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <future>
#include <string>
#include <vector>

#include "calculation/PropertiesCalc.h"
#include "calculation/TableTexts.h"
#include "tools/propcalc/Jobs.h"
#include "tools/propcalc/Messages.h"
#include "tools/propcalc/Modes.h"
#include "tools/propcalc/OutputForms.h"
#include "units/UnitTables.h"

namespace {

std::string_view Trimmed(std::string_view s)
{
    const std::size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// Fields of a CSV line; a quoted field may hold commas and doubled quotes.
std::vector<std::string> CsvFields(std::string_view line)
{
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            fields.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    for (std::string& f : fields)
        f = std::string(Trimmed(f));
    // A bare two-argument mode: "p", "t" are the mode p,t, whatever follows.
    if (fields.size() >= 2 && fields[0] == "p" && FindMode("p," + fields[1])) {
        fields[0] += "," + fields[1];
        fields.erase(fields.begin() + 1);
    }
    return fields;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The fields of a line of blank-separated fields, into a vector kept from row
// to row so that a long table allocates once.
void BlankFields(std::string_view line, std::vector<std::string>& fields)
{
    fields.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i]))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && !IsBlank(line[i]))
            ++i;
        if (i > start)
            fields.emplace_back(line.substr(start, i - start));
    }
}

bool IsCsvHeader(std::string_view line)
{
    std::string compact;
    for (char c : line)
        if (c != ' ' && c != '\t' && c != '\r')
            compact += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return compact == "mode,first,second" || compact == "mode,first";
}

void AppendCsvText(std::string& out, std::string_view text)
{
    if (text.find_first_of(",\"\n") == std::string_view::npos) {
        out += text;
        return;
    }
    out += '"';
    for (char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

void AppendNumber(std::string& out, double x)
{
    if (IsSentinel(x) || !std::isfinite(x))
        return;
    char buffer[40];
    out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, x).ptr);
}

std::string Header(const Options& o)
{
    const bool ru = o.language == NameLanguage::Russian;
    const auto units = static_cast<UnitSystem>(o.resultUnits);
    std::string out = ru ? "строка,режим,первый аргумент,второй аргумент,фаза,область"
                         : "line,mode,first (as given),second (as given),phase,region";
    for (int row = 0; row < kShownRows; ++row) {
        const std::string unit = PropertyUnit(row, units, o.language);
        const std::string suffix = unit.empty() ? std::string() : " [" + unit + "]";
        const std::string symbol(PropertySymbol(row));
        out += ",";
        if (SummaryIndexOfRow(row) >= 0) {
            AppendCsvText(out, symbol + suffix);
            continue;
        }
        AppendCsvText(out, symbol + (ru ? " вода" : " water") + suffix);
        out += ",";
        AppendCsvText(out, symbol + (ru ? " пар" : " steam") + suffix);
    }
    return out + (ru ? ",ошибка\n" : ",error\n");
}

void AppendValues(std::string& out, const CPropertiesCalc& calc)
{
    for (int row = 0; row < kShownRows; ++row) {
        const int k = SummaryIndexOfRow(row);
        out += ',';
        if (k >= 0) {
            if (!IsSummaryWord(calc.m_displayRegion, k))
                AppendNumber(out, calc.m_summary[k]);
            continue;
        }
        if (IsHalfDrawn(calc.m_displayRegion, 0))
            AppendNumber(out, calc.m_shown[0][row]);
        out += ',';
        if (IsHalfDrawn(calc.m_displayRegion, 1))
            AppendNumber(out, calc.m_shown[1][row]);
    }
}

// The refusal of a row before any computing call: its fields, or "".
std::string FieldsError(const std::vector<std::string>& fields, const ModeInfo* mode)
{
    if (fields.empty() || fields[0].empty())
        return "no mode given";
    if (!mode)
        return "unknown mode '" + PrintableText(fields[0]) + "' (ps, ts, p,t, p,h, p,u, p,s)";
    for (std::size_t i = static_cast<std::size_t>(mode->argumentCount) + 1; i < fields.size(); ++i)
        if (!fields[i].empty())
            return std::string(mode->label) +
                   (mode->argumentCount == 1 ? " takes one argument" : " takes two arguments") + ": extra field '" +
                   PrintableText(fields[i]) + "'";
    return {};
}

// One output row for the fields of one input line; false when refused.
bool AppendRow(std::string& out, CPropertiesCalc& calc, const Options& o, long lineNumber,
               const std::vector<std::string>& fields)
{
    const ModeInfo* mode = fields.empty() ? nullptr : FindMode(fields[0]);
    const std::string_view first = fields.size() > 1 ? std::string_view(fields[1]) : std::string_view();
    const std::string_view second = fields.size() > 2 ? std::string_view(fields[2]) : std::string_view();
    std::string error = FieldsError(fields, mode);
    if (error.empty())
        error = CalculateState(calc, *mode, first, second);

    char number[24];
    out.append(number, std::to_chars(number, number + sizeof number, lineNumber).ptr);
    out += ',';
    // The texts as read may hold any bytes: those that are no character go escaped.
    AppendCsvText(out, fields.empty() ? std::string() : PrintableText(fields[0]));
    out += ',';
    AppendCsvText(out, PrintableText(first));
    out += ',';
    AppendCsvText(out, PrintableText(second));
    out += ',';
    if (error.empty()) {
        out += PhaseWord(calc.m_phase, o.language);
        out += ',';
        out += RegionWord(calc.m_displayRegion, o.language);
        AppendValues(out, calc);
        out += ",\n";
        return true;
    }
    out += ',';
    for (int row = 0; row < kShownRows; ++row)
        out += SummaryIndexOfRow(row) >= 0 ? "," : ",,";
    out += ',';
    AppendCsvText(out, error);
    out += '\n';
    return false;
}

// Reads the input line by line; a read error is told apart from its end.
class LineReader {
public:
    explicit LineReader(std::FILE* in) : m_in(in) {}
    ~LineReader() { std::free(m_buffer); }
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // The next line without its newline; false at the end or on an error.
    bool Next(std::string_view& line)
    {
        errno = 0;
        const ssize_t n = getline(&m_buffer, &m_capacity, m_in);
        if (n < 0) {
            m_error = std::ferror(m_in) ? (errno != 0 ? errno : EIO) : 0;
            return false;
        }
        line = std::string_view(m_buffer, static_cast<std::size_t>(n));
        if (!line.empty() && line.back() == '\n')
            line.remove_suffix(1);
        return true;
    }
    int Error() const { return m_error; }

private:
    std::FILE* m_in;
    char* m_buffer = nullptr;
    std::size_t m_capacity = 0;
    int m_error = 0;
};

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Input lines read together, and their rows once computed.
struct Batch {
    std::vector<long> numbers;
    std::vector<std::vector<std::string>> lines;
    std::vector<std::string> rows;
    bool anyRefused = false;
};

// The rows of a batch, computed over the --jobs threads, each in its place.
void ComputeRows(Batch& batch, const Options& o)
{
    batch.rows.assign(batch.lines.size(), std::string());
    std::vector<char> refused(batch.lines.size(), 0);
    ForEachBlockOfStates(batch.lines.size(), o.jobs, o.argumentUnits, o.resultUnits,
                         [&](CPropertiesCalc& calc, std::size_t begin, std::size_t end) {
                             for (std::size_t i = begin; i < end; ++i)
                                 refused[i] = !AppendRow(batch.rows[i], calc, o, batch.numbers[i], batch.lines[i]);
                         });
    batch.anyRefused = std::find(refused.begin(), refused.end(), 1) != refused.end();
}

// Lines read before their rows are computed: enough to keep every thread busy.
constexpr std::size_t kBatchLines = 16384;

}  // namespace

int RunTable(const Options& options, std::FILE* in, std::string_view inputName, CheckedOutput& out)
{
    out.Write(Header(options));
    bool anyRefused = false;
    bool csv = false;
    bool firstContent = true;
    LineReader reader(in);
    std::string_view line;
    // With more than one job, one batch is computed while the next is read
    // and the one before is written.
    Batch reading, computing;
    std::future<void> pending;
    auto handOver = [&] {
        if (pending.valid())
            pending.get();
        const Batch done = std::move(computing);
        computing = std::move(reading);
        reading = Batch();
        if (options.jobs > 1)
            pending = std::async(std::launch::async, [&] { ComputeRows(computing, options); });
        else
            ComputeRows(computing, options);
        std::string text;
        for (const std::string& row : done.rows)
            text += row;
        out.Write(text);
        anyRefused = anyRefused || done.anyRefused;
    };
    for (long number = 1; !out.Failed() && reader.Next(line); ++number) {
        // Spreadsheets start their text with a byte order mark.
        if (number == 1 && line.starts_with(kByteOrderMark))
            line.remove_prefix(kByteOrderMark.size());
        const std::string_view content = Trimmed(line);
        if (content.empty() || content.front() == '#')
            continue;
        if (firstContent && IsCsvHeader(content)) {
            csv = true;
            firstContent = false;
            continue;
        }
        firstContent = false;
        reading.numbers.push_back(number);
        reading.lines.emplace_back();
        if (csv)
            reading.lines.back() = CsvFields(content);
        else
            BlankFields(content, reading.lines.back());
        if (reading.lines.size() == kBatchLines)
            handOver();
    }
    handOver();  // the last batch read is computed
    handOver();  // and written
    if (reader.Error() != 0) {
        std::fprintf(stderr, "propcalc: cannot read %s: %s\n", std::string(inputName).c_str(),
                     std::strerror(reader.Error()));
        out.Finish(kExitInputOutput);
        return kExitInputOutput;
    }
    return out.Finish(anyRefused ? kExitRefused : kExitComputed);
}
