#include "member_design.h"

#include <cmath>

namespace valdrin::cli {

namespace {

using codes::CodeDesign;
using codes::CodeOutcome;

// The walls tried above the thickest combination's own before the search gives up; a
// code ends far earlier, when the wall reaches the outer radius (BeyondRange).
constexpr std::int32_t kMostWallsAbove = 1 << 20;

CodeDesign outsideRules()
{
    CodeDesign d;
    d.outcome = CodeOutcome::Invalid;
    return d;
}

// The combination whose utilisation is highest (the first of equals), or the first in
// compression when none has one.
std::optional<std::size_t> highestUtilisation(std::span<const CombinationLoad> loads,
                                              const std::vector<CodeDesign>& designs)
{
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < loads.size(); ++i) {
        if (!loads[i].compressed())
            continue;
        if (!best)
            best = i;
        else if (designs[i].utilisation &&
                 (!designs[*best].utilisation || *designs[i].utilisation > *designs[*best].utilisation))
            best = i;
    }
    return best;
}

// Checks every combination in compression at wall t; the first whose outcome is not
// Enough, or none.
std::optional<std::size_t> checkAll(const codes::RuleSet& rules, std::span<const CombinationLoad> loads,
                                    std::int32_t t, std::vector<CodeDesign>& designs)
{
    std::optional<std::size_t> failing;
    for (std::size_t i = 0; i < loads.size(); ++i) {
        if (!loads[i].compressed())
            continue;
        designs[i] = rules.design(loads[i].texts, t);
        if (!failing && designs[i].outcome != CodeOutcome::Enough)
            failing = i;
    }
    return failing;
}

MemberDesign checkedMember(const codes::RuleSet& rules, std::span<const CombinationLoad> loads, std::int32_t t,
                           MemberDesign m)
{
    const std::optional<std::size_t> failing = checkAll(rules, loads, t, m.designs);
    // A wall that cannot be evaluated or a refused input comes before a mere shortfall.
    std::optional<std::size_t> worst = failing;
    for (std::size_t i = 0; i < loads.size(); ++i)
        if (loads[i].compressed() && m.designs[i].outcome != CodeOutcome::Enough &&
            m.designs[i].outcome != CodeOutcome::NotEnough) {
            worst = i;
            break;
        }
    m.governing = worst && m.designs[*worst].outcome != CodeOutcome::NotEnough ? worst : highestUtilisation(loads, m.designs);
    m.outcome = worst ? m.designs[*worst].outcome : CodeOutcome::Enough;
    return m;
}

}  // namespace

MemberDesign designMember(const codes::RuleSet& rules, std::span<const CombinationLoad> loads,
                          std::optional<std::int32_t> checked)
{
    MemberDesign m;
    m.designs.assign(loads.size(), outsideRules());
    bool any = false;
    for (const CombinationLoad& load : loads)
        any = any || load.compressed();
    if (!any)
        return m;
    if (checked)
        return checkedMember(rules, loads, *checked, std::move(m));

    double thickest = 0;
    for (std::size_t i = 0; i < loads.size(); ++i) {
        if (!loads[i].compressed())
            continue;
        m.designs[i] = rules.design(loads[i].texts);
        const CodeOutcome outcome = m.designs[i].outcome;
        if (outcome != CodeOutcome::Found) {
            m.outcome = outcome;
            m.governing = i;
            return m;
        }
        thickest = std::max(thickest, m.designs[i].thickness);
    }
    // A code whose walls are whole millimetres finds whole ones; a wall of other steps is
    // checked from the next whole millimetre up.
    const auto first = static_cast<std::int32_t>(std::ceil(thickest));
    std::vector<CodeDesign> own = m.designs;
    for (std::int32_t t = first; t - first < kMostWallsAbove; ++t) {
        const std::optional<std::size_t> failing = checkAll(rules, loads, t, m.designs);
        if (!failing) {
            m.outcome = CodeOutcome::Found;
            m.governing = highestUtilisation(loads, m.designs);
            return m;
        }
        const CodeOutcome outcome = m.designs[*failing].outcome;
        if (outcome == CodeOutcome::NotEnough)
            continue;
        m.governing = failing;
        m.outcome = outcome == CodeOutcome::BeyondRange ? CodeOutcome::Insufficient : outcome;
        if (outcome == CodeOutcome::BeyondRange)
            m.designs = std::move(own);  // no wall carries them all: each combination's own design
        return m;
    }
    m.outcome = CodeOutcome::Insufficient;
    m.governing = 0;
    m.designs = std::move(own);
    return m;
}

}  // namespace valdrin::cli
