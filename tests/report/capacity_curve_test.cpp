// Thinning the capacity curve of a long search.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "design_record.h"
#include "report/build_report.h"
#include "report/capacity_curve.h"

namespace valdrin::report {
namespace {

struct ThinningCase {
    const char* name;
    std::int32_t first, last;
    int samples;
    std::vector<std::int32_t> kept;
    std::vector<std::int32_t> plotted;
};

void PrintTo(const ThinningCase& c, std::ostream* os) { *os << c.name; }

class Thinning : public testing::TestWithParam<ThinningCase> {};

TEST_P(Thinning, PlotsEvenSamplesAndTheKeptThicknesses)
{
    const ThinningCase& c = GetParam();
    EXPECT_EQ(plottedThicknesses(c.first, c.last, c.samples, c.kept), c.plotted);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Thinning,
    testing::Values(ThinningCase{"ShortSpanPlotsEveryThickness", 1, 5, 5, {3}, {1, 2, 3, 4, 5}},
                    ThinningCase{"EvenSamplesWithBothEnds", 1, 101, 5, {}, {1, 26, 51, 76, 101}},
                    ThinningCase{"KeptOnesJoinTheSamples", 1, 101, 5, {20, 21, 26, 200}, {1, 20, 21, 26, 51, 76, 101}},
                    ThinningCase{"EmptySpan", 1, 0, 5, {1}, {}},
                    ThinningCase{"LargestIntegerSpan", 1, 2147483647, 3, {}, {1, 1073741824, 2147483647}}),
    [](const auto& info) { return std::string(info.param.name); });

// d 10^6 mm, Le 10^4 m, N 10^20 kN, M 0: every thickness from 1 to 499999 mm is tried.
TEST(LongSearchCurve, IsThinnedButKeepsDropsAndTheLargestCapacity)
{
    const DesignState record = testing_support::designRecord({.d = "1e6", .Le = "1e4", .N = "1e20", .M = "0"});
    const Report report = buildReport(record, {"Valdrin 1.0", {}, ""});
    const CapacityCurve& c = report.curve;
    EXPECT_TRUE(c.thinned);
    EXPECT_EQ(c.firstT, 1);
    EXPECT_EQ(c.lastT, 499999);
    ASSERT_GE(c.points.size(), static_cast<std::size_t>(kPlottedSamples));
    EXPECT_LE(c.points.size(), static_cast<std::size_t>(kPlottedSamples) + 5);
    EXPECT_EQ(c.points.front().t, 1);
    EXPECT_EQ(c.points.back().t, 499999);
    EXPECT_TRUE(std::is_sorted(c.points.begin(), c.points.end(),
                               [](const CurvePoint& a, const CurvePoint& b) { return a.t <= b.t; }));
    auto plotted = [&c](std::int32_t t) {
        return std::any_of(c.points.begin(), c.points.end(), [t](const CurvePoint& p) { return p.t == t; });
    };
    for (std::int32_t t : {20, 21, 40, 41})
        EXPECT_TRUE(plotted(t)) << t;
    ASSERT_TRUE(c.maximum);
    EXPECT_FALSE(c.maximumOfPlottedOnly);
    EXPECT_TRUE(plotted(c.maximum->t));
    EXPECT_NEAR(c.maximum->Nu, 1.1e11, 0.05e11);
    for (const CurvePoint& p : c.points)
        EXPECT_LE(p.Nu, c.maximum->Nu);
}

}  // namespace
}  // namespace valdrin::report
