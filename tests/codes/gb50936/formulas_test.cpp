// Each §6.1 formula of GB 50936-2014 on both sides of the bound where its clause
// switches formula, against the reference model's arithmetic.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "codes/gb50936/rules/formulas.h"
#include "reference_model.h"

using namespace valdrin::gb50936;
using gb50936_model::st;

namespace {

double above(double x) { return std::nextafter(x, std::numeric_limits<double>::infinity()); }

// 6.1.2: [θ] is 1/(α − 1)²: 1 for C50 and below (α = 2.0), 1/0.64 for C55 to C80
// (α = 1.8). At θ = [θ] the clause takes N0 = 0.9 Ac fc (1 + αθ), just above it
// 0.9 Ac fc (1 + √θ + θ), and the two give the same N0 there:
// α/(α−1)² = 1/(α−1) + 1/(α−1)².
TEST(ShortColumnStrength, SwitchesAtThetaLimitAndIsContinuousThere)
{
    const double Ac = 133316.4, fc = 23.1;
    for (double alpha : {2.0, 1.8}) {
        SCOPED_TRACE(alpha);
        const double limit = st(1.0L / ((static_cast<long double>(alpha) - 1) * (static_cast<long double>(alpha) - 1)));
        EXPECT_NEAR(limit, alpha == 2.0 ? 1.0 : 1.5625, 1e-15);

        const ShortColumnStrength at = shortColumnStrength(Ac, fc, alpha, limit);
        EXPECT_EQ(at.thetaLimit, limit);
        EXPECT_EQ(at.formula, ShortColumnFormula::Linear);
        EXPECT_EQ(at.N0, st(((0.9L * Ac) * fc) * (1.0L + static_cast<long double>(alpha) * limit) * 0.001L));

        const ShortColumnStrength beyond = shortColumnStrength(Ac, fc, alpha, above(limit));
        EXPECT_EQ(beyond.formula, ShortColumnFormula::Root);
        const long double theta = above(limit);
        EXPECT_EQ(beyond.N0, st(((0.9L * Ac) * fc) * ((1.0L + sqrtl(theta)) + theta) * 0.001L));
        EXPECT_NEAR(beyond.N0 / at.N0, 1.0, 1e-14);  // no step at [θ]
    }
}

struct SlendernessRow {
    const char* name;
    double ratio;  // Le / D
    SlendernessFormula formula;
    double expected;  // the printed value, to 1e-12
};

const SlendernessRow kSlendernessRows[] = {
    {"zero_length", 0.0, SlendernessFormula::Short, 1.0},
    {"at_4", 4.0, SlendernessFormula::Short, 1.0},
    {"just_above_4", above(4.0), SlendernessFormula::Intermediate, 1.0},
    {"at_9", 9.0, SlendernessFormula::Intermediate, 0.887},       // 1 − 0.0226 × 5
    {"at_30", 30.0, SlendernessFormula::Intermediate, 0.4124},    // 1 − 0.0226 × 26
    {"just_above_30", above(30.0), SlendernessFormula::Slender, 1 - 0.115 * std::sqrt(26.0)},
    {"at_40", 40.0, SlendernessFormula::Slender, 0.31},           // 1 − 0.115 × 6
    {"at_104", 104.0, SlendernessFormula::Slender, -0.15},        // 1 − 0.115 × 10: no capacity
};

class Slenderness : public testing::TestWithParam<SlendernessRow> {};

TEST_P(Slenderness, FormulaByLengthToDiameter)
{
    const SlendernessRow& row = GetParam();
    const SlendernessFactor s = slendernessFactor(row.ratio);
    EXPECT_EQ(s.formula, row.formula);
    EXPECT_EQ(s.phil, gb50936_model::phiOfSlenderness(row.ratio));
    EXPECT_NEAR(s.phil, row.expected, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Clause614, Slenderness, testing::ValuesIn(kSlendernessRows),
                         [](const auto& info) { return std::string(info.param.name); });

// The step at 30 is the clause's own: 1 − 0.0226 × 26 = 0.4124 against 1 − 0.115 √26 = 0.4136.
TEST(Slenderness, StepAt30IsTheClausesOwn)
{
    EXPECT_NEAR(slendernessFactor(above(30.0)).phil - slendernessFactor(30.0).phil, 0.0012, 5e-5);
}

struct EccentricityRow {
    const char* name;
    double ratio;  // e0 / rc
    double phil;
    EccentricityFormula formula;
    double expected;
};

const EccentricityRow kEccentricityRows[] = {
    {"axial", 0.0, 0.887, EccentricityFormula::Near, 1.0},
    {"at_1_55", 1.55, 0.887, EccentricityFormula::Near, 1 / (1 + 1.85 * 1.55)},
    {"just_above_1_55", above(1.55), 0.887, EccentricityFormula::Far, 1 / (3.92 - 5.16 * 0.887 + 0.887 * 1.55 / 0.3)},
    {"far_3", 3.0, 0.6, EccentricityFormula::Far, 1 / (3.92 - 5.16 * 0.6 + 0.6 * 3.0 / 0.3)},
};

class Eccentricity : public testing::TestWithParam<EccentricityRow> {};

TEST_P(Eccentricity, FormulaByEccentricityRatio)
{
    const EccentricityRow& row = GetParam();
    const EccentricityFactor e = eccentricityFactor(row.ratio, row.phil);
    EXPECT_EQ(e.formula, row.formula);
    const long double r = row.ratio, p = row.phil;
    EXPECT_EQ(e.phie, row.formula == EccentricityFormula::Near ? st(1.0L / (1.0L + 1.85L * r))
                                                             : st(1.0L / ((3.92L - 5.16L * p) + (p * r) / 0.3L)));
    EXPECT_NEAR(e.phie, row.expected, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Clause613, Eccentricity, testing::ValuesIn(kEccentricityRows),
                         [](const auto& info) { return std::string(info.param.name); });

struct LengthRow {
    const char* name;
    EndMoments moments;
    double ratio;  // e0 / rc
    LengthFactorCase kCase;
    double k;      // to 1e-15
};

const LengthRow kLengthRows[] = {
    {"axial", {true, false, false, 0.0}, 0.0, LengthFactorCase::Axial, 1.0},
    {"axial_sway", {true, true, false, 0.0}, 0.0, LengthFactorCase::Axial, 1.0},
    {"no_sway_single_equal", {false, false, false, 1.0}, 2.0, LengthFactorCase::NoSway, 1.0},
    {"no_sway_single_half", {false, false, false, 0.5}, 2.0, LengthFactorCase::NoSway, 0.7},
    {"no_sway_one_end", {false, false, false, 0.0}, 2.0, LengthFactorCase::NoSway, 0.5},
    {"no_sway_double_half", {false, false, false, -0.5}, 2.0, LengthFactorCase::NoSway, 0.4},
    {"no_sway_double_equal", {false, false, false, -1.0}, 2.0, LengthFactorCase::NoSway, 0.4},
    {"sway_near", {false, true, false, 0.0}, 0.4, LengthFactorCase::SwayNear, 0.75},
    {"sway_at_0_8", {false, true, false, 0.0}, 0.8, LengthFactorCase::SwayNear, 0.5},
    {"sway_far", {false, true, false, 0.0}, 1.2, LengthFactorCase::SwayFar, 0.5},
    {"free_end_moment_binds", {false, true, true, 0.6}, 1.2, LengthFactorCase::FreeEndMoment, 0.8},
    {"free_end_moment_below", {false, true, true, -0.5}, 1.2, LengthFactorCase::SwayFar, 0.5},
    {"free_end_moment_near", {false, true, true, 0.2}, 0.4, LengthFactorCase::SwayNear, 0.75},
};

class LengthFactorCases : public testing::TestWithParam<LengthRow> {};

TEST_P(LengthFactorCases, CaseAndValue)
{
    const LengthRow& row = GetParam();
    const LengthFactor f = lengthFactor(row.moments, row.ratio);
    EXPECT_EQ(f.kCase, row.kCase);
    EXPECT_NEAR(f.k, row.k, 1e-15);
}

INSTANTIATE_TEST_SUITE_P(Clause616, LengthFactorCases, testing::ValuesIn(kLengthRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
