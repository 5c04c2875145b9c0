// The inputs refused, the material tables, and the thickness search as a whole.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "codes/en1994/rules/search.h"
#include "independent_model.h"

using namespace valdrin::en1994;

namespace {

Inputs column()
{
    Inputs in;
    in.d = 273.0;
    in.L = 6.0;
    in.NEd = 3000.0;
    in.MEd = 100.0;
    in.M1 = -50.0;
    in.steel = SteelGrade::S355;
    in.concrete = ConcreteGrade::C30_37;
    in.phiT = 1.0;
    return in;
}

TEST(En1994Inputs, RefusedInputIsNamed)
{
    struct Row { const char* input; void (*change)(Inputs&); };
    const Row rows[] = {
        {"d", [](Inputs& in) { in.d = 0.0; }},
        {"d", [](Inputs& in) { in.d = -300.0; }},
        {"L", [](Inputs& in) { in.L = 0.0; }},
        {"NEd", [](Inputs& in) { in.NEd = 0.0; }},
        {"NEd", [](Inputs& in) { in.NEd = -900.0; }},
        {"NG,Ed", [](Inputs& in) { in.NGEd = 3500.0; }},
        {"NG,Ed", [](Inputs& in) { in.NGEd = -1.0; }},
        {"MEd", [](Inputs& in) { in.MEd = std::numeric_limits<double>::infinity(); }},
        {"M1", [](Inputs& in) { in.M1 = -150.0; }},
        {"Ecm", [](Inputs& in) { in.Ecm = 0.0; }},
        {"φt", [](Inputs& in) { in.phiT.reset(); }},
        {"φt", [](Inputs& in) { in.phiT = -0.5; }},
        {"d", [](Inputs& in) { in.d = std::numeric_limits<double>::quiet_NaN(); }},
    };
    for (const Row& r : rows) {
        Inputs in = column();
        r.change(in);
        const std::optional<Refusal> refusal = refusalOf(in);
        ASSERT_TRUE(refusal) << r.input;
        EXPECT_EQ(refusal->input, r.input);
        EXPECT_EQ(refusal->reason.rfind(std::string(r.input) + " ", 0), 0u) << refusal->reason;
        EXPECT_THROW(searchThickness(in), valdrin::Failure) << r.input;
    }
    EXPECT_FALSE(refusalOf(column()));
    Inputs negative = column();  // a moment's sign is only its direction
    negative.MEd = -100.0;
    negative.M1 = 50.0;
    EXPECT_FALSE(refusalOf(negative));
    EXPECT_EQ(searchThickness(negative).found->section.t, searchThickness(column()).found->section.t);
}

TEST(En1994Materials, YieldStrengthByThicknessBand)
{
    struct Row { SteelGrade grade; int t; std::optional<double> fy; const char* band; };
    const Row rows[] = {
        {SteelGrade::S355, 16, 355.0, "t ≤ 16 mm"},       {SteelGrade::S355, 17, 345.0, "16 < t ≤ 40 mm"},
        {SteelGrade::S355, 41, 335.0, "40 < t ≤ 63 mm"},  {SteelGrade::S355, 64, 325.0, "63 < t ≤ 80 mm"},
        {SteelGrade::S355, 100, 315.0, "80 < t ≤ 100 mm"}, {SteelGrade::S355, 101, std::nullopt, ""},
        {SteelGrade::S235, 40, 225.0, "16 < t ≤ 40 mm"},  {SteelGrade::S275, 63, 255.0, "40 < t ≤ 63 mm"},
        {SteelGrade::S460, 16, 460.0, "t ≤ 16 mm"},       {SteelGrade::S460, 17, std::nullopt, ""},
        {SteelGrade::S420, 1, 420.0, "t ≤ 16 mm"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(yieldStrength(r.grade, r.t), r.fy) << steelName(r.grade) << " t = " << r.t;
        EXPECT_EQ(thicknessBand(r.grade, r.t), r.band);
    }
    EXPECT_EQ(characteristicStrength(ConcreteGrade::C30_37), 30.0);
    EXPECT_EQ(tabulatedEcm(ConcreteGrade::C30_37), 33000.0);
    EXPECT_EQ(tabulatedEcm(ConcreteGrade::C50_60), 37000.0);
    EXPECT_EQ(concreteGradeNamed("C40/50"), ConcreteGrade::C40_50);
    EXPECT_EQ(steelGradeNamed("S420"), SteelGrade::S420);
    EXPECT_FALSE(steelGradeNamed("Q345"));
    EXPECT_EQ(alphaM(SteelGrade::S355), 0.9);
    EXPECT_EQ(alphaM(SteelGrade::S420), 0.8);
}

// CHS 273, L 6 m, NEd 3000 kN, MEd 100 kN·m with -50 kN·m at the other end (r = -0.5),
// S355, C30/37, φt 1.0, NG,Ed = NEd. The independent model (both checks, the conditions
// d/t, δ, λ̄) fails every wall up to 17 mm and passes 18 mm, where the combined check
// governs; the search must find the same wall, list every trial and keep t - 1.
TEST(En1994Search, FindsTheFirstPassingWallAndKeepsEveryTrial)
{
    const Inputs in = column();
    const SearchResult result = searchThickness(in);
    ASSERT_EQ(result.outcome, SearchOutcome::Found);
    ASSERT_TRUE(result.found);
    EXPECT_EQ(result.found->section.t, 18.0);
    ASSERT_EQ(result.trials.size(), 18u);
    for (std::size_t i = 0; i < result.trials.size(); ++i) {
        const Trial& x = result.trials[i];
        const int t = static_cast<int>(i) + 1;
        EXPECT_EQ(x.section.t, t);
        const en1994_model::Model m{273.0L, static_cast<long double>(t), *yieldStrength(in.steel, t), 30, 33000,
                                    6, 3000, 3000, 100, -50, 1, 0.9L};
        const bool modelPasses = m.compressionUtilisation() <= 1 && m.combinedUtilisation() <= 1 &&
                                 m.d / m.t <= 90 * 235 / m.fy && m.lambda() <= 2;
        EXPECT_EQ(x.passes, modelPasses) << "t = " << t;
        EXPECT_EQ(x.passes, t == 18) << "t = " << t;
    }
    ASSERT_TRUE(result.previous);
    EXPECT_EQ(result.previous->section.t, 17.0);
    EXPECT_EQ(result.previous->governing, Check::Combined);
    EXPECT_GT(result.previous->utilisation, 1.0);
    EXPECT_EQ(result.found->governing, Check::Combined);
    EXPECT_LE(result.found->utilisation, 1.0);
    EXPECT_TRUE(valdrin::allHold(result.found->conditions));
    EXPECT_EQ(result.found->conditions.size(), 5u);
}

TEST(En1994Search, EndsWithoutAWallWhenNoneSuffices)
{
    Inputs tooSmall = column();
    tooSmall.d = 60.0;  // no wall below 30 mm carries 3000 kN over 6 m
    const SearchResult insufficient = searchThickness(tooSmall);
    EXPECT_EQ(insufficient.outcome, SearchOutcome::Insufficient);
    EXPECT_EQ(insufficient.trials.size(), 29u);
    EXPECT_FALSE(insufficient.found);

    Inputs highStrength = column();
    highStrength.steel = SteelGrade::S460;  // fy known only to 16 mm
    highStrength.NEd = 6000.0;
    const SearchResult beyond = searchThickness(highStrength);
    EXPECT_EQ(beyond.outcome, SearchOutcome::BeyondStrengths);
    EXPECT_EQ(beyond.nextThickness, 17);
    EXPECT_EQ(beyond.trials.size(), 16u);
}

}  // namespace
