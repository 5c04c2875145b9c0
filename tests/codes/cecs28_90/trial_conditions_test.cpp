// The conditions a trial must meet for the formulas to describe it: one row per way a
// trial can fall outside them, and one that keeps within all.

#include <gtest/gtest.h>

#include <string>

#include "codes/cecs28_90/rules/trial_conditions.h"

using namespace valdrin;

namespace {

struct ConditionCase {
    const char* name;
    double phil, phie, N0, Nu;
    std::string failing;  // the quantities that fail, in order
};

void PrintTo(const ConditionCase& c, std::ostream* os) { *os << c.name; }

class TrialConditions : public testing::TestWithParam<ConditionCase> {};

TEST_P(TrialConditions, FailExactlyWhereTheFiguresLeaveTheirRange)
{
    DesignState s;
    s.phil = GetParam().phil;
    s.phie = GetParam().phie;
    s.N0 = GetParam().N0;
    s.Nu = GetParam().Nu;
    const Conditions conditions = trialConditions(s);
    ASSERT_EQ(conditions.size(), 3u);
    std::string failing;
    for (const Condition& c : conditions) {
        EXPECT_EQ(c.reference, "程序自检");
        if (!c.holds)
            failing += c.quantity + " ";
    }
    EXPECT_EQ(failing, GetParam().failing);
    EXPECT_EQ(allHold(conditions), GetParam().failing.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TrialConditions,
    testing::Values(ConditionCase{"AllHold", 0.7429, 0.3576, 18869.8, 5013.2, ""},
                    ConditionCase{"FactorsAtOne", 1.0, 1.0, 100.0, 100.0, ""},
                    ConditionCase{"SlendernessAboveOne", 1.0000001, 0.5, 100.0, 50.0, "φl "},
                    ConditionCase{"SlendernessNegative", -0.2, 0.5, 100.0, -10.0, "φl Nu "},
                    ConditionCase{"EccentricityFactorAboveOne", 0.9, 3.2236, 1707.8, 3830.2, "φe Nu "},
                    ConditionCase{"EccentricityFactorZero", 0.9, 0.0, 1707.8, 0.0, "φe Nu "},
                    ConditionCase{"CapacityAboveShortColumn", 0.9, 0.9, 100.0, 100.5, "Nu "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TrialConditionsText, LimitNamesTheShortColumnCapacity)
{
    DesignState s;
    s.phil = s.phie = 0.5;
    s.N0 = 18869.826518884889;
    s.Nu = 4717.4;
    EXPECT_EQ(trialConditions(s)[2].limit, "0 < Nu ≤ N0 = 18869.8 kN");
}

}  // namespace
