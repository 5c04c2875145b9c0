// The rule set behind the seam: one whole search per method against the model's own
// search, the thickness as whole mm of the nominal wall, refusals by key, a checked
// wall and the report's sections.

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
    EXPECT_EQ(d.thickness, std::lround(expected * 25.4 / 16));
    EXPECT_EQ(d.figures.front().key, "t_nom");
    EXPECT_EQ(d.figures.front().value, expected / 16.0L);
    ASSERT_TRUE(d.utilisation);
    EXPECT_LE(*d.utilisation, 1.0L);
    EXPECT_FALSE(d.unchecked.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Methods, WholeSearch,
    testing::Values(Search {"lrfd",
                            {{"d", "12.75"}, {"l", "16"}, {"n", "900"}, {"m", "150"}, {"fpc", "5"}},
                            {12.75, 0, true, 46, 5, 145, 16, true, 900, 150}},
                    Search {"asd_seamless_a53",
                            {{"d", "10.75"}, {"l", "14"}, {"n", "300"}, {"m", "60"}, {"fpc", "4"}, {"steel", "A53B"},
                             {"tube", "seamless"}, {"method", "asd"}, {"wc", "150"}},
                            {10.75, 0, false, 35, 4, 150, 14, false, 300, 60}}),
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

TEST(Aisc360RuleSet, ChecksTheSixteenthThatRoundsToTheMm)
{
    const InputTexts texts {{"d", "12.75"}, {"l", "16"}, {"n", "900"}, {"m", "150"}, {"fpc", "5"}};
    const CodeDesign found = rules().design(texts);
    ASSERT_EQ(found.outcome, CodeOutcome::Found);
    EXPECT_EQ(rules().design(texts, found.thickness).outcome, CodeOutcome::Enough);
    EXPECT_EQ(rules().design(texts, 4).outcome, CodeOutcome::BeyondRange);  // 4 mm: no sixteenth rounds to it
    const report::Report r = rules().report(found, {"Valdrin test", {}, "C1"});
    ASSERT_GE(r.sections.size(), 7u);
    EXPECT_EQ(r.sections[6].heading, "7 Minimality");
    EXPECT_TRUE(r.found);
}

}  // namespace
}  // namespace valdrin::codes
