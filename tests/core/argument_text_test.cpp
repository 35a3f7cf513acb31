#include "units/ArgumentText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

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
