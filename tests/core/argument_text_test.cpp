#include "units/ArgumentText.h"
#include "units/ArgumentFilter.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(ReadArgumentNumber, ReadsTheLongestNumberPrefix)
{
    const std::string longZeros(400, '0');
    struct Case {
        const char* name;
        std::string text;
        double expected;
    };
    // clang-format off
    const Case cases[] = {
        {"point", "1.5", 1.5},
        {"decimal fraction rounds correctly", "0.1", 0.1},
        {"blanks and sign", " \t -2.5", -2.5},
        {"plus sign", "+3", 3.0},
        {"exponent e", "1e5", 1e5},
        {"exponent E with sign", "2E+3", 2000.0},
        {"exponent D", "1D5", 100000.0},
        {"exponent d negative", "1d-2", 0.01},
        {"point before the exponent", "5.e3", 5000.0},
        {"leading point", ".5", 0.5},
        {"trailing point", "5.", 5.0},
        {"negative leading point", "-.25e1", -2.5},
        {"trailing letters", "12abc", 12.0},
        {"letter without digits", "1e", 1.0},
        {"letter and sign without digits", "1e+", 1.0},
        {"second point ends it", "1.5.3", 1.5},
        {"second exponent ends it", "1e5e3", 1e5},
        {"comma is not a point", "1,5", 1.0},
        {"many digits", "123456789012345678901234567890", 1.2345678901234568e29},
        {"exponent shifts long zeros", "0." + longZeros + "1e400", 0.1},
        {"long integer shifted down", "1" + longZeros + "e-400", 1.0},
        {"lone point", ".", 0.0},
        {"lone sign", "-", 0.0},
        {"sign and point", "+.", 0.0},
        {"empty", "", 0.0},
        {"blanks only", "   ", 0.0},
        {"letters", "abc", 0.0},
        {"exponent without mantissa", "e5", 0.0},
        {"hexadecimal reads its leading zero", "0x1A", 0.0},
        {"hexadecimal float", "0x1p3", 0.0},
        {"infinity is not read", "inf", 0.0},
        {"negative infinity is not read", "-infinity", 0.0},
        {"nan is not read", "nan", 0.0},
        {"Cyrillic letters", "один", 0.0},
        {"digits before Cyrillic", "7ф", 7.0},
        {"overflow", "1e400", kInf},
        {"negative overflow", "-1e400", -kInf},
        {"overflow with huge exponent digits", "1e99999999999999999999", kInf},
        {"underflow", "1e-400", 0.0},
        {"underflow with huge exponent digits", "-5e-99999999999999999999", 0.0},
        {"zero with huge exponent", "0e99999999999999999999", 0.0},
        {"smallest subnormal", "4.9406564584124654e-324", 4.9406564584124654e-324},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadArgumentNumber(c.text), c.expected);
    }
    EXPECT_TRUE(std::signbit(ReadArgumentNumber("-5e-99999999999999999999")));
}

// A process locale whose decimal separator is a comma must not change what a
// point means in an argument text.
class ReadArgumentNumberInLocale : public testing::Test {
protected:
    void SetUp() override
    {
        saved_ = std::setlocale(LC_ALL, nullptr);
        for (const char* name :
             {"de_DE.UTF-8", "ru_RU.UTF-8", "de_DE.utf8", "ru_RU.utf8", "de_DE", "ru_RU", "ru_RU.CP1251"}) {
            if (std::setlocale(LC_ALL, name) != nullptr)
                return;
        }
        GTEST_SKIP() << "no German or Russian locale is installed";
    }
    void TearDown() override { std::setlocale(LC_ALL, saved_.c_str()); }

private:
    std::string saved_;
};

TEST_F(ReadArgumentNumberInLocale, PointStaysThePoint)
{
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(ReadArgumentNumber("1.5"), 1.5);
    EXPECT_EQ(ReadArgumentNumber("-2.25D1"), -22.5);
    EXPECT_EQ(ReadArgumentNumber("1,5"), 1.0);
}

}  // namespace

