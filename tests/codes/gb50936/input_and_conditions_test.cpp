// Inputs the GB 50936 rules refuse before computing, and the conditions of use of a
// trial: one case where all hold and one per failing condition.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "codes/gb50936/rules/conditions.h"
#include "codes/gb50936/rules/search.h"
#include "codes/rule_set.h"
#include "columns.h"
#include "failure/failure.h"

using namespace valdrin;
using namespace valdrin::gb50936;
using gb50936_columns::kHandCheck;
using gb50936_columns::with;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct RefusalRow {
    const char* name;
    ColumnInput input;
    InputField field;
    const char* requirement;
};

const RefusalRow kRefusalRows[] = {
    {"zero_diameter", with(kHandCheck, [](auto& c) { c.D = 0; }), InputField::Diameter, "D > 0"},
    {"nan_diameter", with(kHandCheck, [](auto& c) { c.D = kNaN; }), InputField::Diameter, "D 为有限数"},
    {"negative_length", with(kHandCheck, [](auto& c) { c.L = -0.5; }), InputField::Length, "L ≥ 0"},
    {"zero_mu", with(kHandCheck, [](auto& c) { c.mu = 0; }), InputField::LengthFactor, "μ > 0"},
    {"zero_force", with(kHandCheck, [](auto& c) { c.N = 0; }), InputField::AxialForce, "N > 0"},
    {"tension", with(kHandCheck, [](auto& c) { c.N = -900; }), InputField::AxialForce, "N > 0"},
    {"infinite_force", with(kHandCheck, [](auto& c) { c.N = kInf; }), InputField::AxialForce, "N 为有限数"},
    {"infinite_moment", with(kHandCheck, [](auto& c) { c.M2 = -kInf; }), InputField::LargerEndMoment, "M2 为有限数"},
    {"smaller_moment_larger", with(kHandCheck, [](auto& c) { c.M1 = -1000.5; }), InputField::SmallerEndMoment,
     "|M1| ≤ |M2|"},
    {"end_moment_without_larger", with(kHandCheck, [](auto& c) { c.M2 = 0; c.M1 = 10; }), InputField::SmallerEndMoment,
     "|M1| ≤ |M2|"},
    {"first_bad_input_named", with(kHandCheck, [](auto& c) { c.N = 0; c.D = -1; }), InputField::Diameter, "D > 0"},
};

class Refusal : public testing::TestWithParam<RefusalRow> {};

TEST_P(Refusal, NamesTheInputAndNothingIsComputed)
{
    const RefusalRow& row = GetParam();
    const std::optional<InputRefusal> refusal = refusalOf(row.input);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->field, row.field);
    EXPECT_EQ(refusal->requirement, row.requirement);
    EXPECT_THROW(searchThickness(row.input), Failure);
    EXPECT_THROW(evaluateTrial(row.input, 10), Failure);
}

