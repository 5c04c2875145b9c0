// Whole trials of the GB 50936 rules against the reference model, one row per branch,
// and the hand check of the issue that asked for these rules.
//
// Published worked example: none of GB 50936-2014 ch. 6 or CECS 28:2012 with its
// figures printed could be found in the searchable sources, so no row is taken from one.

#include <gtest/gtest.h>

#include <string>

#include "codes/gb50936/rules/trial.h"
#include "columns.h"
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

TEST(TrialStatus, NoCoreRadiusAndNoSteelStrength)
{
    EXPECT_EQ(evaluateTrial(kHandCheck, 250).status, TrialStatus::NoCoreRadius);
    EXPECT_EQ(evaluateTrial(kHandCheck, 250).rc, 0.0);
    EXPECT_EQ(evaluateTrial(kHandCheck, 249).status, TrialStatus::NoSteelStrength);
    EXPECT_EQ(evaluateTrial(kHandCheck, 100).status, TrialStatus::Evaluated);
    EXPECT_EQ(evaluateTrial(kHandCheck, 101).status, TrialStatus::NoSteelStrength);
}

}  // namespace
