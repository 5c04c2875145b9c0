// The rule sets behind the seam: the GB 50936 adapter gives the rules library's own
// figures, refuses inputs by name, checks one thickness; the CECS 28:90 adapter gives
// the default path's answer; the registry lists both, the default first.

#include <gtest/gtest.h>

#include <string>

#include "codes/gb50936/rules/search.h"
#include "codes/rule_set.h"
#include "kernel/fixed_point.h"

namespace valdrin::codes {
namespace {

using namespace gb50936;

const RuleSet& gb50936RuleSet() { return *ruleSetNamed("gb50936-2014"); }
const RuleSet& cecs2890RuleSet() { return defaultRuleSet(); }

const NamedFigure& figure(const CodeDesign& d, const std::string& key)
{
    for (const NamedFigure& f : d.figures)
        if (f.key == key)
            return f;
    ADD_FAILURE() << "no figure " << key;
    static const NamedFigure none;
    return none;
}

// A whole-mm wall prints as it always has; a wall of other steps with the code's name
// for it, its millimetres exact.
TEST(RuleSets, WallTextOfWholeAndNamedWalls)
{
    CodeDesign whole;
    whole.thickness = 44;
    EXPECT_EQ(wallText(whole), "44 mm");
    EXPECT_EQ(wallMillimetres(whole), "44");
    CodeDesign sixteenths;
    sixteenths.thickness = 5 * 25.4 / 16;
    sixteenths.wallName = "5/16 in";
    EXPECT_EQ(wallText(sixteenths), "5/16 in (7.9375 mm)");
    EXPECT_EQ(wallMillimetres(sixteenths), "7.9375");
}

TEST(RuleSets, TheDefaultFirstThenGb50936)
{
    ASSERT_GE(ruleSets().size(), 2u);
    EXPECT_EQ(ruleSets()[0]->id(), "cecs28-90");
    EXPECT_EQ(ruleSetNamed("gb50936-2014")->id(), "gb50936-2014");
    EXPECT_EQ(&defaultRuleSet(), ruleSets()[0]);
    EXPECT_EQ(ruleSetNamed("gb50936"), nullptr);
}

TEST(Gb50936RuleSet, FiguresAreTheRulesLibrarysTrial)
{
    const InputTexts texts{{"d", "600"}, {"l", "6"},    {"mu", "0.8"},      {"n", "10200"},
                           {"m", "-300"}, {"m1", "150"}, {"concrete", "C40"}, {"steel", "Q390"}};
    const ColumnInput in{600, 6, 0.8, 10200, -300, 150, false, ConcreteGrade::C40, SteelGrade::Q390};
    const SearchResult search = searchThickness(in);
    ASSERT_TRUE(search.found);
    const TrialRecord& r = *search.found;

    const CodeDesign d = gb50936RuleSet().design(texts);
    ASSERT_EQ(d.outcome, CodeOutcome::Found);
    EXPECT_EQ(d.thickness, r.t);
    const std::pair<const char*, double> expected[] = {
        {"f", r.f},     {"fc", r.fc},           {"theta", r.theta}, {"N0", r.shortColumn.N0}, {"e0_rc", r.eccentricityRatio},
        {"k", r.k.k},   {"Le", r.Le},           {"phil", r.phil.phil}, {"phie", r.phie.phie}, {"phi0", r.phi0.phil},
        {"Nu", r.Nu},   {"phi0_cap", r.capBinds ? 1.0 : 0.0}};
    for (const auto& [key, value] : expected)
        EXPECT_EQ(figure(d, key).value, value) << key;
    EXPECT_EQ(figure(d, "Le").unit, "mm");
    ASSERT_TRUE(d.utilisation);
    EXPECT_EQ(*d.utilisation, r.utilisation);
    EXPECT_EQ(d.conditions.size(), 6u);
}

struct Refused {
    const char* name;
    InputTexts texts;
    const char* field;
    const char* inMessage;
};

void PrintTo(const Refused& c, std::ostream* os) { *os << c.name; }

class Gb50936Refusals : public testing::TestWithParam<Refused> {};

TEST_P(Gb50936Refusals, NameTheInputAndWhy)
{
    const CodeDesign d = gb50936RuleSet().design(GetParam().texts);
    EXPECT_EQ(d.outcome, CodeOutcome::Invalid);
    EXPECT_EQ(d.invalidInput, GetParam().field);
    EXPECT_NE(d.message.find(GetParam().inMessage), std::string::npos) << d.message;
    EXPECT_TRUE(d.figures.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Gb50936Refusals,
    testing::Values(Refused{"NotANumber", {{"n", "50x0"}}, "n", "第 3 个字符"},
                    Refused{"Tension", {{"n", "-5"}}, "n", "N > 0"},
                    Refused{"NoDiameter", {{"d", "0"}}, "d", "D > 0"},
                    Refused{"SmallerMomentLarger", {{"m1", "-1200"}}, "m1", "|M1| ≤ |M2|"},
                    Refused{"ConcreteNotListed", {{"concrete", "C90"}}, "concrete", "C30、C35"},
                    Refused{"SteelNotListed", {{"steel", "Q235B"}}, "steel", "Q460"},
                    Refused{"SwayNotASwitch", {{"sway", "yes"}}, "sway", "0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Gb50936RuleSet, Q345IsQ355AndAThicknessIsCheckedAlone)
{
    const CodeDesign q345 = gb50936RuleSet().design({{"steel", "Q345"}});
    const CodeDesign q355 = gb50936RuleSet().design({{"steel", "Q355"}});
    ASSERT_EQ(q345.outcome, CodeOutcome::Found);
    EXPECT_EQ(q345.thickness, q355.thickness);

    EXPECT_EQ(gb50936RuleSet().design({}, 30).outcome, CodeOutcome::Enough);
    EXPECT_EQ(gb50936RuleSet().design({}, 10).outcome, CodeOutcome::NotEnough);
    EXPECT_EQ(gb50936RuleSet().design({}, 250).outcome, CodeOutcome::BeyondRange);  // rc = 0
    const CodeDesign beyondTable = gb50936RuleSet().design({{"d", "1000"}}, 101);
    EXPECT_EQ(beyondTable.outcome, CodeOutcome::BeyondRange);
    EXPECT_NE(beyondTable.message.find("表4.4.1"), std::string::npos);
}

TEST(Cecs2890RuleSet, GivesTheDefaultPathsAnswerAndTakesMuTimesL)
{
    const CodeDesign d = cecs2890RuleSet().design({});
    ASSERT_EQ(d.outcome, CodeOutcome::Found);
    EXPECT_EQ(d.thickness, 44);
    EXPECT_EQ(formatFixed(figure(d, "Nu").value, 1), "5013.2");  // the results dialog's Nu line
    // Le = μ·L when only L and μ are given: 0.75 × 6 = 4.5 m, the default column again.
    EXPECT_EQ(cecs2890RuleSet().design({{"l", "6"}, {"mu", "0.75"}}).thickness, 44);
    EXPECT_EQ(cecs2890RuleSet().design({{"steel", "Q235"}}).invalidInput, "steel");
}

// A code writes its report and its envelope from the design it made, not from the
// inputs again: another code's design, one without a trial, and a refused input give
// no report, each with its reason.
TEST(RuleSets, ReportAndEnvelopeAreMadeOfTheCodesOwnDesign)
{
    const report::ReportHeader header{"Valdrin 1.0", {2026, 12, 14, 10, 32}, "KZ1"};
    for (const RuleSet* rules : ruleSets()) {
        SCOPED_TRACE(std::string(rules->id()));
        for (const RuleSet* other : ruleSets()) {
            if (other == rules)
                continue;
            const CodeDesign foreign = other->design({{"d", "500"}, {"l", "4.5"}, {"n", "5000"}, {"m", "1000"}, {"phi-t", "2"}, {"fpc", "5"}});
            ASSERT_EQ(foreign.outcome, CodeOutcome::Found) << other->id();
            EXPECT_THROW(rules->report(foreign, header), Failure);
            EXPECT_THROW(rules->envelopeSvg(foreign), Failure);
        }
        EXPECT_THROW(rules->report(CodeDesign{}, header), Failure);
        CodeDesign refused;
        refused.outcome = CodeOutcome::Invalid;
        refused.message = "why";
        try {
            rules->report(refused, header);
            ADD_FAILURE() << "a refused design has a report";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.kind(), FailureKind::InputRefused);
            EXPECT_STREQ(failure.what(), "why");
        }
    }
    // The code's own design reports the thickness it found.
    const CodeDesign own = gb50936RuleSet().design({});
    EXPECT_EQ(gb50936RuleSet().report(own, header).thickness, own.thickness);
}

}  // namespace
}  // namespace valdrin::codes