INSTANTIATE_TEST_SUITE_P(Rows, Refusal, testing::ValuesIn(kRefusalRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Refusal, AcceptsTheEdgesOfTheRanges)
{
    for (const ColumnInput& in : {kHandCheck, with(kHandCheck, [](auto& c) { c.L = 0; }),
                                  with(kHandCheck, [](auto& c) { c.M1 = -1000; }),
                                  with(kHandCheck, [](auto& c) { c.M2 = 0; c.M1 = 0; }),
                                  with(kHandCheck, [](auto& c) { c.M2 = -1e-300; c.M1 = 1e-300; })})
        EXPECT_FALSE(refusalOf(in));
}

// The quantities and results of a trial's conditions, in their order.
std::string summaryOf(const Conditions& conditions)
{
    std::string s;
    for (const Condition& c : conditions)
        s += c.quantity + (c.holds ? "✔ " : "✘ ");
    return s;
}

TEST(Conditions, AllHoldForTheFoundThickness)
{
    const SearchResult result = searchThickness(kHandCheck);
    const Conditions c = conditionsOf(kHandCheck, *result.found);
    EXPECT_EQ(summaryOf(c), "φl✔ φ0✔ φe✔ Nu✔ D✔ t✔ ");
    EXPECT_TRUE(allHold(c));
    EXPECT_EQ(c[0].limit, "0 < φl ≤ 1");
    EXPECT_EQ(c[0].reference, "程序自检");
    EXPECT_EQ(c[3].value, result.found->Nu);
    EXPECT_EQ(c[3].limit.rfind("0 < Nu ≤ N0 = ", 0), 0u);
    EXPECT_EQ(c[4].limit, "宜 ≥ 180 mm");
    EXPECT_EQ(c[4].obligation, valdrin::Obligation::Recommendation);
    EXPECT_EQ(c[4].reference, "GB 50017-2017 第15.3.2条");
    EXPECT_EQ(c[5].value, 35);
    EXPECT_EQ(c[5].obligation, valdrin::Obligation::Requirement);
}

struct FailingRow {
    const char* name;
    ColumnInput input;
    int t;
    const char* summary;
    bool requirementsHold;  // only a recommendation fails
};

const FailingRow kFailingRows[] = {
    // D ≥ 180 mm is a recommendation (宜): shown as failing, the design stands.
    {"diameter_below_180", with(kHandCheck, [](auto& c) { c.D = 160; c.N = 300; }), 6, "φl✔ φ0✔ φe✔ Nu✔ D✘ t✔ ", true},
    {"diameter_at_180", with(kHandCheck, [](auto& c) { c.D = 180; c.N = 300; }), 6, "φl✔ φ0✔ φe✔ Nu✔ D✔ t✔ ", true},
    {"wall_below_3", kHandCheck, 2, "φl✔ φ0✔ φe✔ Nu✔ D✔ t✘ ", false},
    {"wall_at_3", kHandCheck, 3, "φl✔ φ0✔ φe✔ Nu✔ D✔ t✔ ", true},
    {"too_slender", with(kHandCheck, [](auto& c) { c.D = 200; c.L = 18; c.mu = 1.2; }), 5, "φl✘ φ0✘ φe✘ Nu✘ D✔ t✔ ",
     false},
    // A sway column whose k < 1 keeps φl > 0 while the axially loaded member's φ0 ≤ 0:
    // the cap φ0 would make Nu negative, which is no capacity but the formula's range.
    {"phi0_beyond_range_phil_within", with(kHandCheck, [](auto& c) { c.D = 200; c.L = 17; c.sway = true; c.M1 = 0; c.M2 = 400; c.N = 100; }),
     5, "φl✔ φ0✘ φe✘ Nu✘ D✔ t✔ ", false},
};

class FailingCondition : public testing::TestWithParam<FailingRow> {};

TEST_P(FailingCondition, OnlyThatConditionFails)
{
    const FailingRow& row = GetParam();
    const TrialRecord trial = evaluateTrial(row.input, row.t);
    const Conditions c = conditionsOf(row.input, trial);
    EXPECT_EQ(summaryOf(c), row.summary);
    EXPECT_EQ(allHold(c), row.requirementsHold);
    EXPECT_FALSE(!trial.inFormulaRange && trial.Nu != 0) << "outside the formulas' range Nu is left at zero";
}

INSTANTIATE_TEST_SUITE_P(Rows, FailingCondition, testing::ValuesIn(kFailingRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The wall a check is given (--check-t, a batch's t): a positive number of mm in digits
// with at most one full stop; a whole wall reads as it always has, up to 2^31 − 1 mm.
struct WallText {
    const char* text;
    std::optional<double> mm;  // nothing: refused
};

const WallText kWallTexts[] = {
    {"44", 44},          {"6.3", 6.3},        {"12.5", 12.5},       {"7.10", 7.1},
    {"007", 7},          {"6.", 6},           {".5", 0.5},          {"2147483647", 2147483647.0},
    {"0", {}},           {"0.0", {}},         {"", {}},             {".", {}},
    {"-6.3", {}},        {"+6.3", {}},        {"6.3e0", {}},        {"1e3", {}},
    {"6,3", {}},         {" 6.3", {}},        {"6.3 ", {}},         {"6.3.1", {}},
    {"2147483648", {}},  {"2147483648.0", {}}, {"inf", {}},          {"0x1A", {}},
};

TEST(CheckedWall, TakesAPositiveDecimalNumberOfMm)
{
    const codes::RuleSet& rules = *codes::ruleSetNamed("gb50936-2014");
    for (const WallText& row : kWallTexts)
        EXPECT_EQ(rules.checkedWall(row.text, {}), row.mm) << "'" << row.text << "'";
    EXPECT_EQ(rules.checkedWallForm(), "a positive number of mm (44 or 6.3)");
}

}  // namespace
