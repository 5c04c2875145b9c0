// The branches of the EN 1994-1-1 rules, each row against the independent model of
// independent_model.h, and one row per published fault that an implementation of the
// rules must not repeat.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>

#include "codes/en1994/rules/trial.h"
#include "independent_model.h"

using namespace valdrin::en1994;
using en1994_model::Model;

namespace {

// CHS 273 × 10, S355, C30/37: the section of the published faults.
Inputs chs273x10(double L, double NEd, double MEd)
{
    Inputs in;
    in.d = 273.0;
    in.L = L;
    in.NEd = NEd;
    in.MEd = MEd;
    in.M1 = MEd;
    in.steel = SteelGrade::S355;
    in.concrete = ConcreteGrade::C30_37;
    in.phiT = 1.0;
    return in;
}

Model modelOf(const Inputs& in, int t)
{
    return Model{in.d, static_cast<long double>(t), *yieldStrength(in.steel, t),
                 characteristicStrength(in.concrete), concreteModulus(in), in.L, in.NEd,
                 permanentForce(in), in.MEd, in.M1, *in.phiT, alphaM(in.steel)};
}

Trial trialOf(const Inputs& in, int t) { return *evaluateTrial(in, t); }

// |value - expected| ≤ tolerance, in extended precision.
void expectWithin(long double value, long double expected, long double tolerance, const std::string& what)
{
    EXPECT_LE(std::fabs(value - expected), tolerance) << what << ": " << static_cast<double>(value) << " vs "
                                                      << static_cast<double>(expected);
}

// Agreement with the model beyond rounding: 1e-11 relative.
void expectClose(long double value, long double expected, const std::string& what)
{
    expectWithin(value, expected, 1e-11L * std::fabs(expected) + 1e-13L, what);
}

// The buckling length at which the trial's λ̄ crosses 0.5 (λ̄ grows with L).
double lengthAtHalfSlenderness(const Inputs& base, int t)
{
    double lo = 0.1, hi = 50.0;
    for (int i = 0; i < 200; ++i) {
        Inputs in = base;
        in.L = 0.5 * (lo + hi);
        (trialOf(in, t).lambdaBar <= 0.5 ? lo : hi) = in.L;
    }
    return lo;
}

struct ConfinementRow {
    const char* name;
    double L, NEd, MEd;
    Confinement expected;
};

void PrintTo(const ConfinementRow& row, std::ostream* os) { *os << row.name; }

class ConfinementBranch : public testing::TestWithParam<ConfinementRow> {};

// Each row: whether confinement applies and why, and ηa0, ηc0, ηa, ηc, Npl,Rd and the
// axial check against the model.
TEST_P(ConfinementBranch, FollowsTheModel)
{
    const ConfinementRow& row = GetParam();
    const Inputs in = chs273x10(row.L, row.NEd, row.MEd);
    const Trial x = trialOf(in, 10);
    const Model m = modelOf(in, 10);
    EXPECT_EQ(x.confinement, row.expected);
    EXPECT_EQ(x.confinement == Confinement::Applies, m.confined());
    expectClose(x.lambdaBar, m.lambda(), "λ̄");
    expectClose(x.eOverD, m.eOverD(), "e/d");
    expectClose(x.etaA0, m.etaA0(), "ηa0");
    expectClose(x.etaC0, m.etaC0(), "ηc0");
    expectClose(x.etaA, m.etaA(), "ηa");
    expectClose(x.etaC, m.etaC(), "ηc");
    expectClose(x.NplRd, m.NplRd(), "Npl,Rd");
    expectClose(x.NplRd0, m.NplRd0(), "Npl,Rd without confinement");
    expectClose(x.chiNplRd, m.chi(0.21L) * m.NplRd0(), "χ Npl,Rd");
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ConfinementBranch,
    testing::Values(ConfinementRow{"short_concentric", 1.0, 3000.0, 0.0, Confinement::Applies},
                    ConfinementRow{"short_small_eccentricity", 2.0, 3000.0, 30.0, Confinement::Applies},
                    ConfinementRow{"short_beyond_e_over_d_0_1", 2.0, 2000.0, 55.0, Confinement::EccentricityAtOrAbove},
                    ConfinementRow{"slender_concentric", 6.0, 3000.0, 0.0, Confinement::SlendernessAbove}),
    [](const testing::TestParamInfo<ConfinementRow>& info) { return std::string(info.param.name); });

// Across λ̄ = 0.5 and e/d = 0.1 confinement switches off without a jump in Npl,Rd: at
// λ̄ = 0.5 ηa0 = 1 and ηc0 = 0; at e/d = 0.1, ηa = 1 and ηc = 0.
TEST(En1994Confinement, SwitchesOffContinuouslyAtBothBoundaries)
{
    Inputs in = chs273x10(1.0, 3000.0, 0.0);
    const double L = lengthAtHalfSlenderness(in, 10);
    in.L = L;
    const Trial below = trialOf(in, 10);
    in.L = L * (1 + 1e-9);
    const Trial above = trialOf(in, 10);
    EXPECT_EQ(below.confinement, Confinement::Applies);
    EXPECT_EQ(above.confinement, Confinement::SlendernessAbove);
    EXPECT_NEAR(below.NplRd, above.NplRd, 1e-6 * above.NplRd);

    Inputs e = chs273x10(2.0, 2000.0, 54.6 * (1 - 1e-9));  // e/d just below 0.1
    const Trial inside = trialOf(e, 10);
    e.MEd = e.M1 = 54.6 * (1 + 1e-9);
    const Trial outside = trialOf(e, 10);
    EXPECT_EQ(inside.confinement, Confinement::Applies);
    EXPECT_EQ(outside.confinement, Confinement::EccentricityAtOrAbove);
    EXPECT_NEAR(inside.etaA, 1.0, 1e-8);
    EXPECT_NEAR(inside.etaC, 0.0, 1e-8);
    EXPECT_NEAR(inside.NplRd, outside.NplRd, 1e-6 * outside.NplRd);
}

// EN 1994-1-1 Table 6.5 by ρs, and χ of the chosen curve (EN 1993-1-1 6.3.1.2) against
// the model; at λ̄ = 1.0: curve a χ = 0.6656, curve b χ = 0.5970 (EN 1993-1-1 Figure 6.4).
TEST(En1994Buckling, CurveByReinforcementRatioAndItsReduction)
{
    struct Row { double rhoS; std::optional<CurveChoice> expected; };
    const Row rows[] = {{0.0, CurveChoice{BucklingCurve::A, 0.21, 300}},
                        {0.03, CurveChoice{BucklingCurve::A, 0.21, 300}},
                        {0.0301, CurveChoice{BucklingCurve::B, 0.34, 200}},
                        {0.06, CurveChoice{BucklingCurve::B, 0.34, 200}},
                        {0.0601, std::nullopt}};
    for (const Row& r : rows)
        EXPECT_EQ(curveFor(r.rhoS), r.expected) << "ρs = " << r.rhoS;

    EXPECT_NEAR(reductionFactor(1.0, 0.21).chi, 0.6656, 5e-5);
    EXPECT_NEAR(reductionFactor(1.0, 0.34).chi, 0.5970, 5e-5);
    EXPECT_EQ(reductionFactor(0.1, 0.21).chi, 1.0);  // χ ≤ 1.0 on the plateau

    // The section has no bars: ρs = 0, curve a, e0 = L/300 in every trial.
    const Trial x = trialOf(chs273x10(6.0, 3000.0, 50.0), 10);
    EXPECT_EQ(x.rhoS, 0.0);
    EXPECT_EQ(x.curve, (CurveChoice{BucklingCurve::A, 0.21, 300}));
    EXPECT_DOUBLE_EQ(x.e0, 6000.0 / 300.0);
}

// k = β / (1 - NEd / Ncr,eff) but at least 1.0 (6.43), β = 0.66 + 0.44 r ≥ 0.44 (Table 6.4).
TEST(En1994SecondOrder, AmplificationIsAtLeastOne)
{
    struct Row { double NEd, MEd, M1, betaEnd; bool kEndIsOne; };
    const Row rows[] = {
        {300.0, 100.0, -100.0, 0.44, true},   // double curvature, small force: β floor, k = 1
        {300.0, 100.0, 0.0, 0.66, true},      // β / (1 - N/Ncr,eff) < 1
        {3000.0, 100.0, 100.0, 1.10, false},  // single curvature: k > 1
    };
    for (const Row& r : rows) {
        Inputs in = chs273x10(6.0, r.NEd, r.MEd);
        in.M1 = r.M1;
        const Trial x = trialOf(in, 10);
        const Model m = modelOf(in, 10);
        expectClose(x.betaEnd, r.betaEnd, "β");
        expectClose(x.kEnd, m.k(r.betaEnd), "k end moments");
        expectClose(x.kImperfection, m.k(1.0L), "k imperfection");
        EXPECT_GE(x.kEnd, 1.0);
        EXPECT_GE(x.kImperfection, 1.0);
        EXPECT_EQ(x.kEnd == 1.0, r.kEndIsOne) << "NEd " << r.NEd << " r " << r.M1 / r.MEd;
        expectClose(x.MEdSecond, m.MEdSecond(), "MEd second order");
    }
}

// The polygon's points A, C, D, B and μd against the model's own neutral axis.
TEST(En1994Polygon, PointsAndMomentRatio)
{
    struct Row { int t; double NEd; };
    const Row rows[] = {{10, 300.0}, {10, 800.0}, {10, 2500.0}, {6, 2200.0}, {25, 4000.0}};
    for (const Row& r : rows) {
        const Inputs in = chs273x10(6.0, r.NEd, 80.0);
        const Trial x = trialOf(in, r.t);
        const Model m = modelOf(in, r.t);
        const std::string at = "t = " + std::to_string(r.t) + ", NEd = " + std::to_string(r.NEd);
        expectClose(x.polygon.NplRd, m.NplRd(), "A " + at);
        expectClose(x.polygon.NpmRd, m.Npm(), "C " + at);
        expectClose(x.polygon.NpmHalf, m.Npm() / 2, "D " + at);
        expectWithin(x.polygon.hn, m.hn(), 1e-9L * m.hn(), "hn " + at);
        expectClose(x.polygon.MmaxRd, m.Mmax(), "D moment " + at);
        expectWithin(x.polygon.MplRd, m.Mpl(), 1e-10L * m.Mpl(), "B/C moment " + at);
        expectWithin(x.muD, m.muD(), 1e-10L, "μd " + at);
        expectWithin(x.combinedUtilisation, m.combinedUtilisation(), 1e-9L * m.combinedUtilisation(), "utilisation " + at);
    }
}

// A wall that is not whole (a catalogue's 6.3 mm) is evaluated at that wall: the section,
// d/t and its limit, the resistances and both checks follow the model at the same t, with
// fy of the thickness band the test states itself (the bound belongs to its band, so
// 16.5 and 40.5 are already in the next one).
TEST(En1994FractionalWall, FollowsTheModelWithFyOfItsBand)
{
    struct Row { double d, t; SteelGrade steel; double fy; const char* band; };
    const Row rows[] = {
        {406.4, 6.3, SteelGrade::S355, 355.0, "t ≤ 16 mm"},       // EN 10210-2 CHS 406.4 × 6.3
        {323.9, 12.5, SteelGrade::S355, 355.0, "t ≤ 16 mm"},      // EN 10219-2 CHS 323.9 × 12.5
        {273.0, 15.9, SteelGrade::S275, 275.0, "t ≤ 16 mm"},      // just below a bound
        {273.0, 16.5, SteelGrade::S355, 345.0, "16 < t ≤ 40 mm"}, // just above one
        {508.0, 40.5, SteelGrade::S355, 335.0, "40 < t ≤ 63 mm"},
        {610.0, 63.5, SteelGrade::S275, 245.0, "63 < t ≤ 80 mm"},
    };
    for (const Row& r : rows) {
        Inputs in = chs273x10(4.0, 3000.0, 150.0);
        in.d = r.d;
        in.M1 = 0.0;
        in.steel = r.steel;
        const std::optional<Trial> trial = evaluateTrial(in, r.t);
        const std::string at = steelName(r.steel) + " CHS " + std::to_string(r.d) + " × " + std::to_string(r.t);
        ASSERT_TRUE(trial) << at;
        const Trial& x = *trial;
        const Model m{r.d, r.t, r.fy, 30.0L, 33000.0L, 4.0L, 3000.0L, 3000.0L, 150.0L, 0.0L, 1.0L, 0.9L};
        EXPECT_EQ(x.section.t, r.t) << at;
        EXPECT_EQ(x.fy, r.fy) << at;
        EXPECT_EQ(thicknessBand(r.steel, r.t), r.band) << at;
        expectClose(x.section.di, m.di(), "di " + at);
        expectClose(x.section.Aa, m.Aa(), "Aa " + at);
        expectClose(x.section.Ia, m.Ia(), "Ia " + at);
        expectClose(x.section.Wpa, m.Wpa(), "Wpa " + at);
        expectClose(x.dOverT, m.d / m.t, "d/t " + at);
        expectClose(x.localBucklingLimit, 90 * 235 / m.fy, "d/t limit " + at);
        EXPECT_EQ(x.conditions[2].holds, m.d / m.t <= 90 * 235 / m.fy) << at;
        expectClose(x.NplRd, m.NplRd(), "Npl,Rd " + at);
        expectClose(x.lambdaBar, m.lambda(), "λ̄ " + at);
        expectClose(x.compressionUtilisation, m.compressionUtilisation(), "axial " + at);
        expectClose(x.MEdSecond, m.MEdSecond(), "MEd,max " + at);
        expectWithin(x.polygon.MplRd, m.Mpl(), 1e-10L * m.Mpl(), "Mpl,Rd " + at);
        expectWithin(x.combinedUtilisation, m.combinedUtilisation(), 1e-9L * m.combinedUtilisation(), "combined " + at);
    }
    // Where a wall that is not whole has no fy: past the last band, past S460's only
    // band, and below the thinnest wall the program tries.
    EXPECT_FALSE(yieldStrength(SteelGrade::S355, 100.5));
    EXPECT_FALSE(yieldStrength(SteelGrade::S460, 16.5));
    EXPECT_FALSE(yieldStrength(SteelGrade::S420, 0.5));
    EXPECT_EQ(yieldStrength(SteelGrade::S355, 40.0), 345.0);  // the bound itself stays in its band
}

// Published fault: a confinement factor of 10 gives CHS 273 × 10, S355, C30/37 about
// 8290 kN (8260 × 355 + 50265 × 20 × (1 + 10 × 10/273 × 355/30)). The rules cap ηc0 at 4.9
// (λ̄ = 0, e = 0): Npl,Rd ≤ 0.75 Aa fyd + Ac fcd (1 + 4.9 t/d fy/fck) = 5340.8 kN.
TEST(En1994PublishedFaults, ConfinementFactorTenNotFourPointNine)
{
    const Trial x = trialOf(chs273x10(0.3, 3000.0, 0.0), 10);
    ASSERT_EQ(x.confinement, Confinement::Applies);
    EXPECT_LE(x.etaC, 4.9);
    EXPECT_LT(x.NplRd, 5340.9);
    EXPECT_GT(x.NplRd, 5000.0);
    const Model m = modelOf(chs273x10(0.3, 3000.0, 0.0), 10);
    const long double capped = (0.75L * m.Aa() * m.fy + m.Ac() * m.fcd() * (1 + 4.9L * 10 / 273 * m.fy / m.fck)) / 1000;
    expectWithin(capped, 5340.8L, 0.05L, "cap");
    const long double faulty = (m.Aa() * m.fy + m.Ac() * m.fcd() * (1 + 10.0L * 10 / 273 * m.fy / m.fck)) / 1000;
    EXPECT_GT(faulty, 8200.0L);
}

// Published fault: ηa = ηa0 + (1 - ηa0) 10 e/d written with the wrong sign. With e > 0 the
// steel factor rises from ηa0 towards 1; the faulty form lowers it.
TEST(En1994PublishedFaults, SteelConfinementFactorRisesWithEccentricity)
{
    const Inputs in = chs273x10(2.0, 3000.0, 40.0);
    const Trial x = trialOf(in, 10);
    ASSERT_EQ(x.confinement, Confinement::Applies);
    EXPECT_GT(x.etaA, x.etaA0);
    expectClose(x.etaA, x.etaA0 + (1 - x.etaA0) * 10 * x.eOverD, "ηa");
}

// Published fault: fy/fcd in place of fy/fck in the confined Npl,Rd raises the concrete term by the
// factor γc on the confinement part.
TEST(En1994PublishedFaults, ConfinementTermUsesFyOverFck)
{
    const Inputs in = chs273x10(1.0, 3000.0, 0.0);
    const Trial x = trialOf(in, 10);
    const Model m = modelOf(in, 10);
    ASSERT_EQ(x.confinement, Confinement::Applies);
    expectClose(x.NplRd, m.NplRd(), "Npl,Rd with fy/fck");
    const long double faulty =
        (m.etaA() * m.Aa() * m.fy + m.Ac() * m.fcd() * (1 + m.etaC() * m.t / m.d * m.fy / m.fcd())) / 1000;
    EXPECT_GT(faulty - x.NplRd, 100.0L);
}

// Published fault: local buckling written (d/t) √(fy/235) ≤ 90. EN 1994-1-1 6.7 has
// d/t ≤ 90 × 235/fy: CHS 273 × 4, S355 (d/t = 68.25 > 59.58) fails the rules' limit, though
// 68.25 × √(355/235) = 83.9 would pass the faulty one.
TEST(En1994PublishedFaults, LocalBucklingLimitIsNinetyTimes235OverFy)
{
    const Trial x = trialOf(chs273x10(3.0, 1000.0, 10.0), 4);
    const valdrin::Condition& c = x.conditions[2];
    EXPECT_EQ(c.quantity, "d/t");
    EXPECT_DOUBLE_EQ(x.dOverT, 68.25);
    EXPECT_NEAR(x.localBucklingLimit, 59.5775, 1e-4);
    EXPECT_EQ(c.limit, "≤ 90 × 235/fy = 59.58");
    EXPECT_FALSE(c.holds);
    EXPECT_FALSE(x.passes);
    EXPECT_LE(68.25 * std::sqrt(355.0 / 235.0), 90.0);
}

}  // namespace
