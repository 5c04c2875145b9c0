// The GB 50936-2014 report: every substituted line gives its printed result by hand in
// every branch of the rules, and a checker finds what the report promises: the clauses,
// the branch taken, the φ0 cap when it binds, minimality over every group, the N–M
// envelope with the design point, the command that reproduces the design.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "codes/gb50936/report/gb50936_report.h"
#include "codes/gb50936/rules/search.h"
#include "codes/rule_set.h"
#include "report/plot_layout.h"
#include "report/svg_chart.h"
#include "support/hand_calculation.h"
#include "support/report_sections.h"

namespace valdrin::report {
namespace {

using namespace gb50936;
using testing_support::paragraphsOf;
using testing_support::rowsOf;
using testing_support::sectionOf;
using testing_support::stepListsOf;
using testing_support::stepText;

// The window's initial column as a no-sway column in single curvature (k = 1).
const ColumnInput kColumn{500, 4.5, 1, 5000, 1000, 1000, false, ConcreteGrade::C30, SteelGrade::Q235};

ColumnInput with(ColumnInput in, auto change)
{
    change(in);
    return in;
}

struct ReportCase {
    const char* name;
    ColumnInput in;
    const char* branch;  // a text one of the steps shows for this case
};

void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }

Report reportOf(const ColumnInput& in, bool oldSteelName = false)
{
    return buildGb50936Report(searchGb50936({in, oldSteelName}), {"Valdrin 1.0", {2026, 12, 14, 10, 32}, "KZ1", "某工程"});
}

// Works every step whose substituted line and result both begin with "= " by hand;
// returns how many were checked.
int checkSubstitutedLines(const Report& r)
{
    int checked = 0;
    for (const Section& s : r.sections)
        for (const auto& steps : stepListsOf(s))
            for (const CalculationStep& step : steps)
                if (step.substituted.starts_with("= ") && step.result.starts_with("= ")) {
                    EXPECT_TRUE(testing_support::givesPrintedResult(step.substituted, step.result)) << step.quantity;
                    ++checked;
                }
    return checked;
}

// Every step of the report as one text.
std::string allSteps(const Report& r)
{
    std::string text;
    for (const Section& s : r.sections)
        for (const auto& steps : stepListsOf(s))
            for (const CalculationStep& step : steps)
                text += stepText(step) + "\n";
    return text;
}

class Gb50936Branches : public testing::TestWithParam<ReportCase> {};

TEST_P(Gb50936Branches, SubstitutedLinesGiveTheirResultsAndTheBranchIsStated)
{
    const Report r = reportOf(GetParam().in);
    EXPECT_GE(checkSubstitutedLines(r), 10);
    EXPECT_NE(allSteps(r).find(GetParam().branch), std::string::npos) << allSteps(r);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Gb50936Branches,
    testing::Values(
        ReportCase{"RootN0IntermediatePhilNearPhie", kColumn, "θ > [θ]"},
        ReportCase{"LinearN0", with(kColumn, [](auto& c) { c.D = 1000; c.N = 3000; c.M2 = c.M1 = 100; c.concrete = ConcreteGrade::C80; }),
                   "θ ≤ [θ]"},
        ReportCase{"FarPhie", with(kColumn, [](auto& c) { c.N = 1000; c.M2 = c.M1 = 1000; }), "e0/rc > 1.55"},
        ReportCase{"SlenderPhil", with(kColumn, [](auto& c) { c.L = 20; }), "Le/D > 30"},
        ReportCase{"ShortPhil", with(kColumn, [](auto& c) { c.L = 1.5; }), "Le/D ≤ 4"},
        ReportCase{"NoSwayDoubleCurvature", with(kColumn, [](auto& c) { c.M1 = -600; }), "异号：双曲率弯曲"},
        ReportCase{"SwayNear", with(kColumn, [](auto& c) { c.sway = true; c.M1 = 0; c.M2 = 300; }), "e0/rc ≤ 0.8"},
        ReportCase{"FreeEndMoment", with(kColumn, [](auto& c) { c.sway = true; c.M1 = 800; }), "取此值"},
        ReportCase{"AxialNegativeMoment", with(kColumn, [](auto& c) { c.M2 = -1000; c.M1 = -1000; }), "取其绝对值"},
        ReportCase{"CapBinds", with(kColumn, [](auto& c) { c.L = 12; c.M2 = 10; c.M1 = 0; }), "取 φ0"},
        ReportCase{"Insufficient", with(kColumn, [](auto& c) { c.D = 200; c.N = 9000; }), "Nu ≥ N"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Gb50936Report, NamesItsBasisAndShowsMinimalityOverEveryGroup)
{
    const ColumnInput in = with(kColumn, [](auto& c) { c.D = 600; c.L = 6; c.N = 10200; c.M2 = c.M1 = 300; });
    const SearchResult search = searchThickness(in);
    ASSERT_TRUE(search.found);
    const Report r = reportOf(in);
    EXPECT_EQ(r.thickness, search.found->t);
    EXPECT_EQ(r.project, "某工程");

    const auto basis = rowsOf(sectionOf(r, "二、"));
    ASSERT_GE(basis.size(), 3u);
    EXPECT_NE(basis[0].second.find("GB 50936-2014 第6.1.1–6.1.6条"), std::string::npos);
    EXPECT_NE(basis[1].second.find("GB 50010-2010 表4.1.4-1"), std::string::npos);
    EXPECT_NE(basis[2].second.find("GB 50017-2017 表4.4.1"), std::string::npos);

    // "t = 1–T−1 mm 均 Nu < N（其中最大 Nu = …，t = …）" with the strongest trial below T.
    // The search's walls are whole mm: printed as integers.
    const auto whole = [](double t) { return std::to_string(static_cast<int>(t)); };
    const std::string expected = "t = 1–" + whole(search.found->t - 1) + " mm 均 Nu < N（其中最大 Nu = ";
    const auto minimality = paragraphsOf(sectionOf(r, "六、"));
    ASSERT_FALSE(minimality.empty());
    EXPECT_TRUE(minimality.back().starts_with(expected)) << minimality.back();
    EXPECT_NE(minimality.back().find("t = " + whole(search.strongestShort->t) + " mm）"), std::string::npos);

    const auto signOff = paragraphsOf(sectionOf(r, "签署"));
    EXPECT_EQ(signOff.back(), "复核命令：valdrin-cli --code gb50936-2014 --d 600 --l 6 --mu 1 --n 10200 --m 300 "
                              "--m1 300 --concrete C30 --steel Q235");
}

TEST(Gb50936Report, StatesTheCapWhenItBindsAndTheOlderSteelName)
{
    const ColumnInput in = with(kColumn, [](auto& c) { c.L = 12; c.M2 = 10; c.M1 = 0; c.steel = SteelGrade::Q355; });
    const Report r = reportOf(in, true);
    std::string conclusion;
    for (const auto& [label, value] : rowsOf(sectionOf(r, "一、")))
        conclusion += label + ": " + value + "\n";
    EXPECT_NE(conclusion.find("φ0 上限（第6.1.2条）: 起控制"), std::string::npos) << conclusion;
    EXPECT_NE(conclusion.find("Q355（输入为 Q345，说明 7）"), std::string::npos) << conclusion;
}

TEST(Gb50936Report, CarriesTheEnvelopeWithTheDesignPointOnItsRay)
{
    const Report r = reportOf(kColumn);
    const PlotFigure* envelope = nullptr;
    for (const Block& b : sectionOf(r, "八、").blocks)
        if (const auto* p = std::get_if<PlotFigure>(&b))
            envelope = p;
    ASSERT_NE(envelope, nullptr);
    ASSERT_GT(envelope->curve.size(), 50u);
    ASSERT_EQ(envelope->highlighted.size(), 2u);
    EXPECT_EQ(envelope->highlighted[0].x, 1000.0);  // the design point (M2, N)
    EXPECT_EQ(envelope->highlighted[0].y, 5000.0);
    // The boundary point lies on the ray through the design point (M/N = e0) and is the
    // trial's own capacity at the thickness found.
    ASSERT_TRUE(envelope->ray);
    EXPECT_NEAR(envelope->ray->x / envelope->ray->y, 0.2, 1e-12);
    const SearchResult search = searchThickness(kColumn);
    EXPECT_EQ(envelope->ray->y, search.found->Nu);
    EXPECT_NE(envelope->caption.find("N/Nu = "), std::string::npos);
    const ChartDrawing drawing = layoutPlot(*envelope);
    EXPECT_EQ(std::ranges::count_if(drawing.lines, [](const ChartLine& l) { return l.kind == LineKind::DesignRay; }), 1);
}

// A check of a wall that is not whole (16.5 mm, just over the 16 mm bound of Q235)
// reports that wall: every substituted line works with 16.5, the group is the one over
// 16 mm written by its bounds, and the command, the conditions and the envelope repeat
// the wall as given.
TEST(Gb50936Report, ChecksAWallThatIsNotWholeAtItself)
{
    const codes::RuleSet& rules = *codes::ruleSetNamed("gb50936-2014");
    const codes::CodeDesign d = rules.design({{"d", "500"}, {"l", "4.5"}, {"n", "5000"}, {"m", "1000"}, {"m1", "1000"}}, 16.5);
    ASSERT_EQ(d.outcome, codes::CodeOutcome::NotEnough);
    const Report r = rules.report(d, {"Valdrin 1.0", {2026, 12, 14, 10, 32}, "KZ1", "某工程"});
    EXPECT_GE(checkSubstitutedLines(r), 10);
    const std::string steps = allSteps(r);
    EXPECT_NE(steps.find("Q235，16 < t ≤ 40 mm 组"), std::string::npos) << steps;
    EXPECT_NE(steps.find("= 500.0/2 − 16.5"), std::string::npos) << steps;
    EXPECT_TRUE(paragraphsOf(sectionOf(r, "一、")).front().starts_with("验算壁厚 t = 16.5 mm：")) << paragraphsOf(sectionOf(r, "一、")).front();
    std::string conclusion;
    for (const auto& [label, value] : rowsOf(sectionOf(r, "一、")))
        conclusion += label + ": " + value + "\n";
    EXPECT_NE(conclusion.find("径厚比 D/t: 30.3"), std::string::npos) << conclusion;
    EXPECT_NE(conclusion.find("钢材: Q235，16 < t ≤ 40 mm 组：f = 205.0 N/mm²"), std::string::npos) << conclusion;
    EXPECT_TRUE(r.checkCommand.ends_with(" --check-t 16.5")) << r.checkCommand;
    EXPECT_EQ(rules.checkedWall("16.5", {}), 16.5);  // the command reads back
    const std::optional<PlotFigure> envelope = rules.envelopeFigure(d);
    ASSERT_TRUE(envelope);
    EXPECT_NE(envelope->caption.find("t = 16.5 mm 时"), std::string::npos) << envelope->caption;
    EXPECT_EQ(envelope->ray->y, d.figures.back().value);  // Nu of the check, on its ray
}

}  // namespace
}  // namespace valdrin::report
