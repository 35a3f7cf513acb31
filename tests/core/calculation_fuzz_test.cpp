// The calculation and the number formatting under random inputs with a fixed
// seed, and the text check those runs rely on. The same inputs drive the
// libFuzzer target and the long run (tests/fuzz).
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <limits>
#include <string>

#include "calculation/StateRecord.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/TableTextCheck.h"
#include "units/NumberFormat.h"

namespace {

// Tests the check of table texts by hand-made rows and then uses it on many random inputs.
// TableTextFault returns an empty string for a text that fits its value, zero count and digit
// count, and a message otherwise; one table must give no message, the other must give one in every
// row. The fuzz test feeds seeded random bytes to RunFuzzInput, which returns the faults it finds
// and counts in a tally what was exercised. The tally then shows whether the inputs reached every
// mode and region, since a run without faults proves little if they did not.
struct TextRow {
    const char* name;
    std::string text;
    double value;
    int zeros;
    int digits;
    bool exact;
};

// A cell text as the painter forms it.
std::string Cell(double x, int digits, bool exact)
{
    // The count is taken from the value, while the row states its own for the check, so the two
    // must agree. For example, 0.0012345 has the count 3 and is shown as 1.2345e-3.
    int zeros[1];
    CountLeadingZeros(zeros, 0, x);
    return AppendExponent(zeros[0], digits + 1, FormatSignificant(x, exact, digits), !exact);
}

TEST(TableTextCheck, AcceptsWhatTheTableShows)
{
    // The digit count includes the integer digits, and rounding may add one: 9.9999999996 to nine
    // digits becomes 10.0000000. Integer digits are not cut, so 1234567890 keeps all ten although
    // nine are asked for.
    const TextRow rows[] = {
        {"three integer digits", " 123.456000", 123.456, kNoExponent, 9, false},
        {"negative", "-5.50000000", -5.5, kNoExponent, 9, false},
        {"small value with exponent", " 1.23450000e-3", 0.0012345, 3, 9, false},
        {"rounding carried into the integer digits", " 10.0000000", 9.9999999996, kNoExponent, 9, false},
        {"more integer digits than shown digits", " 1234567890", 1234567890.0, kNoExponent, 9, false},
        {"zero", " 0.000000000000000", 0.0, kNoExponent, 16, false},
        {"blank", "", SentinelBlank, kNoExponent, 9, false},
        {"saturation word", std::string(kSaturationText), SentinelSaturation, kNoExponent, 9, false},
        {"supercritical word", std::string(kSupercriticalText), SentinelSupercritical, kNoExponent, 9, true},
        {"full precision", Cell(2776.1234567, 9, true), 2776.1234567, kNoExponent, 9, true},
        {"full precision small", Cell(-3.25e-7, 12, true), -3.25e-7, 7, 12, true},
        {"sixteen digits small", Cell(1.7976931348623157e-20, 16, false), 1.7976931348623157e-20, 20, 16, false},
    };
    for (const TextRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TableTextFault(row.text, row.value, row.zeros, row.digits, row.exact), "") << row.text;
    }
}

TEST(TableTextCheck, RejectsWhatTheTableMustNotShow)
{
    // A blank cell is right only for SentinelBlank. Accepting it for NaN would hide a failed
    // computation behind an empty cell.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The colon row stands for a digit one past 9, because ':' follows '9' in the character set.
    // In the 1e-35 row the text has no exponent and the zero count is kNoExponent, so the two
    // agree with each other but not with the value.
    const TextRow rows[] = {
        {"minus sign for a positive value", "-123.456000", 123.456, kNoExponent, 9, false},
        {"no sign position", "123.4560000", 123.456, kNoExponent, 9, false},
        {"two points", " 1.2345.678", 1.2345678, kNoExponent, 9, false},
        {"one digit too many", " 123.4560000", 123.456, kNoExponent, 9, false},
        {"one digit too few", " 123.45600", 123.456, kNoExponent, 9, false},
        {"full precision cut", " 123.456000", 123.456, kNoExponent, 9, true},
        {"letter among the digits", " 12x.456000", 123.456, kNoExponent, 9, false},
        {"digit after the loop's range", " 1.2345678:", 1.23456789, kNoExponent, 9, false},
        {"positive exponent", " 1.23450000e+3", 1234.5, kNoExponent, 9, false},
        {"exponent with a leading zero", " 1.23450000e-03", 0.0012345, 3, 9, false},
        {"exponent without a zero count", " 1.23450000e-3", 0.0012345, kNoExponent, 9, false},
        {"zero count without an exponent", " 1.23450000", 0.0012345, 3, 9, false},
        {"other digits than the value", " 2.00000000", 1.0, kNoExponent, 9, false},
        {"value below the zero count's reach", " 1.00000000", 1e-35, kNoExponent, 9, false},
        {"blank for a number", "", 5.0, kNoExponent, 9, false},
        {"blank for a value that is not a number", "", nan, kNoExponent, 9, false},
        {"word for a computed value", std::string(kSaturationText), -1003.5, kNoExponent, 9, false},
        {"word cut to the cell", "Линия насыщ", SentinelSaturation, kNoExponent, 9, false},
    };
    for (const TextRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Only the presence of a message is tested, so its wording may change freely.
        EXPECT_NE(TableTextFault(row.text, row.value, row.zeros, row.digits, row.exact), "") << row.text;
    }
}

// 100000 inputs in four shards, so that the shards run side by side.
constexpr int kShards = 4;
// This times kShards gives the total number of inputs.
constexpr int kInputsPerShard = 25000;
constexpr std::uint64_t kSeed = 20240611;

// The parameter is the shard number, from 0 to kShards − 1.
class CalculationFuzz : public testing::TestWithParam<int> {};

TEST_P(CalculationFuzz, RandomInputsShowOnlyWellFormedTexts)
{
    // Each shard has its own seed, so the shards draw different inputs, and a failure can be
    // repeated from the shard number and the input number.
    RandomInputs inputs(kSeed + GetParam());
    FuzzTally tally;
    int reported = 0;
    for (int i = 0; i < kInputsPerShard; ++i) {
        const std::vector<std::uint8_t> input = inputs.Next();
        // Faults beyond the twentieth are still counted, because the increment is part of the
        // condition; only their messages are left out, and the check after the loop reports the
        // full count.
        for (const std::string& fault : RunFuzzInput(input.data(), input.size(), tally))
            if (reported++ < 20)
                ADD_FAILURE() << "input " << i << ": " << fault;
    }
    EXPECT_EQ(reported, 0);
    EXPECT_EQ(tally.inputs, kInputsPerShard);
    // The mix reaches every mode and every region of the table.
    for (int mode : {ModePs, ModeTs, ModePT, ModePH, ModePU, ModePS})
        EXPECT_GT(tally.computedByMode[mode], 0) << "no state computed in mode " << mode;
    // The loop relies on the region constants being consecutive from RegionTwoPhase to
    // Supercritical.
    for (int region = RegionTwoPhase; region <= Supercritical; ++region)
        EXPECT_GT(tally.computedByRegion[region], 0) << "no state computed in region " << region;
    std::cout << tally.inputs << " inputs: " << tally.checkCalls << " check-only calls (" << tally.acceptedChecks
              << " accepted), " << tally.computingCalls << " computing calls (" << tally.computedStates
              << " states computed), " << tally.formattingInputs << " formatting inputs; slowest call "
              << tally.slowestSeconds * 1e3 << " ms: " << tally.slowestCall << "\n";
}

INSTANTIATE_TEST_SUITE_P(Shards, CalculationFuzz, testing::Range(0, kShards));

}  // namespace
