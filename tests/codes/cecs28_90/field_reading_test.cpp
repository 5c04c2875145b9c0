#include <gtest/gtest.h>

#include <vector>

#include "codes/cecs28_90/rules/field_reading.h"
#include "failure/failure.h"

using namespace valdrin;

namespace {

struct RecordingPort : FieldPort {
    std::vector<std::pair<InputField, std::size_t>> rejected;
    bool focusFails = false;
    std::string fieldText(InputField) override { return {}; }
    void rejectText(InputField field, std::size_t position) override
    {
        rejected.emplace_back(field, position);
        if (focusFails)
            throw Failure(FailureKind::CannotFocus);
    }
    void rejectValue(InputField, const char*) override {}
};

class ReadReal : public testing::Test {
protected:
    DesignState state;
    RecordingPort port;
    void SetUp() override { state.valid = true; }
};

TEST_F(ReadReal, AcceptedTextGivesTheRoundedDouble)
{
    EXPECT_EQ(readReal(state, InputField::EffectiveLength, "4.5", port), 4.5);
    EXPECT_EQ(readReal(state, InputField::Diameter, "0.1", port), 0.1);
    EXPECT_TRUE(state.valid);
    EXPECT_TRUE(port.rejected.empty());
}

TEST_F(ReadReal, BadTextIsReportedOnceAndLaterReadsAreInert)
{
    EXPECT_EQ(readReal(state, InputField::Diameter, "5 ", port), std::nullopt);
    EXPECT_FALSE(state.valid);
    EXPECT_EQ(readReal(state, InputField::AxialForce, "1e400", port), std::nullopt);  // not even parsed
    EXPECT_EQ(readReal(state, InputField::Moment, "x", port), std::nullopt);
    ASSERT_EQ(port.rejected.size(), 1u);
    EXPECT_EQ(port.rejected[0], std::make_pair(InputField::Diameter, std::size_t{2}));
}

TEST_F(ReadReal, OverflowThrowsWithoutWarningAndKeepsValid)
{
    EXPECT_THROW(readReal(state, InputField::EffectiveLength, "1e400", port), Failure);
    EXPECT_TRUE(state.valid);
    EXPECT_TRUE(port.rejected.empty());
}

TEST_F(ReadReal, FocusFailureLeavesValidSet)
{
    port.focusFails = true;
    EXPECT_THROW(readReal(state, InputField::ConcreteStrength, "abc", port), Failure);
    EXPECT_TRUE(state.valid);
}

}  // namespace
