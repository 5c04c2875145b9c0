// The rule set behind the seam: one whole search per method and system of units against
// the model's own search, the thickness as the nominal wall in mm with its name, refusals
// by key, the walls a text to check names, a checked wall, the report's sections and the
// N–M diagram.

#include <gtest/gtest.h>

#include "codes/rule_set.h"
#include "independent_model.h"

namespace valdrin::codes {
namespace {

namespace m = aisc360_model;

const RuleSet& rules() { return *ruleSetNamed("aisc360-22"); }

struct Search {
    const char* name;
    InputTexts texts;
    m::Column column;  // tNom unused
};

void PrintTo(const Search& s, std::ostream* os) { *os << s.name; }

class WholeSearch : public testing::TestWithParam<Search> {};

TEST_P(WholeSearch, FindsTheModelsThinnestWall)
{
    const Search& s = GetParam();
    int expected = 0;
    for (int n = 2; n * 2 < s.column.D * 16; ++n) {
        m::Column c = s.column;
        c.tNom = n / 16.0;
        if (m::passes(c, m::evaluate(c))) {
            expected = n;
            break;
        }
    }
    ASSERT_GT(expected, 2);  // a search that steps past the first wall
    const CodeDesign d = rules().design(s.texts);
    ASSERT_EQ(d.outcome, CodeOutcome::Found) << d.message;
    EXPECT_DOUBLE_EQ(d.thickness, expected * 25.4 / 16);
    EXPECT_EQ(d.wallName.substr(d.wallName.size() - 3), " in");
    EXPECT_EQ(d.figures.front().key, "t_nom");
    EXPECT_NEAR(static_cast<double>(d.figures.front().value), expected / 16.0 * (s.column.si ? 25.4 : 1.0), 1e-12);
    ASSERT_TRUE(d.utilisation);
    EXPECT_LE(*d.utilisation, 1.0L);
    EXPECT_FALSE(d.unchecked.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Methods, WholeSearch,
    testing::Values(Search {"lrfd",
                            {{"d", "12.75"}, {"l", "16"}, {"n", "900"}, {"m", "150"}, {"fpc", "5"}},
                            {12.75, 0, true, 50, 5, 145, 16, true, 900, 150}},
                    Search {"asd_seamless_a53",
                            {{"d", "10.75"}, {"l", "14"}, {"n", "300"}, {"m", "60"}, {"fpc", "4"}, {"steel", "A53B"},
                             {"tube", "seamless"}, {"method", "asd"}, {"wc", "150"}},
                            {10.75, 0, false, 35, 4, 150, 14, false, 300, 60}},
                    Search {"si_lrfd",
                            {{"units", "si"}, {"d", "406.4"}, {"l", "5"}, {"n", "5000"}, {"m", "300"}, {"fpc", "40"}, {"fy", "345"},
                             {"wc", "2400"}},
                            {406.4, 0, true, 345, 40, 2400, 5, true, 5000, 300, true}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Aisc360RuleSet, RefusesByKey)
{
    const std::pair<InputTexts, const char*> cases[] = {
        {{{"d", "12"}, {"l", "10"}, {"n", "100"}, {"fpc", "2.5"}}, "fpc"},
        {{{"d", "12"}, {"l", "10"}, {"n", "100"}, {"fpc", "5"}, {"fy", "80"}}, "fy"},
        {{{"d", "12"}, {"l", "10"}, {"n", "100"}, {"fpc", "5"}, {"wc", "160"}}, "wc"},
        {{{"d", "12"}, {"l", "10"}, {"n", "100"}, {"fpc", "5"}, {"tube", "welded"}}, "tube"},
        {{{"d", "12"}, {"l", "10"}, {"fpc", "5"}}, "n"},
    };
    for (const auto& [texts, key] : cases) {
        const CodeDesign d = rules().design(texts);
        EXPECT_EQ(d.outcome, CodeOutcome::Invalid) << key;
        EXPECT_EQ(d.invalidInput, key);
    }
}

TEST(Aisc360RuleSet, ReadsTheWallToCheckInTheRunsUnit)
{
    const InputTexts us {{"d", "12.75"}};
    const InputTexts si {{"units", "si"}, {"d", "323.9"}};
    EXPECT_DOUBLE_EQ(*rules().checkedWall("5/16", us), 7.9375);
    EXPECT_DOUBLE_EQ(*rules().checkedWall("0.3125", us), 7.9375);
    EXPECT_DOUBLE_EQ(*rules().checkedWall("1 1/8", us), 28.575);
    EXPECT_DOUBLE_EQ(*rules().checkedWall("8", si), 8.0);
    for (const char* refused : {"", "0", "-1/4", "5/0", "x", "1/4 in"})
        EXPECT_FALSE(rules().checkedWall(refused, us)) << refused;
}

TEST(Aisc360RuleSet, ChecksAWallAndReportsIt)
{
    const InputTexts texts {{"d", "12.75"}, {"l", "16"}, {"n", "900"}, {"m", "150"}, {"fpc", "5"}};
    const CodeDesign found = rules().design(texts);
    ASSERT_EQ(found.outcome, CodeOutcome::Found);
    const CodeDesign again = rules().design(texts, rules().checkedWall(found.wallName.substr(0, found.wallName.size() - 3), texts));
    EXPECT_EQ(again.outcome, CodeOutcome::Enough);
    EXPECT_EQ(again.thickness, found.thickness);
    const CodeDesign thinner = rules().design(texts, found.thickness - 25.4 / 16);
    EXPECT_EQ(thinner.outcome, CodeOutcome::NotEnough);
    const CodeDesign catalogueWall = rules().design(texts, *rules().checkedWall("0.313", texts));
    EXPECT_EQ(catalogueWall.wallName, "0.313 in");
    EXPECT_EQ(rules().design(texts, 12.75 * 25.4 / 2).outcome, CodeOutcome::BeyondRange);

    const report::Report r = rules().report(found, {"Valdrin test", {}, "C1"});
    ASSERT_GE(r.sections.size(), 7u);
    EXPECT_EQ(r.sections[6].heading, "7 Minimality");
    EXPECT_TRUE(r.found);
    const std::string svg = rules().envelopeSvg(found);
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find(">(150.0, 900.0)</text>"), std::string::npos);  // the design point (Mr, Pr)
}

}  // namespace
}  // namespace valdrin::codes
