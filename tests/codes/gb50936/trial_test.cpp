// Whole trials of the GB 50936 rules against the reference model, one row per branch,
// and the hand check of the issue that asked for these rules.
//
// Published worked example: none of GB 50936-2014 ch. 6 or CECS 28:2012 with its
// figures printed could be found in the searchable sources, so no row is taken from one.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "codes/gb50936/rules/trial.h"
#include "codes/rule_set.h"
#include "columns.h"
#include "kernel/number_text.h"
#include "reference_model.h"

using namespace valdrin::gb50936;
using gb50936_columns::kHandCheck;
using gb50936_columns::with;

namespace {

struct TrialRow {
    const char* name;
    ColumnInput input;
    int t;
};

const TrialRow kTrialRows[] = {
    {"hand_check_t44", kHandCheck, 44},
    {"thin_wall_below_theta_limit", with(kHandCheck, [](auto& c) { c.D = 1200; }), 4},
    {"c55_below_theta_limit", with(kHandCheck, [](auto& c) { c.concrete = ConcreteGrade::C55; c.D = 900; }), 9},
    {"c80_q460_root_formula", with(kHandCheck, [](auto& c) { c.concrete = ConcreteGrade::C80; c.steel = SteelGrade::Q460; }), 30},
    {"no_sway_double_curvature", with(kHandCheck, [](auto& c) { c.L = 12; c.M1 = -600; }), 20},
    {"sway_near", with(kHandCheck, [](auto& c) { c.sway = true; c.M2 = 100; c.M1 = 0; c.L = 9; }), 10},
    {"sway_far", with(kHandCheck, [](auto& c) { c.sway = true; c.L = 9; c.M1 = -200; }), 10},
    {"cantilever_free_end_moment", with(kHandCheck, [](auto& c) { c.sway = true; c.mu = 2; c.L = 6; c.M1 = 800; }), 12},
    {"eccentricity_beyond_1_55", with(kHandCheck, [](auto& c) { c.M2 = 2000; c.M1 = 2000; c.N = 1000; }), 20},
    {"short_column", with(kHandCheck, [](auto& c) { c.L = 1.5; }), 25},
    {"cap_binds", with(kHandCheck, [](auto& c) { c.L = 20; c.M2 = 5; c.M1 = -5; }), 12},
    {"axial", with(kHandCheck, [](auto& c) { c.M2 = 0; c.M1 = 0; c.L = 16; }), 8},
    {"negative_moments_as_positive", with(kHandCheck, [](auto& c) { c.M2 = -1000; c.M1 = -1000; }), 44},
    {"too_slender_for_any_capacity", with(kHandCheck, [](auto& c) { c.D = 200; c.L = 18; c.mu = 1.2; }), 5},
};

gb50936_model::Column modelColumnOf(const ColumnInput& in, double f)
{
    return {in.D, in.L, in.mu, in.N, in.M2, in.M1, in.sway, concreteStrength(in.concrete),
            confinementCoefficient(in.concrete), f};
}

class TrialAgainstModel : public testing::TestWithParam<TrialRow> {};

TEST_P(TrialAgainstModel, EveryFigureAndBranch)
{
    const TrialRow& row = GetParam();
    const TrialRecord r = evaluateTrial(row.input, row.t);
    ASSERT_EQ(r.status, TrialStatus::Evaluated);
    const gb50936_model::Trial m = gb50936_model::trial(modelColumnOf(row.input, r.f), row.t);

    EXPECT_EQ(r.t, row.t);
    EXPECT_EQ(r.f, steelGroupOf(row.input.steel, row.t)->f);
    EXPECT_EQ(r.rc, m.rc);
    EXPECT_EQ(r.As, m.As);
    EXPECT_EQ(r.Ac, m.Ac);
    EXPECT_EQ(r.theta, m.theta);
    EXPECT_EQ(r.shortColumn.thetaLimit, m.thetaLimit);
    EXPECT_EQ(r.shortColumn.formula == ShortColumnFormula::Root, m.rootFormula);
    EXPECT_EQ(r.shortColumn.N0, m.N0);
    EXPECT_EQ(r.e0, m.e0);
    EXPECT_EQ(r.eccentricityRatio, m.ratio);
    EXPECT_EQ(r.k.k, m.k);
    EXPECT_EQ(r.Le, m.Le);
    EXPECT_EQ(r.LeOverD, m.LeOverD);
    EXPECT_EQ(r.phil.phil, m.phil);
    EXPECT_EQ(r.phi0.phil, m.phi0);
    EXPECT_EQ(r.philPositive, m.phil > 0);
    EXPECT_EQ(r.phie.phie, m.phie);
    EXPECT_EQ(r.phiProduct, m.product);
    EXPECT_EQ(r.capBinds, m.cap);
    EXPECT_EQ(r.Nu, m.Nu);
    if (r.Nu > 0) {
        EXPECT_EQ(r.utilisation, gb50936_model::st(static_cast<long double>(row.input.N) / r.Nu));
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, TrialAgainstModel, testing::ValuesIn(kTrialRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Each row reaches the branch it is named after (so the table covers every branch).
TEST(TrialBranches, RowsReachTheirBranches)
{
    auto trialOf = [](const char* name) {
        for (const TrialRow& row : kTrialRows)
            if (std::string(row.name) == name)
                return evaluateTrial(row.input, row.t);
        ADD_FAILURE() << name;
        return TrialRecord{};
    };
    EXPECT_EQ(trialOf("thin_wall_below_theta_limit").shortColumn.formula, ShortColumnFormula::Linear);
    EXPECT_EQ(trialOf("c55_below_theta_limit").shortColumn.formula, ShortColumnFormula::Linear);
    EXPECT_EQ(trialOf("c55_below_theta_limit").alpha, 1.8);
    EXPECT_EQ(trialOf("c80_q460_root_formula").shortColumn.formula, ShortColumnFormula::Root);
    EXPECT_EQ(trialOf("no_sway_double_curvature").k.kCase, LengthFactorCase::NoSway);
    EXPECT_LT(trialOf("no_sway_double_curvature").k.k, 0.5);
    EXPECT_EQ(trialOf("sway_near").k.kCase, LengthFactorCase::SwayNear);
    EXPECT_EQ(trialOf("sway_far").k.kCase, LengthFactorCase::SwayFar);
    EXPECT_EQ(trialOf("cantilever_free_end_moment").k.kCase, LengthFactorCase::FreeEndMoment);
    EXPECT_EQ(trialOf("eccentricity_beyond_1_55").phie.formula, EccentricityFormula::Far);
    EXPECT_EQ(trialOf("short_column").phil.formula, SlendernessFormula::Short);
    EXPECT_EQ(trialOf("cap_binds").phil.formula, SlendernessFormula::Intermediate);
    EXPECT_EQ(trialOf("cap_binds").phi0.formula, SlendernessFormula::Slender);
    EXPECT_TRUE(trialOf("cap_binds").capBinds);
    EXPECT_EQ(trialOf("cap_binds").Nu, gb50936_model::st(static_cast<long double>(trialOf("cap_binds").phi0.phil) *
                                                         trialOf("cap_binds").shortColumn.N0));
    EXPECT_EQ(trialOf("axial").k.kCase, LengthFactorCase::Axial);
    EXPECT_EQ(trialOf("axial").phie.phie, 1.0);
    EXPECT_FALSE(trialOf("too_slender_for_any_capacity").philPositive);
    EXPECT_EQ(trialOf("too_slender_for_any_capacity").Nu, 0.0);
}

// The sign of a moment on a circular section is only its direction: M2 = −1000 with
// M1 = −1000 is the same column as +1000, +1000.
TEST(TrialBranches, MomentSignsGiveTheSameTrial)
{
    const TrialRecord positive = evaluateTrial(kHandCheck, 44);
    ColumnInput negative = kHandCheck;
    negative.M2 = -1000;
    negative.M1 = -1000;
    EXPECT_EQ(evaluateTrial(negative, 44), positive);
}

// The issue's hand check at t = 44 mm: φl 0.887 and Nu about 5540 kN (C30, Q235, f = 200
// for a wall over 40 mm). By hand: rc = 206, As = π × 456 × 44 = 63032.9, Ac = π × 206² =
// 133316.6, θ = 63032.9 × 200 / (133316.6 × 14.3) = 6.6127 > [θ] = 1, N0 = 0.9 × 133316.6
// × 14.3 × (1 + 2.5715 + 6.6127) = 17473.9 kN, e0/rc = 200/206 = 0.9709, φe = 1/(1 + 1.85
// × 0.9709) = 0.3576, Nu = 0.887 × 0.3576 × 17473.9 = 5543 kN.
TEST(HandCheck, IssueFiguresAtT44)
{
    const TrialRecord r = evaluateTrial(kHandCheck, 44);
    EXPECT_EQ(r.f, 200.0);
    EXPECT_EQ(r.rc, 206.0);
    EXPECT_EQ(r.e0, 200.0);
    EXPECT_NEAR(r.theta, 6.6127, 5e-5);
    EXPECT_EQ(r.shortColumn.formula, ShortColumnFormula::Root);
    EXPECT_NEAR(r.shortColumn.N0, 17473.9, 0.05);
    EXPECT_EQ(r.Le, 4500.0);
    EXPECT_NEAR(r.phil.phil, 0.887, 5e-4);
    EXPECT_NEAR(r.phie.phie, 0.3576, 5e-5);
    EXPECT_FALSE(r.capBinds);
    EXPECT_NEAR(r.Nu, 5540, 5);
}

// The column's texts as a front end gives them to the rule set.
valdrin::codes::InputTexts textsOf(const ColumnInput& in)
{
    using valdrin::shortestText;
    return {{"d", shortestText(in.D)},      {"l", shortestText(in.L)},   {"mu", shortestText(in.mu)},
            {"n", shortestText(in.N)},      {"m", shortestText(in.M2)},  {"m1", shortestText(in.M1)},
            {"sway", in.sway ? "1" : "0"}, {"concrete", std::string(concreteGradeName(in.concrete))},
            {"steel", std::string(steelGradeName(in.steel))}};
}

const valdrin::codes::RuleSet& rules() { return *valdrin::codes::ruleSetNamed("gb50936-2014"); }

// The figures of a check through the rule set against the model at the same wall.
void expectModelFigures(const valdrin::codes::CodeDesign& d, const gb50936_model::Trial& m, double f)
{
    const std::pair<const char*, double> expected[] = {
        {"f", f},         {"rc", m.rc},       {"As", m.As},         {"Ac", m.Ac},     {"theta", m.theta},
        {"theta_limit", m.thetaLimit},        {"N0", m.N0},         {"e0_rc", m.ratio}, {"k", m.k},
        {"Le", m.Le},     {"phil", m.phil},   {"phie", m.phie},     {"phi0", m.phi0}, {"Nu", m.Nu}};
    for (const auto& [key, value] : expected) {
        const auto at = std::find_if(d.figures.begin(), d.figures.end(), [&](const auto& fig) { return fig.key == key; });
        ASSERT_NE(at, d.figures.end()) << key;
        EXPECT_EQ(at->value, value) << key;
    }
}

// A catalogue's wall that is not a whole mm, checked at itself (6.3 mm, never 6), with f
// of the group the wall lies in: over < t ≤ upTo of GB 50017-2017 Table 4.4.1.
struct FractionalRow {
    const char* name;
    ColumnInput input;
    double t;
    double f;  // the table's f for that group, N/mm²
    int over, upTo;
};

const FractionalRow kFractionalRows[] = {
    {"chs_406_4_by_6_3", with(kHandCheck, [](auto& c) { c.D = 406.4; }), 6.3, 215, 0, 16},
    {"q355_12_5", with(kHandCheck, [](auto& c) { c.steel = SteelGrade::Q355; }), 12.5, 305, 0, 16},
    {"just_over_16", kHandCheck, 16.5, 205, 16, 40},
    {"q390_sway_just_over_40", with(kHandCheck, [](auto& c) { c.steel = SteelGrade::Q390; c.sway = true; c.M1 = 0; c.M2 = 300; }),
     40.5, 310, 40, 63},
};

void PrintTo(const FractionalRow& row, std::ostream* os) { *os << row.name << " t = " << row.t; }

class FractionalWall : public testing::TestWithParam<FractionalRow> {};

// The model's figures agree exactly: it follows the clauses in the same stated order,
// each figure rounded to a double, and is given the group's f from the row.
TEST_P(FractionalWall, CheckIsTheModelAtThatWallInItsGroup)
{
    const FractionalRow& row = GetParam();
    const valdrin::codes::CodeDesign d = rules().design(textsOf(row.input), row.t);
    ASSERT_TRUE(d.outcome == valdrin::codes::CodeOutcome::Enough || d.outcome == valdrin::codes::CodeOutcome::NotEnough)
        << d.message;
    EXPECT_EQ(d.thickness, row.t);
    expectModelFigures(d, gb50936_model::trial(modelColumnOf(row.input, row.f), row.t), row.f);
    const auto group = steelGroupOf(row.input.steel, row.t);
    ASSERT_TRUE(group);
    EXPECT_EQ(group->over, row.over);
    EXPECT_EQ(group->upTo, row.upTo);
    const valdrin::Condition& wall = d.conditions.back();
    ASSERT_EQ(wall.quantity, "t");
    EXPECT_EQ(wall.value, static_cast<long double>(row.t));
    EXPECT_EQ(wall.decimals, 1);
}

INSTANTIATE_TEST_SUITE_P(Rows, FractionalWall, testing::ValuesIn(kFractionalRows),
                         [](const auto& info) { return std::string(info.param.name); });

// A whole wall given as a double (the catalogue search passes 10.0) is the whole-mm
// check it always was: the model's figures at t = 10, the wall written "10".
TEST(FractionalWall, WholeWallAsDoubleIsTheWholeMmCheck)
{
    const valdrin::codes::CodeDesign d = rules().design(textsOf(kHandCheck), 10.0);
    ASSERT_EQ(d.outcome, valdrin::codes::CodeOutcome::NotEnough);
    EXPECT_EQ(d.thickness, 10.0);
    expectModelFigures(d, gb50936_model::trial(modelColumnOf(kHandCheck, 215), 10), 215);
    EXPECT_EQ(d.conditions.back().decimals, 0);
    EXPECT_EQ(evaluateTrial(kHandCheck, 10.0), evaluateTrial(kHandCheck, 10));
    const valdrin::report::Report r = rules().report(d, {"Valdrin 1.0", {2026, 12, 14, 10, 32}, "KZ1", "某工程"});
    EXPECT_TRUE(r.checkCommand.ends_with(" --check-t 10")) << r.checkCommand;
    EXPECT_EQ(r.thickness, 10);
}

// Beyond the steel table or the radius the check says so of the wall as given.
TEST(FractionalWall, BeyondRangeNamesTheWallGiven)
{
    const valdrin::codes::CodeDesign table = rules().design(textsOf(kHandCheck), 100.5);
    EXPECT_EQ(table.outcome, valdrin::codes::CodeOutcome::BeyondRange);
    EXPECT_EQ(table.message, "t = 100.5 mm 超出 GB 50017-2017 表4.4.1 的厚度范围（Q235 至 100 mm）");
    const valdrin::codes::CodeDesign radius = rules().design(textsOf(kHandCheck), 250.5);
    EXPECT_EQ(radius.outcome, valdrin::codes::CodeOutcome::BeyondRange);
    EXPECT_EQ(radius.message, "t = 250.5 mm 不小于外半径 D/2（rc = -0.5 mm）");
}

TEST(TrialStatus, NoCoreRadiusAndNoSteelStrength)
{
    EXPECT_EQ(evaluateTrial(kHandCheck, 250).status, TrialStatus::NoCoreRadius);
    EXPECT_EQ(evaluateTrial(kHandCheck, 250).rc, 0.0);
    EXPECT_EQ(evaluateTrial(kHandCheck, 249).status, TrialStatus::NoSteelStrength);
    EXPECT_EQ(evaluateTrial(kHandCheck, 100).status, TrialStatus::Evaluated);
    EXPECT_EQ(evaluateTrial(kHandCheck, 101).status, TrialStatus::NoSteelStrength);
}

}  // namespace
