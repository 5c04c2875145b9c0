// The material tables of the GB 50936 rules against the printed tables: fc of
// GB 50010-2010 Table 4.1.4-1, α of GB 50936-2014 Table 6.1.2, and f of GB 50017-2017
// Table 4.4.1 on both sides of every thickness-group edge.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "codes/gb50936/rules/materials.h"

using namespace valdrin::gb50936;

namespace {

struct ConcreteRow {
    const char* name;
    double fc;
    double alpha;
};

const ConcreteRow kConcreteRows[] = {
    {"C30", 14.3, 2.0}, {"C35", 16.7, 2.0}, {"C40", 19.1, 2.0}, {"C45", 21.1, 2.0},
    {"C50", 23.1, 2.0}, {"C55", 25.3, 1.8}, {"C60", 27.5, 1.8}, {"C65", 29.7, 1.8},
    {"C70", 31.8, 1.8}, {"C75", 33.8, 1.8}, {"C80", 35.9, 1.8},
};

class ConcreteTable : public testing::TestWithParam<ConcreteRow> {};

TEST_P(ConcreteTable, StrengthAndAlphaByGrade)
{
    const ConcreteRow& row = GetParam();
    const std::optional<ConcreteGrade> grade = concreteGradeNamed(row.name);
    ASSERT_TRUE(grade);
    EXPECT_EQ(concreteGradeName(*grade), row.name);
    EXPECT_EQ(concreteStrength(*grade), row.fc);
    EXPECT_EQ(confinementCoefficient(*grade), row.alpha);
}

INSTANTIATE_TEST_SUITE_P(Gb50010, ConcreteTable, testing::ValuesIn(kConcreteRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ConcreteTable, EveryGradeListedAndNoOtherNameAccepted)
{
    EXPECT_EQ(std::size(kConcreteGrades), std::size(kConcreteRows));
    for (const char* name : {"C25", "c30", "C30 ", "", "C85", "Q235"})
        EXPECT_FALSE(concreteGradeNamed(name)) << name;
}

struct SteelRow {
    const char* grade;
    double t;  // mm, whole or not
    std::optional<double> f;  // nothing: beyond the table
};

// Every group edge t | t + 1 of each steel, and the ends of the table; a wall just over
// an edge (16.5 mm) lies in the group above it, as over < t ≤ upTo reads.
const SteelRow kSteelRows[] = {
    {"Q235", 1, 215}, {"Q235", 16, 215}, {"Q235", 17, 205}, {"Q235", 40, 205}, {"Q235", 41, 200},
    {"Q235", 100, 200}, {"Q235", 101, std::nullopt}, {"Q235", 0, std::nullopt},
    {"Q355", 16, 305}, {"Q355", 17, 295}, {"Q355", 40, 295}, {"Q355", 41, 290}, {"Q355", 63, 290},
    {"Q355", 64, 280}, {"Q355", 80, 280}, {"Q355", 81, 270}, {"Q355", 100, 270}, {"Q355", 101, std::nullopt},
    {"Q390", 16, 345}, {"Q390", 17, 330}, {"Q390", 40, 330}, {"Q390", 41, 310}, {"Q390", 63, 310},
    {"Q390", 64, 295}, {"Q390", 100, 295}, {"Q390", 101, std::nullopt},
    {"Q420", 16, 375}, {"Q420", 17, 355}, {"Q420", 40, 355}, {"Q420", 41, 320}, {"Q420", 63, 320},
    {"Q420", 64, 305}, {"Q420", 100, 305}, {"Q420", 101, std::nullopt},
    {"Q460", 16, 410}, {"Q460", 17, 390}, {"Q460", 40, 390}, {"Q460", 41, 355}, {"Q460", 63, 355},
    {"Q460", 64, 340}, {"Q460", 100, 340}, {"Q460", 101, std::nullopt},
    {"Q235", 0.5, 215}, {"Q235", 6.3, 215}, {"Q235", 16.5, 205}, {"Q235", 40.5, 200}, {"Q355", 63.5, 280},
    {"Q235", 100.5, std::nullopt},
};

class SteelTable : public testing::TestWithParam<SteelRow> {};

TEST_P(SteelTable, StrengthByThicknessGroup)
{
    const SteelRow& row = GetParam();
    const std::optional<SteelGrade> grade = steelGradeNamed(row.grade);
    ASSERT_TRUE(grade);
    EXPECT_EQ(steelGradeName(*grade), row.grade);
    const std::optional<SteelThicknessGroup> group = steelGroupOf(*grade, row.t);
    ASSERT_EQ(group.has_value(), row.f.has_value());
    if (!group)
        return;
    EXPECT_EQ(group->f, *row.f);
    EXPECT_LT(group->over, row.t);
    EXPECT_LE(row.t, group->upTo);
}

INSTANTIATE_TEST_SUITE_P(Gb50017, SteelTable, testing::ValuesIn(kSteelRows), [](const auto& info) {
    // "Q235_t16", "Q235_t16_5"
    std::string t = std::to_string(info.param.t);
    t.erase(t.find_last_not_of('0') + 1);
    if (t.back() == '.')
        t.pop_back();
    std::replace(t.begin(), t.end(), '.', '_');
    return std::string(info.param.grade) + "_t" + t;
});

TEST(SteelTable, GroupsTileTheTableWithoutGaps)
{
    for (SteelGrade grade : kSteelGrades) {
        std::int32_t over = 0;
        for (const SteelThicknessGroup& g : steelGroups(grade)) {
            EXPECT_EQ(g.over, over) << steelGradeName(grade);
            over = g.upTo;
        }
        EXPECT_EQ(over, 100) << steelGradeName(grade);
    }
    for (const char* name : {"Q345", "q235", "Q235B", ""})
        EXPECT_FALSE(steelGradeNamed(name)) << name;
}

}  // namespace
