#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

#include "kernel/extended.h"
#include "kernel/number_text.h"

using valdrin::Failure;
using valdrin::parseReal;

namespace {

struct PositionCase {
    const char* name;
    std::string text;
    std::size_t position;
};

void PrintTo(const PositionCase& c, std::ostream* os) { *os << c.name; }

class ParseRealRejects : public testing::TestWithParam<PositionCase> {};

TEST_P(ParseRealRejects, ReportsFirstOffendingCharacter)
{
    EXPECT_EQ(parseReal(GetParam().text).errorPosition, GetParam().position);
}

INSTANTIATE_TEST_SUITE_P(
    Syntax, ParseRealRejects,
    testing::Values(PositionCase{"Empty", "", 1}, PositionCase{"ThreeBlanks", "   ", 4},
                    PositionCase{"LeadingTab", "\t5", 1}, PositionCase{"TrailingBlank", "5 ", 2},
                    PositionCase{"PlusAlone", "+", 2}, PositionCase{"MinusAlone", "-", 2},
                    PositionCase{"DoubleMinus", "--5", 2}, PositionCase{"PlusMinus", "+-5", 2},
                    PositionCase{"BlankAfterSign", "- 5", 2}, PositionCase{"ExponentAlone", "e", 2},
                    PositionCase{"Comma", "1,5", 2}, PositionCase{"SecondPoint", "1.2.3", 4},
                    PositionCase{"ExponentWithoutDigits", "1e", 3},
                    PositionCase{"ExponentSignWithoutDigits", "1e+", 4},
                    PositionCase{"LetterAfterExponent", "1e5x", 4},
                    PositionCase{"BlankAfterExponent", "1e5 ", 4},
                    PositionCase{"PointAfterExponent", "1e5.", 4},
                    PositionCase{"FractionalExponent", "12e3.5", 5}, PositionCase{"OtherLetter", "1d5", 2},
                    PositionCase{"Inf", "inf", 1}, PositionCase{"Nan", "nan", 1},
                    PositionCase{"Currency", "$10", 1}, PositionCase{"Hex", "0x10", 2},
                    PositionCase{"UnitAfterNumber", "500mm", 4},
                    PositionCase{"ChineseAfterDigits", "12号", 3},
                    PositionCase{"FourHundredDigitsThenX", std::string(400, '7') + "x", 401}),
    [](const auto& info) { return std::string(info.param.name); });

struct ValueCase {
    const char* name;
    const char* text;
    long double value;
};

void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }

class ParseRealAccepts : public testing::TestWithParam<ValueCase> {};

TEST_P(ParseRealAccepts, GivesTheDenotedValue)
{
    const auto parsed = parseReal(GetParam().text);
    ASSERT_EQ(parsed.errorPosition, 0);
    EXPECT_EQ(parsed.value, GetParam().value);
    EXPECT_EQ(std::signbit(parsed.value), std::signbit(GetParam().value));
}

INSTANTIATE_TEST_SUITE_P(
    Values, ParseRealAccepts,
    testing::Values(ValueCase{"Diameter", "500", 500.0L}, ValueCase{"Length", "4.5", 4.5L},
                    ValueCase{"Strength", "15.0", 15.0L}, ValueCase{"SteelStrength", "215.0", 215.0L},
                    ValueCase{"LeadingBlank", " 5", 5.0L}, ValueCase{"PointAlone", ".", 0.0L},
                    ValueCase{"MinusPoint", "-.", -0.0L}, ValueCase{"ExponentOnly", "e5", 0.0L},
                    ValueCase{"PointExponent", ".e5", 0.0L}, ValueCase{"TrailingPoint", "5.", 5.0L},
                    ValueCase{"LeadingPoint", ".5", 0.5L}, ValueCase{"PointBeforeExponent", "1.e2", 100.0L},
                    ValueCase{"NegativeZero", "-0", -0.0L}, ValueCase{"PlusSign", "+7", 7.0L},
                    ValueCase{"UpperExponent", "2E3", 2000.0L}, ValueCase{"NegativeExponent", "25e-1", 2.5L},
                    ValueCase{"OneTenth", "0.1", 0.1L}, ValueCase{"Largest", "1e308", 1e308L},
                    ValueCase{"ScaleLimitInfinite", "1e5120", HUGE_VALL},
                    ValueCase{"ScaleLimitMinusInfinite", "-1e5120", -HUGE_VALL},
                    ValueCase{"ZeroAtScaleLimitIsInfinite", "0e5120", HUGE_VALL},
                    ValueCase{"ScaleLimitZero", "1e-5120", 0.0L},
                    ValueCase{"TwelveDigitExponent", "1e123456789012", HUGE_VALL},
                    ValueCase{"TwelveDigitNegativeExponent", "1e-123456789012", 0.0L},
                    ValueCase{"BelowScaleLimit", "1e-5119", 0.0L},
                    ValueCase{"ExtendedSubnormal", "1e-4940", 1e-4940L}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParseReal, FractionDigitsBeyondTheSignificandKeepTheirScale)
{
    const std::string digits = "1." + std::string(199, '3');
    EXPECT_EQ(parseReal(digits + "e0").value, parseReal(digits).value);
    EXPECT_EQ(parseReal(digits).value, 1.3333333333333333333L);
}

TEST(ParseReal, OverflowOfTheExtendedRangeThrows)
{
    EXPECT_THROW(parseReal("1e5119"), Failure);
    EXPECT_THROW(parseReal(std::string(5000, '9')), Failure);  // the accumulation itself
    try {
        parseReal("1e4933");
        FAIL();
    } catch (const Failure& f) {
        EXPECT_STREQ(f.what(), "Floating point overflow");
    }
}

TEST(ParseReal, ExtendedValuesConvertToDoublesAsTheFieldsDo)
{
    EXPECT_EQ(valdrin::toDouble(parseReal("1e-400").value), 0.0);
    EXPECT_EQ(valdrin::toDouble(parseReal("1e-310").value), 1e-310);
    EXPECT_TRUE(std::isinf(valdrin::toDouble(parseReal("1e5120").value)));
    EXPECT_THROW(valdrin::toDouble(parseReal("1.8e308").value), Failure);
    EXPECT_THROW(valdrin::toDouble(parseReal("1e400").value), Failure);
}

// With at most 19 digits the accumulation is exact, so the value must be the decimal
// number correctly rounded to the extended format: what glibc's strtold gives.
TEST(ParseReal, ScalingIsCorrectlyRoundedAcrossTheWholeRange)
{
    std::mt19937_64 random(20261214);
    std::uniform_int_distribution<int> digitCount(1, 19);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> exponent(-4950, 4930);
    for (int i = 0; i < 4000; ++i) {
        std::string text;
        const int n = digitCount(random);
        for (int j = 0; j < n; ++j)
            text += static_cast<char>('0' + digit(random));
        if (i % 3 == 0)
            text.insert(text.size() / 2, ".");
        text += "e" + std::to_string(i % 5 == 0 ? exponent(random) % 40 : exponent(random));
        const long double expected = std::strtold(text.c_str(), nullptr);
        if (std::isinf(expected))
            continue;
        ASSERT_EQ(parseReal(text).value, expected) << text;
    }
}

}  // namespace
