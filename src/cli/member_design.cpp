#include "member_design.h"

#include <algorithm>
#include <cmath>

namespace valdrin::cli {

namespace {

using codes::CodeDesign;
using codes::CodeOutcome;

// The walls tried above the thickest combination's own before the search gives up; a
// code ends far earlier, when the wall reaches the outer radius (BeyondRange).
constexpr int kMostWallsAbove = 1 << 20;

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

// Checks every combination in compression at wall t, but those whose design is
// already of that wall; the first whose outcome is not Enough, or none.
std::optional<std::size_t> checkAll(const codes::RuleSet& rules, std::span<const CombinationLoad> loads,
                                    double t, std::vector<CodeDesign>& designs,
                                    std::vector<double>& checkedAt)
{
    std::optional<std::size_t> failing;
    for (std::size_t i = 0; i < loads.size(); ++i) {
        if (!loads[i].compressed())
            continue;
        if (checkedAt[i] != t) {
            designs[i] = rules.design(loads[i].texts, t);
            checkedAt[i] = t;
        }
        if (!failing && designs[i].outcome != CodeOutcome::Enough)
            failing = i;
    }
    return failing;
}

// Each combination's own design, its search, when no wall carries them all.
std::vector<CodeDesign> ownDesigns(const codes::RuleSet& rules, std::span<const CombinationLoad> loads,
                                   std::vector<CodeDesign> own)
{
    for (std::size_t i = 0; i < loads.size(); ++i)
        if (loads[i].compressed() && !own[i].record)
            own[i] = rules.design(loads[i].texts);
    return own;
}

MemberDesign checkedMember(const codes::RuleSet& rules, std::span<const CombinationLoad> loads, double t,
                           MemberDesign m)
{
    std::vector<double> checkedAt(loads.size(), 0);
    const std::optional<std::size_t> failing = checkAll(rules, loads, t, m.designs, checkedAt);
    // A wall that cannot be evaluated or a refused input comes before a mere shortfall.
    std::optional<std::size_t> worst = failing;
    for (std::size_t i = 0; i < loads.size(); ++i)
        if (loads[i].compressed() && m.designs[i].outcome != CodeOutcome::Enough &&
            m.designs[i].outcome != CodeOutcome::NotEnough) {
            worst = i;
            break;
        }
    m.governing =
        worst && m.designs[*worst].outcome != CodeOutcome::NotEnough ? worst : highestUtilisation(loads, m.designs);
    m.outcome = worst ? m.designs[*worst].outcome : CodeOutcome::Enough;
    return m;
}

}  // namespace

MemberDesign designMember(const codes::RuleSet& rules, std::span<const CombinationLoad> loads,
                          std::optional<double> checked)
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

    // The thickest of the combinations' own walls, found with as few searches as may
    // be: a combination that passes at the thickest wall so far needs no wall above it,
    // so only one that does not is searched. The heaviest first, as it most often sets
    // the wall.
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < loads.size(); ++i)
        if (loads[i].compressed())
            order.push_back(i);
    std::ranges::stable_sort(order,
                             [&](std::size_t a, std::size_t b) { return loads[a].forces.n > loads[b].forces.n; });
    std::vector<CodeDesign> own(loads.size(), outsideRules());
    std::vector<double> checkedAt(loads.size(), 0);  // the wall of designs[i] when it is a check
    double thickest = 0;
    for (const std::size_t i : order) {
        if (thickest > 0) {
            m.designs[i] = rules.design(loads[i].texts, thickest);
            checkedAt[i] = thickest;
            if (m.designs[i].outcome == CodeOutcome::Enough)
                continue;
        }
        own[i] = rules.design(loads[i].texts);
        if (own[i].outcome != CodeOutcome::Found) {
            m.designs[i] = std::move(own[i]);
            m.outcome = m.designs[i].outcome;
            m.governing = i;
            return m;
        }
        // Every wall found is one of the code's own steps.
        thickest = std::max(thickest, own[i].thickness);
        m.designs[i] = rules.design(loads[i].texts, thickest);
        checkedAt[i] = thickest;
    }
    const codes::InputTexts& texts = loads[order.front()].texts;
    double t = thickest;
    for (int above = 0; above < kMostWallsAbove; ++above, t = rules.nextWall(t, texts)) {
        const std::optional<std::size_t> failing = checkAll(rules, loads, t, m.designs, checkedAt);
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
            m.designs = ownDesigns(rules, loads, std::move(own));  // no wall carries them all
        return m;
    }
    m.outcome = CodeOutcome::Insufficient;
    m.governing = order.front();
    m.designs = ownDesigns(rules, loads, std::move(own));
    return m;
}

}  // namespace valdrin::cli
