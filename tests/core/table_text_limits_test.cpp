// Texts of the table at the ends of the number formatting: values too small
// for the zero count, and digit counts and widths at the ends of int.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "calculation/PropertiesCalc.h"
#include "calculation/TableTexts.h"
#include "fast/FastEvaluation.h"
#include "units/NumberFormat.h"

namespace {

TEST(TableTexts, TemperatureBelowTheZeroCountsReachShowsAsZero)
{
    // 1e-35 °C is an accepted temperature; the zero count finds no digit
    // within its 29 places, so the cell has no exponent and must not show
    // the mantissa 1 as if it were the value.
    struct Row {
        const char* name;
        const char* typed;
        const char* shown;
    };
    const Row rows[] = {
        {"beyond 29 places", "1e-35", " 0.00000000"},
        {"beyond 99 places", "1e-120", " 0.00000000"},
        {"within 29 places", "1e-20", " 1.00000000e-20"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CPropertiesCalc calc{FastEvaluation()};
        calc.SelectMode(ModeTs);
        ASSERT_TRUE(calc.CheckAndCalculate(row.typed, "", true));
        EXPECT_EQ(SummaryText(calc, 2, false), row.shown);
    }
}

TEST(NumberFormat, DigitCountsAndWidthsAtTheEndsOfInt)
{
    // No overflow of int (the sanitizer build stops on one); the texts keep
    // their shape: an extreme digit count rounds the value away or not at all.
    for (int digits : {INT_MIN, INT_MIN + 1, -1, 0, INT_MAX - 1, INT_MAX}) {
        SCOPED_TRACE(digits);
        const std::string text = FormatSignificant(123.456, false, digits);
        EXPECT_TRUE(text.empty() || text.size() == 20) << text;
    }
    EXPECT_EQ(AppendExponent(3, INT_MAX, " 1.2345", true), " 1.2345e-3");
    EXPECT_EQ(AppendExponent(-100, INT_MAX - 1, " 1.2345", true), " 1.2345");
    EXPECT_EQ(AppendExponent(3, -1, " 1.2345", true), "e-3");
    EXPECT_EQ(AppendExponent(-100, INT_MIN, " 1.2345", true), "");
}

}  // namespace
