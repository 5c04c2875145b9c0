// The capacity curve's drawing: round ticks, one dot per trial, the line N, the point
// that answers the question, the fa groups, and labels that stay apart and inside.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "codes/cecs28_90/report/build_report.h"
#include "kernel/fixed_point.h"
#include "report/chart_layout.h"
#include "report/nice_ticks.h"
#include "support/design_record.h"

namespace valdrin::report {
namespace {

struct TickCase {
    const char* name;
    double lo, hi;
    int target;
    bool whole;
    std::vector<std::string> labels;
};

void PrintTo(const TickCase& c, std::ostream* os) { *os << c.name; }

class RoundTicks : public testing::TestWithParam<TickCase> {};

TEST_P(RoundTicks, CoverTheRangeInStepsOfOneTwoOrFive)
{
    const TickCase& c = GetParam();
    const Ticks t = niceTicks(c.lo, c.hi, c.target, c.whole);
    std::vector<std::string> labels;
    for (int i = 0; i < t.count; ++i)
        labels.push_back(formatFixed(t.at(i), t.decimals));
    EXPECT_EQ(labels, c.labels);
    EXPECT_LE(t.first, c.lo);
    EXPECT_GE(t.last(), c.hi);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RoundTicks,
    testing::Values(TickCase{"Capacities", 0, 6660, 6, false, {"0", "2000", "4000", "6000", "8000"}},
                    TickCase{"Thicknesses", 0, 88, 10, true, {"0", "10", "20", "30", "40", "50", "60", "70", "80", "90"}},
                    TickCase{"Fractions", 0.3, 0.74, 5, false, {"0.2", "0.4", "0.6", "0.8"}},
                    TickCase{"BothSigns", -120, 480, 6, false, {"-200", "0", "200", "400", "600"}},
                    TickCase{"EmptyRangeIsWidened", 5, 5, 5, false, {"4.5", "5.0", "5.5"}},
                    TickCase{"WholeNumbersStepAtLeastOne", 0, 2, 10, true, {"0", "1", "2"}}),
    [](const auto& info) { return std::string(info.param.name); });

ChartDrawing chartOf(const testing_support::ColumnInputs& in)
{
    return layoutChart(buildReport(testing_support::designRecord(in), {"Valdrin 1.0", {}, ""}).curve);
}

std::vector<const ChartMark*> marksOf(const ChartDrawing& d, MarkKind kind)
{
    std::vector<const ChartMark*> marks;
    for (const ChartMark& m : d.marks)
        if (m.kind == kind)
            marks.push_back(&m);
    return marks;
}

std::vector<std::string> textsOf(const ChartDrawing& d, TextKind kind)
{
    std::vector<std::string> texts;
    for (const ChartText& t : d.texts)
        if (t.kind == kind)
            texts.push_back(t.text);
    return texts;
}

const ChartLine* lineOf(const ChartDrawing& d, LineKind kind)
{
    for (const ChartLine& l : d.lines)
        if (l.kind == kind)
            return &l;
    return nullptr;
}

TEST(ChartLayout, InitialInputsShowEveryTrialTheLineNAndTheThicknessFound)
{
    const ChartDrawing d = chartOf({});
    const auto trials = marksOf(d, MarkKind::Trial);
    ASSERT_EQ(trials.size(), 88u);
    ASSERT_EQ(d.curve.size(), 88u);
    for (std::size_t i = 0; i < trials.size(); ++i) {
        EXPECT_EQ(trials[i]->t, static_cast<int>(i + 1));
        EXPECT_EQ(trials[i]->x, d.curve[i].x);
        EXPECT_EQ(trials[i]->y, d.curve[i].y);
    }
    const auto found = marksOf(d, MarkKind::Found);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->t, 44);
    EXPECT_TRUE(marksOf(d, MarkKind::Maximum).empty());

    const ChartLine* n = lineOf(d, LineKind::AxialForce);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->y1, n->y2);
    EXPECT_LT(found[0]->y, n->y1);     // 5013.2 kN above 5000
    EXPECT_GT(trials[42]->y, n->y1);   // 43 mm: 4961.1 kN below

    std::vector<double> bounds;
    for (const ChartLine& l : d.lines)
        if (l.kind == LineKind::GroupBound)
            bounds.push_back(l.x1);
    ASSERT_EQ(bounds.size(), 2u);
    EXPECT_GT(bounds[0], trials[19]->x);
    EXPECT_LT(bounds[0], trials[20]->x);
    EXPECT_GT(bounds[1], trials[39]->x);
    EXPECT_LT(bounds[1], trials[40]->x);
    EXPECT_GT(trials[20]->y, trials[19]->y);  // the drop: 21 mm lower than 20 mm

