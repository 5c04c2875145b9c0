// The thickness search of the GB 50936 rules: the first whole-mm wall whose capacity
// reaches N, against a brute force over the reference model, and the ways it ends.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "codes/gb50936/rules/search.h"
#include "columns.h"
#include "reference_model.h"

using namespace valdrin::gb50936;
using gb50936_columns::kHandCheck;

namespace {

// The first t whose model capacity reaches N and that is at least 3 mm thick (the
// wall GB 50017-2017 15.3.2 requires), with f from the table; 0 when none.
int modelFirstSufficient(const ColumnInput& in)
{
    for (int t = 1; 0.5 * in.D - t > 0; ++t) {
        const auto group = steelGroupOf(in.steel, t);
        if (!group)
            return 0;
        const gb50936_model::Column c{in.D, in.L, in.mu, in.N, in.M2, in.M1, in.sway, concreteStrength(in.concrete),
                                      confinementCoefficient(in.concrete), group->f};
        if (t >= 3 && gb50936_model::trial(c, t).Nu >= in.N)
            return t;
    }
    return 0;
}

// The inputs: under GB 50936-2014 the first wall that suffices is 35 mm (the
// 1990 rules need 44 mm). Every thinner wall was tried and falls short.
TEST(Search, HandCheckFinds35mm)
{
    TrialLog log;
    const SearchResult result = searchThickness(kHandCheck, &log);
    ASSERT_EQ(result.outcome, SearchOutcome::Found);
    ASSERT_TRUE(result.found);
    EXPECT_EQ(result.found->t, 35);
    EXPECT_EQ(result.found->t, modelFirstSufficient(kHandCheck));
    EXPECT_EQ(result.trialCount, 35);
    ASSERT_EQ(log.trials.size(), 35u);
    for (std::size_t i = 0; i < log.trials.size(); ++i) {
        EXPECT_EQ(log.trials[i].t, static_cast<std::int32_t>(i + 1));
        EXPECT_EQ(log.trials[i] == *result.found, i + 1 == 35);
        if (i + 1 < 35) {
            EXPECT_LT(log.trials[i].Nu, kHandCheck.N);
        }
    }
    EXPECT_EQ(*result.found, evaluateTrial(kHandCheck, 35));
    EXPECT_GE(result.found->Nu, kHandCheck.N);
    EXPECT_EQ(result.strongestShort->t, 34);
}

struct SearchRow {
    const char* name;
    ColumnInput input;
};

const SearchRow kSearchRows[] = {
    {"hand_check_c40_q355", {500, 4.5, 1, 5000, 1000, 1000, false, ConcreteGrade::C40, SteelGrade::Q355}},
    {"sway_column", {600, 6, 1.3, 8000, 600, -300, true, ConcreteGrade::C50, SteelGrade::Q390}},
    {"high_strength_double_curvature", {800, 10, 1, 30000, 1500, -1500, false, ConcreteGrade::C80, SteelGrade::Q460}},
    {"group_drop_at_17", {600, 6, 1, 10200, 300, 300, false, ConcreteGrade::C30, SteelGrade::Q235}},
    // 1 mm carries the force; the search still goes on to the 3 mm the detailing requires.
    {"light_force_needs_3mm", {400, 3, 1, 500, 10, 10, false, ConcreteGrade::C30, SteelGrade::Q235}},
};

class SearchAgainstModel : public testing::TestWithParam<SearchRow> {};

TEST_P(SearchAgainstModel, FirstSufficientThickness)
{
    const SearchRow& row = GetParam();
    const SearchResult result = searchThickness(row.input);
    const int expected = modelFirstSufficient(row.input);
    ASSERT_NE(expected, 0);
    ASSERT_EQ(result.outcome, SearchOutcome::Found);
    EXPECT_EQ(result.found->t, expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, SearchAgainstModel, testing::ValuesIn(kSearchRows),
                         [](const auto& info) { return std::string(info.param.name); });

// A small tube whose every wall falls short ends when the core radius is used up; a
// large one whose walls up to 100 mm fall short ends at the steel table's last group.
TEST(Search, EndsWithoutAThickness)
{
    ColumnInput small = kHandCheck;
    small.D = 180;
    const SearchResult tooSmall = searchThickness(small);
    EXPECT_EQ(tooSmall.outcome, SearchOutcome::Insufficient);
    EXPECT_FALSE(tooSmall.found);
    EXPECT_EQ(tooSmall.trialCount, 89);
    EXPECT_EQ(tooSmall.stop.t, 90);
    EXPECT_EQ(tooSmall.stop.status, TrialStatus::NoCoreRadius);

    ColumnInput large = kHandCheck;
    large.D = 1000;
    large.N = 200000;
    const SearchResult beyond = searchThickness(large);
    EXPECT_EQ(beyond.outcome, SearchOutcome::BeyondSteelTable);
    EXPECT_EQ(beyond.trialCount, 100);
    EXPECT_EQ(beyond.stop.t, 101);
    ASSERT_TRUE(beyond.strongestShort);
    EXPECT_EQ(beyond.strongestShort->t, 100);
}

// A member whose Le/D as an axially loaded column is beyond the range of 6.1.4 (φ0 ≤ 0)
// has no capacity whatever its wall: the search says so at once and tries nothing. Just
// inside that range it searches as usual.
TEST(Search, OutOfTheFormulasRangeIsSaidNotSearched)
{
    const double end = slendernessRangeEnd();
    EXPECT_NEAR(end, 4 + 1 / (0.115 * 0.115), 1e-12);
    ColumnInput beyond = kHandCheck;
    beyond.D = 200;
    beyond.N = 50;
    beyond.M2 = beyond.M1 = 0;
    beyond.L = end * 0.2 * 1.0001;  // Le/D just above the end
    const SearchResult out = searchThickness(beyond);
    EXPECT_EQ(out.outcome, SearchOutcome::OutOfRange);
    EXPECT_EQ(out.trialCount, 0);
    EXPECT_FALSE(out.found);
    EXPECT_FALSE(out.strongestShort);

    ColumnInput within = beyond;
    within.L = end * 0.2 * 0.999;
    within.N = 0.1;
    const SearchResult in = searchThickness(within);
    ASSERT_EQ(in.outcome, SearchOutcome::Found);
    EXPECT_GT(in.found->Nu, 0);
}

// After a steel group drop the wall just below the found one is not always the
// strongest that fell short: the trials shown for minimality keep each group's last
// and the strongest short one.
TEST(Search, MinimalityTrialsKeepEachGroupsLastAndTheStrongest)
{
    TrialLog log;
    const SearchResult result = searchThickness(kSearchRows[3].input, &log);
    ASSERT_EQ(result.outcome, SearchOutcome::Found);
    const double found = result.found->t;  // whole mm, as the search steps
    ASSERT_GT(found, 17);
    const auto strongest = std::max_element(log.trials.begin(), log.trials.end() - 1,
                                            [](const auto& a, const auto& b) { return a.Nu < b.Nu; });
    EXPECT_EQ(result.strongestShort->t, strongest->t);

    std::vector<double> expected{16, strongest->t, found - 1, found};
    if (found - 1 > 40)
        expected.push_back(40);
    std::sort(expected.begin(), expected.end());
    expected.erase(std::unique(expected.begin(), expected.end()), expected.end());

    std::vector<double> shown;
    for (const TrialRecord& r : minimalityTrials(log.trials, 10))
        shown.push_back(r.t);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(minimalityTrials(log.trials, log.trials.size()).size(), log.trials.size());
}

}  // namespace
