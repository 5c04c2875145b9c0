// Thinning the capacity curve of a long search.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "codes/cecs28_90/report/build_report.h"
#include "codes/cecs28_90/rules/calculation.h"
#include "report/capacity_curve.h"
#include "report/curve_caption.h"
#include "support/design_record.h"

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

// d 60 mm, Le 0.3 m, N 480 kN, M 0: 16 mm is found, and twice that has no inner radius
// left (rc = 30 - t), so the curve ends at 29 mm.
TEST(FoundCurve, EndsAtTheLastThicknessWithAnInnerRadius)
{
    const DesignState record = testing_support::designRecord({.d = "60", .Le = "0.3", .N = "480", .M = "0"});
    const Report report = buildReport(record, {"Valdrin 1.0", {}, ""});
    ASSERT_EQ(report.thickness, 16);
    EXPECT_EQ(report.curve.lastT, 29);
    EXPECT_EQ(report.curve.points.size(), 29u);
    EXPECT_FALSE(report.curve.thinned);
    EXPECT_TRUE(report.curve.stopNote.empty());
}

// A search that ran to the largest thickness the integer holds: too many trials to scan,
// so the largest capacity is the largest plotted one, and the report says so.
TEST(LongSearchCurve, AtTheIntegerLimitTheLargestCapacityIsThePlottedOnes)
{
    DesignState record{.d = 1e12, .Le = 1e10, .N = 1e300, .M = 0, .fc = 15, .fa = 215, .t = INT_MAX - 3,
                       .grade = 30, .steelKind = 1, .valid = true};
    ASSERT_EQ(searchThickness(record), CalculationOutcome::Insufficient);
    ASSERT_EQ(record.t, INT_MAX);
    const Report report = buildReport(record, {"Valdrin 1.0", {}, ""});
    EXPECT_FALSE(report.found);
    const CapacityCurve& c = report.curve;
    EXPECT_EQ(c.lastT, INT_MAX);
    EXPECT_TRUE(c.thinned);
    ASSERT_TRUE(c.maximum);
    EXPECT_TRUE(c.maximumOfPlottedOnly);
    const auto notes = curveNotes(c);
    EXPECT_NE(std::find(notes.begin(), notes.end(), "试算超过 2000000 次，最大承载力取绘出各点中的最大值。"), notes.end());
}

}  // namespace
}  // namespace valdrin::report
