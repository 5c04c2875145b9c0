#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "kernel/fixed_point.h"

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

// Scaling brings a magnitude of 16 or more into [1, 16). Dividing by 10^k, k taken
// from the binary exponent, leaves a quotient of 16 or more only in the bands
// [16 * 10^k, 2^(e+1)): [16000, 2^14), [1.6e7, 2^24), ... [1.6e35, 2^117); such a
// quotient is divided by 10 once more. Each pair of rows sits on the two sides of
// 16 * 10^k, where the length of the expansion decides the text: from 16 * 10^k on it
// has 18 digits, just below 19 (a leading "1" and 18), and every row's text would
// change with the other length. Expected texts from exact rational arithmetic.
INSTANTIATE_TEST_SUITE_P(
    Scaling, FormatFixed,
    testing::Values(
        FormatCase{"From16e3ReachesHalf", 0xFA00000D1B717586P-50L, 4, "16000.0001"},
        FormatCase{"Below16e3", 0xF9FFFFF2E48E8A6BP-50L, 4, "15999.9999"},
        FormatCase{"From16e6ReachesHalf", 0xF424000CCCCCCCC5P-40L, 1, "16000000.1"},
        FormatCase{"Below16e6", 0xF423FFF33333332DP-40L, 1, "15999999.9"},
        FormatCase{"From16e9ReachesHalf", 0xEE6B28000000D1B0P-30L, 4, "16000000000.0001"},
        FormatCase{"Below16e9", 0xEE6B27FFFFFF2E42P-30L, 4, "15999999999.9999"},
        FormatCase{"From16e12", 0xE8D4A51000000031P-20L, 4, "16000000000000.0000"},
        FormatCase{"Below16e12", 0xE8D4A50FFFFFFFC9P-20L, 4, "16000000000000.0000"},
        FormatCase{"From16e15", 0xE35FA931A000000AP-10L, 4, "16000000000000000.0000"},
        FormatCase{"Below16e15", 0xE35FA9319FFFFFF6P-10L, 4, "15999999999999999.9900"},
        FormatCase{"From16e18", 0xDE0B6B3A7640000AP+0L, 1, "16000000000000000000.0"},
        FormatCase{"Below16e18", 0xDE0B6B3A763FFFF6P+0L, 1, "15999999999999999990.0"},
        FormatCase{"Double16e18Plus2048", 16000000000000002048.0, 1, "16000000000000002000.0"},
        FormatCase{"From16e21", 0xD8D726B7177A800AP+10L, 1, "16000000000000000000000.0"},
        FormatCase{"Below16e21", 0xD8D726B7177A7FF6P+10L, 1, "15999999999999999990000.0"},
        FormatCase{"From16e24", 0xD3C21BCECCEDA10AP+20L, 4, "16000000000000000000000000.0000"},
        FormatCase{"Below16e24", 0xD3C21BCECCEDA0F6P+20L, 4, "15999999999999999990000000.0000"},
        FormatCase{"From16e27", 0xCECB8F27F4200F43P+30L, 1, "16000000000000000000000000000.0"},
        FormatCase{"Below16e27", 0xCECB8F27F4200F31P+30L, 1, "15999999999999999990000000000.0"},
        FormatCase{"From16e31", 0xFC6F7C40458122A2P+43L, 4, "160000000000000000000000000000000.0000"},
        FormatCase{"Below16e31", 0xFC6F7C404581228BP+43L, 4, "159999999999999999900000000000000.0000"},
        FormatCase{"From16e34", 0xF684DF56C3E01BD2P+53L, 1, "160000000000000000000000000000000000.0"},
        FormatCase{"Below16e34", 0xF684DF56C3E01BBCP+53L, 1, "159999999999999999900000000000000000.0"},
        // 2^120 is where the exponent form starts.
        FormatCase{"TwoTo120LessOneUlp", 0xFFFFFFFFFFFFFFFFP+56L, 1, "1329227995784915873000000000000000000.0"},
        FormatCase{"TwoTo120PlusOneUlp", 0x8000000000000001P+57L, 1, " 1.3E+0036"}),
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
