#include <gtest/gtest.h>

#include <optional>

#include "codes/cecs28_90/rules/strengths.h"

using namespace valdrin;

namespace {

TEST(Selections, BoxIndexesBecomeGradeAndSteelKind)
{
    EXPECT_EQ(concreteGrade(0), 30);
    EXPECT_EQ(concreteGrade(6), 60);
    EXPECT_EQ(concreteGrade(7), 65);
    EXPECT_EQ(concreteGrade(-1), 25);
    EXPECT_EQ(steelKindOf(0), 1);
    EXPECT_EQ(steelKindOf(3), 4);
    EXPECT_EQ(steelKindOf(-1), 0);
}

TEST(ConcreteStrength, ListedGradesIgnoreTheCustomField)
{
    int reads = 0;
    const CustomStrengthRead custom = [&reads]() -> std::optional<double> { ++reads; return 99.0; };
    const std::pair<int, double> table[] = {{30, 15.0}, {35, 17.5}, {40, 19.5}, {45, 21.5},
                                            {50, 23.5}, {55, 25.0}, {60, 26.5}};
    for (auto [grade, fc] : table)
        EXPECT_EQ(concreteStrength(grade, custom), fc) << grade;
    EXPECT_EQ(reads, 0);
}

TEST(ConcreteStrength, EveryOtherGradeReadsTheCustomField)
{
    const CustomStrengthRead custom = [] { return std::optional<double>(-3.5); };
    for (int grade : {25, 31, 65, 0, 100})
        EXPECT_EQ(concreteStrength(grade, custom), -3.5) << grade;
    EXPECT_EQ(concreteStrength(65, [] { return std::optional<double>(); }), std::nullopt);
}

struct SteelCase {
    int kind, t;
    double fa;
};

TEST(SteelStrength, ThicknessGroupsIncludeTheirUpperBound)
{
    const SteelCase cases[] = {
        {1, 0, 215}, {1, -5, 215}, {1, 20, 215}, {1, 21, 200}, {1, 40, 200}, {1, 41, 190}, {1, 2147483647, 190},
        {2, 0, 315}, {2, 16, 315}, {2, 17, 300}, {2, 25, 300}, {2, 26, 290},
        {3, 0, 350}, {3, 16, 350}, {3, 17, 335}, {3, 25, 335}, {3, 26, 320},
    };
    const CustomStrengthRead custom = [] { return std::optional<double>(1.0); };
    for (const auto& c : cases)
        EXPECT_EQ(steelStrength(c.kind, c.t, custom), c.fa) << "kind " << c.kind << " t " << c.t;
}

TEST(SteelStrength, CustomAndUnselectedSteelReadTheField)
{
    const CustomStrengthRead custom = [] { return std::optional<double>(0.0); };
    EXPECT_EQ(steelStrength(4, 0, custom), 0.0);
    EXPECT_EQ(steelStrength(4, 99, custom), 0.0);
    EXPECT_EQ(steelStrength(0, 0, custom), 0.0);
}

}  // namespace
