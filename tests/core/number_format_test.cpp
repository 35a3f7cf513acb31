/*
 * Checks how a double becomes the text of a table cell, using three functions in a fixed order.
 * CountLeadingZeros stores how many decimal places a small value has to be shifted,
 * FormatSignificant writes a sign and a digit string for the shifted value, and AppendExponent
 * cuts that string and adds the exponent. The helpers Cell and FullText run this chain for rounded
 * and for unrounded text, and the tests then take each function by itself. Sentinels, non-finite
 * values and the limits of int are covered because they give words or empty text instead of
 * digits.
 */
#include "units/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// A table cell as the painter writes it: the rounded digit string, cut to
// digits + 1 characters after the sign, with the exponent of the stored zero count.
std::string Cell(double x, int digits)
{
    // For 123.456 and 9 digits the width is 10, and AppendExponent keeps one character more for
    // the sign: " 123.456000" has 11 characters. An exponent comes on top of that width.
    int zeros[1];
    CountLeadingZeros(zeros, 0, x);
    return AppendExponent(zeros[0], digits + 1, FormatSignificant(x, false, digits), true);
}

// The full-precision text of a cell.
std::string FullText(double x, int digits)
{
    int zeros[1];
    CountLeadingZeros(zeros, 0, x);
    return AppendExponent(zeros[0], digits + 1, FormatSignificant(x, true, digits), false);
}

// Slots 0 and 2 hold 7 as guards, so a write outside the requested index 1 is noticed.
int ZeroCount(double x)
{
    int zeros[3] = {7, 7, 7};
    const double back = CountLeadingZeros(zeros, 1, x);
    // NaN is unequal to itself, so it needs the separate isnan comparison.
    EXPECT_TRUE(back == x || (std::isnan(back) && std::isnan(x))) << "the value passes through";
    EXPECT_EQ(zeros[0], 7);
    EXPECT_EQ(zeros[2], 7);
    return zeros[1];
}

