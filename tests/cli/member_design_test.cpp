// The wall of a member under a code whose capacity does not grow with the wall
// everywhere: the thickest of the combinations' own walls is not always enough.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "cli/member_design.h"
#include "failure/failure.h"

using namespace valdrin;
using namespace valdrin::cli;

namespace {

// A code of two capacity curves over the walls 1 to 6 mm, the curve chosen by the input
// m: curve 0 falls from 2 to 3 mm, as a strength that steps down with the wall does.
class TwoCurves final : public codes::RuleSet {
public:
    static constexpr std::array<std::array<long double, 6>, 2> kCapacity =
        {{{5, 20, 15, 30, 40, 50}, {5, 10, 25, 30, 40, 50}}};

    std::string_view id() const override { return "two-curves"; }
    std::string_view title() const override { return "Two curves"; }
    std::string_view language() const override { return "en"; }
    std::span<const codes::InputSpec> inputs() const override { return kInputs; }
    std::string_view summary() const override { return ""; }

    codes::CodeDesign design(const codes::InputTexts& texts, std::optional<double> wall) const override
    {
        const bool checked = wall.has_value();
        const long double n = std::stold(texts.at("n"));
        const auto& curve = kCapacity[static_cast<std::size_t>(std::stoi(texts.at("m")))];
        codes::CodeDesign d;
        for (std::int32_t t = checked ? static_cast<std::int32_t>(*wall) : 1; t <= 6; ++t) {
            const long double capacity = curve[static_cast<std::size_t>(t - 1)];
            if (checked || capacity >= n) {
                d.outcome = checked ? (capacity >= n ? codes::CodeOutcome::Enough : codes::CodeOutcome::NotEnough)
                                    : codes::CodeOutcome::Found;
                d.thickness = t;
                d.utilisation = n / capacity;
                return d;
            }
        }
        d.outcome = checked ? codes::CodeOutcome::BeyondRange : codes::CodeOutcome::Insufficient;
        return d;
    }

    report::Report report(const codes::CodeDesign&, const report::ReportHeader&) const override
    {
        throw Failure(FailureKind::NoDesignToReport);
    }
    std::string envelopeSvg(const codes::CodeDesign&) const override { throw Failure(FailureKind::NoDesignToReport); }

private:
    static constexpr codes::InputSpec kInputs[] =
        {{"n", "N", "kN", "axial force", ""}, {"m", "M", "kN·m", "curve", "0"}};
};

CombinationLoad load(std::string name, double n, int curve)
{
    CombinationLoad l;
    l.name = std::move(name);
    l.forces.n = n;
    l.texts = {{"n", std::to_string(n)}, {"m", std::to_string(curve)}};
    return l;
}

TEST(MemberDesign, TheWallIsTheFirstThatCarriesEveryCombinationNotTheThickestOwnWall)
{
    const TwoCurves rules;
    // B alone needs 2 mm and fails at 3 mm; A alone needs 3 mm; both pass at 4 mm.
    const std::vector<CombinationLoad> loads = {load("B", 18, 0), load("A", 22, 1), load("uplift", -5, 0)};
    const MemberDesign m = designMember(rules, loads, std::nullopt);
    ASSERT_EQ(m.outcome, codes::CodeOutcome::Found);
    EXPECT_EQ(m.governingDesign()->thickness, 4);
    EXPECT_EQ(m.governing, 1u);  // A: 22/30 against B's 18/30
    EXPECT_EQ(m.designs[0].outcome, codes::CodeOutcome::Enough);
    EXPECT_EQ(m.designs[0].thickness, 4);
    EXPECT_EQ(*m.designs[0].utilisation, 18.0L / 30.0L);

    struct Case {
        const char* what;
        std::vector<CombinationLoad> loads;
        std::optional<double> checked;
        std::optional<codes::CodeOutcome> outcome;
        std::size_t governing;
    } cases[] = {
        {"no wall carries one", {load("B", 18, 0), load("heavy", 60, 1)}, std::nullopt,
         codes::CodeOutcome::Insufficient, 1},
        {"a checked wall one fails", {load("B", 18, 0), load("A", 22, 1)}, 3, codes::CodeOutcome::NotEnough, 0},
        {"a checked wall both carry", {load("B", 18, 0), load("A", 22, 1)}, 4, codes::CodeOutcome::Enough, 1},
        {"no compression", {load("uplift", -5, 0), load("none", 0, 1)}, std::nullopt, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        const MemberDesign d = designMember(rules, c.loads, c.checked);
        EXPECT_EQ(d.outcome, c.outcome) << c.what;
        if (c.outcome)
            EXPECT_EQ(d.governing, c.governing) << c.what;
        else
            EXPECT_FALSE(d.governing) << c.what;
    }
}

}  // namespace
