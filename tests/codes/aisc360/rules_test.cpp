// The rules of the filled round HSS against the independent model: the classes for
// compression and flexure, the switch at Pno/Pe = 2.25, the cap of C3, LRFD and ASD, US
// and SI units, the plastic and first-yield moments, the switch of H1-1a/b at
// Pr/Pc = 0.2, and the classes of the round HSS that the standard's user note to I1.4
// names.

#include <gtest/gtest.h>

#include "codes/aisc360/rules.h"
#include "independent_model.h"

namespace valdrin::aisc360 {
namespace {

namespace m = aisc360_model;

struct Row {
    const char* name;
    m::Column column;
    m::Class expectedClass;
    bool expectedElastic;
    bool expectedCap;
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

Inputs inputsOf(const m::Column& c)
{
    Inputs in;
    in.units = c.si ? Units::Si : Units::Us;
    in.D = c.D;
    in.Lc = c.LcFt;
    in.Pr = c.Pr;
    in.Mr = c.MrKipFt;
    in.fc = c.fc;
    in.Fy = c.Fy;
    in.wc = c.wc;
    in.tube = c.erw ? Tube::Erw : Tube::Seamless;
    in.method = c.lrfd ? Method::Lrfd : Method::Asd;
    return in;
}

int sixteenthsOf(double tNom) { return static_cast<int>(std::lround(tNom * 16)); }

class Compression : public testing::TestWithParam<Row> {};

TEST_P(Compression, MatchesTheModel)
{
    const Row& row = GetParam();
    const m::Result want = m::evaluate(row.column);
    ASSERT_EQ(want.compression, row.expectedClass);  // the row is the case it names
    ASSERT_EQ(want.elasticBranch, row.expectedElastic);
    ASSERT_EQ(want.C3 == 0.9, row.expectedCap);
    const std::optional<Trial> got = evaluateTrial(inputsOf(row.column), sixteenthsOf(row.column.tNom));
    ASSERT_TRUE(got);
    EXPECT_EQ(static_cast<int>(got->compression), static_cast<int>(want.compression));
    EXPECT_EQ(got->PnoPe > 2.25, want.elasticBranch);
    for (auto [name, a, b] : {std::tuple {"t", got->t, want.t}, {"As", got->As, want.As}, {"Ec", got->Ec, want.Ec},
                              {"Pno", got->Pno, want.Pno}, {"C3", got->C3, want.C3}, {"EIeff", got->EIeff, want.EIeff},
                              {"Pe", got->Pe, want.Pe}, {"Pn", got->Pn, want.Pn}, {"Pc", got->Pc, want.Pc}})
        EXPECT_NEAR(a, b, 1e-11 * std::fabs(b)) << name;
    EXPECT_EQ(static_cast<int>(got->flexure), static_cast<int>(want.flexure));
    EXPECT_NEAR(got->Mp, want.Mp, 1e-5 * want.Mp);  // the strips of a thin wall
    EXPECT_NEAR(got->My, want.My, 1e-5 * want.My);
    EXPECT_NEAR(got->Mn, want.Mn, 1e-5 * want.Mn);
    EXPECT_NEAR(got->Mc, want.Mc, 1e-5 * want.Mc);
}

// D, t nominal, ERW, Fy, f′c, wc, Lc (ft), LRFD.
INSTANTIATE_TEST_SUITE_P(
    Rows, Compression,
    testing::Values(Row {"compact_lrfd", {10.75, 0.5, true, 46, 5, 145, 14, true}, m::Compact, false, true},
                    Row {"compact_asd_uncapped", {16, 0.25, true, 46, 5, 145, 14, false}, m::Compact, false, false},
                    Row {"noncompact", {20, 3.0 / 16, true, 46, 4, 145, 20, true}, m::Noncompact, false, false},
                    Row {"slender_seamless_asd", {30, 3.0 / 16, false, 35, 6, 120, 20, false}, m::Slender, false, false},
                    Row {"slender_erw", {24, 3.0 / 16, true, 46, 6, 145, 20, true}, m::Slender, false, false},
                    Row {"elastic_branch", {6.625, 0.25, true, 46, 8, 145, 60, true}, m::Compact, true, false},
                    Row {"c3_capped", {6, 0.5, false, 35, 3, 145, 12, true}, m::Compact, false, true},
                    Row {"c3_capped_asd_long", {6, 0.5, false, 35, 10, 155, 40, false}, m::Compact, true, true},
                    Row {"noncompact_flexure", {16, 0.25, true, 50, 5, 145, 14, true}, m::Compact, false, false},
                    Row {"slender_flexure", {30, 0.125, true, 50, 5, 145, 14, true}, m::Slender, false, false},
                    Row {"si_compact", {406.4, 0.5, true, 345, 35, 2400, 6, true, 0, 0, true}, m::Compact, false, false},
                    Row {"si_noncompact_asd", {610, 0.25, false, 345, 40, 2300, 8, false, 0, 0, true}, m::Noncompact, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Interaction, SwitchesAtOneFifthOfPc)
{
    m::Column c {12.75, 0.375, true, 46, 5, 145, 16, true, 0, 60};
    const Trial bare = *evaluateTrial(inputsOf(c), 6);
    for (double share : {0.19, 0.2, 0.21, 0.5}) {
        for (bool lrfd : {true, false}) {
            c.lrfd = lrfd;
            c.Pr = share * (lrfd ? bare.Pc : bare.Pn / 2);
            const m::Result want = m::evaluate(c);
            const Trial got = *evaluateTrial(inputsOf(c), 6);
            EXPECT_EQ(got.h11a, want.h11a) << share;
            EXPECT_EQ(got.h11a, share >= 0.2) << share;
            EXPECT_NEAR(got.interaction, want.interaction, 2e-5) << share;
        }
    }
}

TEST(Classification, RoundHssOfTheUserNote)
{
    // A500 Gr. C round HSS, Fy 50 ksi, design wall 0.93 × nominal: the note names these
    // noncompact for flexure (the first) or for compression and flexure (HSS26.000×0.313)
    // and leaves every other size compact.
    struct Size {
        double D, t;
        Slenderness compression, flexure;
    };
    constexpr auto C = Slenderness::Compact, N = Slenderness::Noncompact;
    const Size sizes[] = {
        {6.625, 0.125, C, N}, {9.625, 0.125, C, N}, {9.625, 0.188, C, N}, {10.75, 0.188, C, N}, {12.75, 0.188, C, N},
        {12.75, 0.25, C, N},  {13.375, 0.188, C, N}, {13.375, 0.25, C, N}, {14, 0.188, C, N},  {14, 0.25, C, N},
        {16, 0.25, C, N},     {16, 0.312, C, N},    {18, 0.25, C, N},     {18, 0.313, C, N},   {20, 0.25, C, N},
        {20, 0.313, C, N},    {22, 0.375, C, N},    {24, 0.313, C, N},    {24, 0.375, C, N},   {26, 0.375, C, N},
        {26, 0.5, C, N},      {28, 0.375, C, N},    {28, 0.5, C, N},      {26, 0.313, N, N},
        // Compact both ways.
        {6.625, 0.25, C, C},  {10.75, 0.25, C, C},  {12.75, 0.375, C, C}, {16, 0.375, C, C},   {20, 0.5, C, C},
        {24, 0.5, C, C},      {28, 0.625, C, C},
    };
    for (const Size& size : sizes) {
        const std::optional<Trial> t = evaluateWall(inputsOf({size.D, size.t, true, 50, 5, 145, 10, true}), size.t);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->compression, size.compression) << "HSS" << size.D << "x" << size.t;
        EXPECT_EQ(t->flexure, size.flexure) << "HSS" << size.D << "x" << size.t;
    }
}

TEST(FlexuralBuckling, MatchesThePublishedFilledRectangularExample)
{
    // AISC Design Examples v14.0, Example I.4 (as quoted in CSI's verification "AISC-360-10
    // Example 003"): HSS10×6×3/8 filled, Fy 46 ksi, f′c 5 ksi, Ec 3900 ksi, As 10.4 in²,
    // Ac 49.2 in², Is 61.8 in⁴ and Ic 115 in⁴ about the weak axis, Lc 14 ft; its C3 is
    // capped at 0.9 in that edition as in this one, and φcPn = 354.78 kips. The example's
    // section properties are rounded to three figures, so the result is matched to 0.1 %.
    const double Pno = 46 * 10.4 + 0.85 * 5 * 49.2;  // I2-9b of a rectangular section (C2 = 0.85)
    const Buckling b = flexuralBuckling(unitSystem(Units::Us), {10.4, 10.4 + 49.2, 61.8, 115, 3900, Pno, 14});
    EXPECT_EQ(b.C3, 0.9);
    EXPECT_LT(b.PnoPe, 2.25);
    EXPECT_NEAR(0.75 * b.Pn, 354.78, 0.001 * 354.78);
}

TEST(Conditions, SteelRatioAndMaximumSlenderness)
{
    // A 1/8 in seamless wall on a 30 in tube: D/t = 240 > 0.31E/Fy = 195.4 for Fy 46.
    Inputs in = inputsOf({30, 0.125, false, 46, 5, 145, 10, true, 100, 0});
    const Trial t = *evaluateTrial(in, 2);
    EXPECT_FALSE(t.conditions[0].holds);
    EXPECT_TRUE(t.conditions[1].holds);  // As/Ag = 0.0166
    EXPECT_FALSE(t.passes);
}

}  // namespace
}  // namespace valdrin::aisc360
