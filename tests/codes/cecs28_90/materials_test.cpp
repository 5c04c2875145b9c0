// The materials as the report names them.

#include <gtest/gtest.h>

#include "codes/cecs28_90/report/materials.h"
#include "codes/cecs28_90/rules/strengths.h"

namespace valdrin::report {
namespace {

TEST(Materials, BoxEntriesByGradeAndSteelKind)
{
    EXPECT_EQ(concreteName(30), "C30");
    EXPECT_EQ(concreteName(60), "C60");
    for (int grade : {65, 25, 31})
        EXPECT_EQ(concreteName(grade), "其它") << grade;
    EXPECT_EQ(steelName(1), "3号钢");
    EXPECT_EQ(steelName(2), "16Mn钢");
    EXPECT_EQ(steelName(3), "15MnV钢");
    for (int kind : {4, 0})
        EXPECT_EQ(steelName(kind), "其它") << kind;
}

struct GroupCase {
    int kind, t;
    const char* text;
};

TEST(Materials, GroupTextNamesTheGroupOfTheLookup)
{
    const GroupCase cases[] = {
        {1, 1, "t ≤ 20 mm"},  {1, 20, "t ≤ 20 mm"},       {1, 21, "t = 21–40 mm"}, {1, 40, "t = 21–40 mm"},
        {1, 41, "t ≥ 41 mm"}, {2, 16, "t ≤ 16 mm"},       {2, 17, "t = 17–25 mm"}, {3, 26, "t ≥ 26 mm"},
        {4, 10, ""},          {0, 10, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(steelGroupText(c.kind, c.t), c.text) << c.kind << " " << c.t;
    // Each group's text changes exactly where the table's strength does.
    for (int kind : {1, 2, 3})
        for (int t = 1; t < 60; ++t)
            EXPECT_EQ(steelGroupText(kind, t) == steelGroupText(kind, t + 1),
                      steelTableStrength(kind, t) == steelTableStrength(kind, t + 1))
                << kind << " " << t;
}

}  // namespace
}  // namespace valdrin::report
