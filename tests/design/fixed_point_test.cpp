#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "design/fixed_point.h"

namespace {

struct FormatCase {
    const char* name;
    long double value;
    int decimals;
    const char* text;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class FormatFixed : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatFixed, PrintsExactly)
{
    EXPECT_EQ(valdrin::formatFixed(GetParam().value, GetParam().decimals), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Rule, FormatFixed,
    testing::Values(
        FormatCase{"Half", 0.5, 1, "0.5"}, FormatCase{"SmallNegativeKeepsSign", -0.01, 1, "-0.0"},
        FormatCase{"NegativeZero", -0.0, 1, "-0.0"}, FormatCase{"PositiveZero", 0.0, 1, "0.0"},
        FormatCase{"ReachedHalfGoesUp", 0.25, 1, "0.3"},
        FormatCase{"StoredBelowHalfGoesDown", 0.15, 1, "0.1"},
        FormatCase{"HalfAwayFromZero", 12.25, 1, "12.3"},
        FormatCase{"NegativeHalfAwayFromZero", -12.25, 1, "-12.3"},
        FormatCase{"CarryAddsDigit", 9.96, 1, "10.0"}, FormatCase{"CarryAddsThirdDigit", 99.96, 1, "100.0"},
        FormatCase{"UnscaledBelowSixteenStoredBelowHalf", 15.95, 1, "15.9"},
        FormatCase{"UnscaledBelowSixteenExactHalf", 15.75, 1, "15.8"},
        FormatCase{"ScaledExactHalf", 100.25, 1, "100.3"},
        FormatCase{"TenToTheTwenty", 1e20, 1, "100000000000000000000.0"},
        FormatCase{"Capacity", 5013.2041, 1, "5013.2"},
        FormatCase{"Exponent", 2e36, 1, " 2.0E+0036"},
        FormatCase{"NegativeExponent", -2e36, 4, "-2.0E+0036"},
        FormatCase{"ExponentRoundsUp", 9.96e40, 1, " 1.0E+0041"},
        FormatCase{"LargestDouble", DBL_MAX, 1, " 1.8E+0308"},
        FormatCase{"TwoTo120", std::ldexp(1.0, 120), 1, " 1.3E+0036"},
        FormatCase{"ExtendedBeyondDouble", 3e616L, 4, " 3.0E+0616"},
        FormatCase{"ZeroFourDecimals", 0.0, 4, "0.0000"},
        FormatCase{"CarryFourDecimals", 0.99996, 4, "1.0000"},
        FormatCase{"ExpansionReachesHalf", 0.00015, 4, "0.0002"},
        FormatCase{"Tiny", 1e-30, 4, "0.0000"},
        FormatCase{"NotANumber", std::numeric_limits<long double>::quiet_NaN(), 1, "Nan"},
        FormatCase{"PlusInfinity", HUGE_VALL, 4, "+Inf"}, FormatCase{"MinusInfinity", -HUGE_VALL, 1, "-Inf"}),
    [](const auto& info) { return std::string(info.param.name); });

// Below 2^120 every integer digit is printed: 19 significant ones (a leading "1" and
// the 18 of the expansion), then zeros.
TEST(FormatFixedRange, JustBelowTwoTo120StaysFixed)
{
    const std::string text = valdrin::formatFixed(std::ldexp(1.0L, 120) * (1 - 0x1p-64L), 1);
    EXPECT_EQ(text.size(), 37u + 2u) << text;
    EXPECT_EQ(text.substr(0, 14), "13292279957849") << text;
    EXPECT_EQ(text.substr(19), std::string(18, '0') + ".0") << text;
}

}  // namespace