TEST(NumberFormat, TableCells)
{
    struct Case {
        const char* name;
        double x;
        int digits;
        const char* cell;
    };
    // Rounding adds half a unit of the last counted digit and then cuts. With 9 digits
    // 9.9999999996 + 0.000000005 passes 10 and gains an integer digit, while 9.999999994 +
    // 0.000000005 stays at 9.999999999 and is cut to 9.99999999.
    const Case cases[] = {
        {"plain value", 123.456, 9, " 123.456000"},
        {"negative value", -5.5, 9, "-5.50000000"},
        {"small value gets an exponent", 0.0012345, 9, " 1.23450000e-3"},
        {"small negative value", -0.0012345, 9, "-1.23450000e-3"},
        {"rounding carries into a new integer digit", 9.9999999996, 9, " 10.0000000"},
        {"rounding below the shown digits", 9.999999994, 9, " 9.99999999"},
        {"zero never gets an exponent", 0.0, 9, " 0.00000000"},
        {"one half", 0.5, 9, " 5.00000000e-1"},
        {"sixteen digits", 10.0 / 3.0, 16, " 3.333333333333333"},
        {"sixteen digits, small", 0.0625, 16, " 6.250000000000000e-2"},
        {"large value with a point", 123456.789, 9, " 123456.789"},
        // More integer digits than shown digits: the first digits + 1 digits, no
        // point; the rounding adds half a unit of the last counted digit.
        {"more integer digits than digits", 1234567890.0, 9, " 1234567895"},
        {"blank sentinel", SentinelBlank, 9, ""},
        {"-1001 is a number", -1001.0, 9, "-1001.00000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Cell(c.x, c.digits), c.cell);
    }
}

// The painter shows the words of the sentinels uncut.
TEST(NumberFormat, SentinelsGiveTheirWords)
{
    struct Case {
        const char* name;
        double x;
        const char* text;
    };
    // The integer part is taken by cutting towards zero: -1003.75 counts as -1003. Rounding down
    // would make it -1004, which is the supercritical word.
    const Case cases[] = {
        {"saturation line", SentinelSaturation, "Линия насыщения"},
        {"supercritical", SentinelSupercritical, "Закритика"},
        {"blank", SentinelBlank, ""},
        {"saturation by the integer part", -1003.75, "Линия насыщения"},
        {"supercritical by the integer part", -1004.2, "Закритика"},
        {"blank by the integer part", -1000.9, ""},
    };
    for (const Case& c : cases) {
        for (bool exact : {false, true}) {
            for (int digits : {9, 16}) {
                SCOPED_TRACE(testing::Message() << c.name << " exact " << exact << " digits " << digits);
                EXPECT_EQ(FormatSignificant(c.x, exact, digits), c.text);
            }
        }
    }
}

TEST(NumberFormat, DigitStringHasNineteenCharactersAfterTheSign)
{
    // 2147483000 leaves room for the half unit of 5 that is added at 9 digits, so the sum still
    // fits an int.
    const double values[] = {0.0, 1e-7, 0.0012345, 0.5, 1.0, 9.9999999996, 123.456, -5.5, 65432.1, 2147483000.0};
    for (double x : values) {
        for (int digits = 9; digits <= 16; ++digits) {
            for (bool exact : {false, true}) {
                SCOPED_TRACE(testing::Message() << x << " digits " << digits << " exact " << exact);
                const std::string text = FormatSignificant(x, exact, digits);
                ASSERT_EQ(text.size(), 20u) << text;
                EXPECT_EQ(text[0], x < 0 ? '-' : ' ');
                // The first character after the sign that is no digit must be the point, so no
                // blank or second sign can stand before it.
                EXPECT_EQ(text.find('.'), text.find_first_not_of("0123456789", 1));
            }
        }
    }
}

TEST(NumberFormat, ExactTextIsNotRounded)
{
    // 2.5, -1.25 and 1048576 are exact in binary, so every one of their digits can be expected.
    EXPECT_EQ(FormatSignificant(0.0, true, 9), " 0.00000000000000000");
    EXPECT_EQ(FormatSignificant(2.5, true, 9), " 2.50000000000000000");
    EXPECT_EQ(FormatSignificant(-1.25, true, 9), "-1.25000000000000000");
    EXPECT_EQ(FormatSignificant(1048576.0, true, 9), " 1048576.00000000000");
    EXPECT_EQ(FormatSignificant(9.9999999996, true, 9).substr(0, 12), " 9.999999999");
    EXPECT_EQ(FormatSignificant(0.0012345, false, 9).substr(0, 7), " 1.2345");
    // 0.0012345 · 1000 is 1.2344999999999999 in binary; unrounded, it stays so.
    const std::string full = FullText(0.0012345, 9);
    EXPECT_EQ(full.substr(0, 11), " 1.23449999");
    EXPECT_EQ(full.substr(full.size() - 3), "e-3") << "the exponent follows the uncut text";
    // 20 characters of sign and digits plus the 3 of "e-3".
    EXPECT_EQ(full.size(), 23u);
    // The rounded text of zero carries the half unit beyond the shown digits.
    EXPECT_EQ(FormatSignificant(0.0, false, 9).substr(0, 11), " 0.00000000");
}

TEST(NumberFormat, LeadingZeroCounts)
{
    struct Case {
        const char* name;
        double x;
        int zeros;
    };
    // The count is the power of ten that brings the first nonzero digit in front of the point:
    // 0.0012345 · 10^3 = 1.2345 gives 3.
    const Case cases[] = {
        {"one half", 0.5, 1},
        {"three zeros", 0.0012345, 3},
        {"negative", -0.05, 2},
        {"one", 1.0, kNoExponent},
        {"above one", 123.456, kNoExponent},
        {"zero", 0.0, kNoExponent},
        {"twenty-nine places", 2e-29, 29},
        {"beyond twenty-nine places", 5e-31, kNoExponent},
        {"sentinel", SentinelBlank, kNoExponent},
        {"huge", 1e300, kNoExponent},
        {"NaN", std::numeric_limits<double>::quiet_NaN(), kNoExponent},
        {"infinity", -std::numeric_limits<double>::infinity(), kNoExponent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ZeroCount(c.x), c.zeros);
    }
}

// Values that are no finite number, and magnitudes whose integer part an int
// cannot hold, are never written as digits: they read like a blank.
TEST(NumberFormat, NonFiniteAndHugeValuesGiveEmptyText)
{
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const double values[] = {
        std::numeric_limits<double>::quiet_NaN(), kInf, -kInf, 1e300, -1e300, 3e9, -3e9, 2147483648.0};
    for (double x : values) {
        for (bool exact : {false, true}) {
            SCOPED_TRACE(testing::Message() << x << " exact " << exact);
            EXPECT_EQ(FormatSignificant(x, exact, 9), "");
            EXPECT_EQ(Cell(x, 9), "");
        }
    }
    // The largest int still writes; rounding that pushes past it does not.
    EXPECT_EQ(FormatSignificant(2147483647.0, true, 9), " 2147483647.00000000");
    // At 16 digits the half unit is 0.0000005 and the sum still has the integer part 2147483647.
    // At 9 digits it is 5, and 2147483652 no longer fits an int, so the text is empty.
    EXPECT_EQ(FormatSignificant(2147483647.0, false, 16).substr(0, 13), " 2147483647.0");
    EXPECT_EQ(FormatSignificant(2147483647.0, false, 9), "");
}

TEST(AppendExponent, CutsLettersAndAppendsZeros)
{
    struct Case {
        const char* name;
        int zeros;
        int width;
        std::string text;
        bool cut;
        const char* expected;
    };
    // Width 4 keeps five characters, the sign included: " 1.23456" becomes " 1.23". The word
    // "Линия" is five letters but ten bytes in UTF-8, so a cut by bytes would end inside the word.
    const Case cases[] = {
        {"cut keeps width + 1", 3, 4, " 1.23456", true, " 1.23e-3"},
        {"uncut keeps all", 3, 4, " 1.23456", false, " 1.23456e-3"},
        {"no exponent for no zeros", kNoExponent, 4, " 1.23456", true, " 1.23"},
        {"zero count 0 writes none", 0, 4, " 1.23456", true, " 1.23"},
        {"two-digit zero count", 12, 9, " 4.5000000000", true, " 4.5000000e-12"},
        {"shorter text than width", 0, 9, " 1.5", true, " 1.5"},
        {"empty stays empty", 3, 9, "", true, ""},
        {"empty stays empty uncut", 3, 9, "", false, ""},
        {"cut counts letters, not bytes", kNoExponent, 4, "Линия насыщения", true, "Линия"},
        {"word shorter than width", kNoExponent, 10, "Закритика", true, "Закритика"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AppendExponent(c.zeros, c.width, c.text, c.cut), c.expected);
    }
}

}  // namespace
