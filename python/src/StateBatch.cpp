/*
 * Computes many states in parallel and writes what the table would show for each into the caller's
 * arrays. ComputeStates hands blocks of indices to workers; for each index the two arguments are
 * fetched as text, CalculateState computes or refuses, and WriteState stores the outcome. Numbers
 * pass through text as well, so they meet the same reading as typed arguments.
 */
#include "python/src/StateBatch.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "calculation/TableTexts.h"
#include "tools/propcalc/Jobs.h"
#include "tools/propcalc/Messages.h"
#include "units/NumberFormat.h"

namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// Writes only to places belonging to state i, so workers with different indices never store to the
// same element. After a refusal, calc is not read at all.
void WriteState(const CPropertiesCalc& calc, const BatchOutput& out, std::size_t i, const std::string& refusal)
{
    const bool computed = refusal.empty();
    for (const PropertyOutput& p : out.properties) {
        const std::size_t at = i * p.stride;
        if (p.summary)
            p.summary[at] = computed ? ShownValue(calc, p.row, -1) : kNone;
        if (p.water)
            p.water[at] = computed ? ShownValue(calc, p.row, 0) : kNone;
        if (p.steam)
            p.steam[at] = computed ? ShownValue(calc, p.row, 1) : kNone;
    }
    if (out.phase)
        out.phase[i] = static_cast<std::int8_t>(computed ? calc.m_phase : -1);
    if (out.region)
        out.region[i] = static_cast<std::int8_t>(computed ? calc.m_displayRegion : -1);
    if (out.status)
        out.status[i] = computed ? 0 : 1;
    if (out.reasons && !computed)
        (*out.reasons)[i] = refusal;
}

}  // namespace

std::string_view NumberText(double x, char (&buffer)[32])
{
    // The longest result, such as -1.7976931348623157e+308, has 24 characters and fits the buffer.
    // No NUL is written, so the length comes from the end pointer.
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, x).ptr};
}

std::string_view ArgumentColumn::TextOf(std::size_t i, char (&buffer)[32]) const
{
    const std::size_t at = size == 1 ? 0 : i;
    if (numbers)
        return NumberText(numbers[at], buffer);
    if (texts)
        return texts[at];
    // No argument reads as an empty text.
    return {};
}

double ShownValue(const CPropertiesCalc& calc, int row, int column)
{
    double x;
    if (column < 0) {
        // Summary values are indexed by k and not by row, so a column below 0 is valid only for a
        // row that has a summary index.
        const int k = SummaryIndexOfRow(row);
        if (IsSummaryWord(calc.m_displayRegion, k))
            return kNone;
        x = calc.m_summary[k];
    } else {
        if (!IsHalfDrawn(calc.m_displayRegion, column))
            return kNone;
        x = calc.m_shown[column][row];
    }
    return WritesDigits(x) ? x : kNone;
}

void ComputeStates(const BatchInput& input, const BatchOutput& output, int threads)
{
    ForEachBlockOfStates(input.count, threads, input.argumentUnits, input.resultUnits,
                         [&](CPropertiesCalc& calc, std::size_t begin, std::size_t end) {
                             // Two buffers, because both texts are in use during the same call and
                             // a shared one would overwrite the first argument with the second.
                             char firstBuffer[32];
                             char secondBuffer[32];
                             for (std::size_t i = begin; i < end; ++i) {
                                 const std::string refusal = CalculateState(calc, *input.mode,
                                                                            input.first.TextOf(i, firstBuffer),
                                                                            input.second.TextOf(i, secondBuffer));
                                 WriteState(calc, output, i, refusal);
                             }
                         });
}