    const std::vector<std::string> ticks = textsOf(d, TextKind::TickLabel);
    for (const char* label : {"0", "2000", "8000", "10", "90"})
        EXPECT_NE(std::find(ticks.begin(), ticks.end(), label), ticks.end()) << label;
    EXPECT_EQ(textsOf(d, TextKind::AxisTitle), (std::vector<std::string>{"壁厚 t (mm)", "Nu (kN)"}));
    EXPECT_EQ(textsOf(d, TextKind::Annotation),
              (std::vector<std::string>{"fa = 215.0 N/mm²", "fa = 200.0 N/mm²", "fa = 190.0 N/mm²", "N = 5000.0 kN",
                                        "t = 44 mm，Nu = 5013.2 kN"}));
}

TEST(ChartLayout, InsufficientSectionMarksTheLargestCapacityBelowN)
{
    const ChartDrawing d = chartOf({.d = "100", .Le = "4", .N = "500", .M = "10"});
    EXPECT_EQ(marksOf(d, MarkKind::Trial).size(), 49u);
    const auto maximum = marksOf(d, MarkKind::Maximum);
    ASSERT_EQ(maximum.size(), 1u);
    EXPECT_EQ(maximum[0]->t, 20);
    const ChartLine* n = lineOf(d, LineKind::AxialForce);
    ASSERT_NE(n, nullptr);
    EXPECT_GT(maximum[0]->y, n->y1);
    const auto notes = textsOf(d, TextKind::Annotation);
    EXPECT_NE(std::find(notes.begin(), notes.end(), "最大 Nu = 185.6 kN（t = 20 mm）"), notes.end());
}

TEST(ChartLayout, AnAxialForceFarBeyondTheCurveIsNamedInsteadOfDrawn)
{
    const ChartDrawing d = chartOf({.d = "1e6", .Le = "1e4", .N = "1e20", .M = "0"});
    EXPECT_EQ(lineOf(d, LineKind::AxialForce), nullptr);
    const auto notes = textsOf(d, TextKind::Annotation);
    EXPECT_NE(std::find(notes.begin(), notes.end(), "N = 100000000000000000000.0 kN（超出图示范围）"), notes.end());
}

TEST(ChartLayout, NoTrialGivesAnEmptyPlotThatSaysSo)
{
    const ChartDrawing d = layoutChart(CapacityCurve{});
    EXPECT_TRUE(d.marks.empty());
    EXPECT_TRUE(d.curve.empty());
    EXPECT_EQ(textsOf(d, TextKind::Message), std::vector<std::string>{"没有可绘出的试算"});
}

struct Box {
    double left, top, right, bottom;
};

Box boxOf(const ChartText& t)
{
    const double w = estimatedTextWidth(t.text, t.size);
    const double left = t.anchor == TextAnchor::Start ? t.x : t.anchor == TextAnchor::Middle ? t.x - w / 2 : t.x - w;
    return {left, t.y - t.size * 0.8, left + w, t.y + t.size * 0.2};
}

bool overlap(const Box& a, const Box& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

struct SpacingCase {
    const char* name;
    testing_support::ColumnInputs in;
};

void PrintTo(const SpacingCase& c, std::ostream* os) { *os << c.name; }

class LabelSpacing : public testing::TestWithParam<SpacingCase> {};

TEST_P(LabelSpacing, TextsStayInsideAndApart)
{
    const ChartDrawing d = chartOf(GetParam().in);
    for (std::size_t i = 0; i < d.texts.size(); ++i) {
        const Box a = boxOf(d.texts[i]);
        EXPECT_GE(a.left, 0.0) << d.texts[i].text;
        EXPECT_LE(a.right, d.width) << d.texts[i].text;
        EXPECT_GE(a.top, 0.0) << d.texts[i].text;
        EXPECT_LE(a.bottom, d.height) << d.texts[i].text;
        for (std::size_t j = i + 1; j < d.texts.size(); ++j)
            EXPECT_FALSE(overlap(a, boxOf(d.texts[j]))) << d.texts[i].text << " / " << d.texts[j].text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LabelSpacing,
    testing::Values(SpacingCase{"InitialInputs", {}},
                    SpacingCase{"Insufficient", {.d = "100", .Le = "4", .N = "500", .M = "10"}},
                    SpacingCase{"FoundRightAfterADrop", {.d = "550", .Le = "4.5", .N = "7500", .M = "750", .steel = 1}},
                    SpacingCase{"FoundAtOneMillimetre", {.d = "80", .Le = "0.4", .N = "1000", .M = "-20"}},
                    SpacingCase{"LongSearch", {.d = "1e6", .Le = "1e4", .N = "1e20", .M = "0"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace valdrin::report