namespace {

// The filter's rule applied as a typed change applies it, again and again:
// the first offending character removed until none is left.
std::string RemovedOneByOne(std::string text)
{
    int position = -1;
    while (FindBadArgumentCharacter(text, &position)) {
        const std::size_t offset = ByteOffsetOfCharacter(text, position);
        text.erase(offset, CharacterBytes(text, offset));
    }
    return text;
}

}  // namespace

TEST(ArgumentFilter, APasteLosesWhatRemovingTheFirstOffenderAgainAndAgainWouldTake)
{
    struct Row {
        const char* name;
        std::string text;
        std::string kept;
    };
    const Row rows[] = {
        {"letters before a number", "abc300", "300"},
        {"decimal commas", "1,2,3", "123"},
        {"a second letter makes a sign after it offend", "d1.5e+3", "d1.53"},
        {"a second point and a later sign", "1.2.3-4", "1.234"},
        {"signs after a sign", "+-+1", "+1"},
        {"Cyrillic letters and blanks", "давление 1,5 бар", "15"},
        {"bytes that start no character",
         "1\xff"
         "2\x80",
         "12"},
        {"nothing offends", "-1.5D+3", "-1.5D+3"},
        {"only offenders", "abc,;", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(WithoutBadArgumentCharacters(row.text), row.kept);
        EXPECT_EQ(WithoutBadArgumentCharacters(row.text), RemovedOneByOne(row.text));
    }
    // Every text of up to four characters from a small alphabet of numbers and offenders.
    const std::string alphabet[] = {"1", ".", "+", "-", "e", "D", ",", "д"};
    std::vector<std::string> texts = {""};
    for (int length = 1; length <= 4; ++length) {
        const std::size_t first = texts.size() - static_cast<std::size_t>(std::pow(8, length - 1));
        const std::size_t end = texts.size();
        for (std::size_t i = first; i < end; ++i)
            for (const std::string& c : alphabet)
                texts.push_back(texts[i] + c);
    }
    for (const std::string& text : texts)
        ASSERT_EQ(WithoutBadArgumentCharacters(text), RemovedOneByOne(text)) << text;
}

TEST(ArgumentFilter, RemoveCharacterTakesEveryByteOfOneCharacter)
{
    struct Row {
        const char* name;
        const char* text;
        int index;
        const char* left;
        std::size_t offset;
    };
    const Row rows[] = {
        {"a digit in the middle", "1,5", 1, "15", 1},
        {"the first character", "x12", 0, "12", 0},
        {"a Cyrillic letter after one", "1д2", 1, "12", 1},
        {"the digit after a Cyrillic letter", "д12", 1, "д2", 2},
        {"a character of four bytes",
         "1\xF0\x9F\x98\x80"
         "2",
         1, "12", 1},
        {"a byte that starts no character",
         "1\xFF"
         "2",
         1, "12", 1},
        {"past the end", "12", 2, "12", 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string text = row.text;
        EXPECT_EQ(RemoveCharacter(text, row.index), row.offset);
        EXPECT_EQ(text, row.left);
    }
}

TEST(ArgumentFilter, InsertedCharactersTellATypedCharacterFromAPaste)
{
    struct Row {
        const char* name;
        const char* before;
        const char* after;
        int inserted;
    };
    const Row rows[] = {
        {"a digit typed at the end", "12", "123", 1},    {"a digit typed in the middle", "13", "123", 1},
        {"a Cyrillic letter typed", "12", "1д2", 1},     {"a repeated digit typed", "11", "111", 1},
        {"a character deleted", "123", "13", 0},         {"a paste into an empty edit", "", "1,2,3", 5},
        {"a paste over a selection", "12345", "abc", 3}, {"a letter typed over a selection", "12345", "1x5", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(InsertedCharacters(row.before, row.after), row.inserted);
    }
}

TEST(IsWholeNumberText, TakesOnlyATextThatIsWhollyANumber)
{
    for (const char* text : {"10", "-2", "+.5", "1.", "1D5", "3.e+2", "1.5e-3", "0007", "1e999"})
        EXPECT_TRUE(IsWholeNumberText(text)) << text;
    for (const char* text : {"", " 10", "10 ", "10abc", "bc300", "12,3", ".", "-", "e5", "1e", "1e+", "1e5.5", "nan",
                             "inf", "0x10", "1 0"})
        EXPECT_FALSE(IsWholeNumberText(text)) << text;
}
