#include "capacity_trace.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "codes/cecs28_90/rules/calculation.h"
#include "codes/cecs28_90/rules/strengths.h"
#include "failure/failure.h"

namespace valdrin::report {

namespace {

constexpr std::int32_t kMinimumSpan = 10;

// Whether the pass at t has an inner radius above zero. A pass that fails got past the
// radius: failures come only from the trial after it.
bool radiusLeft(const DesignState& record, std::int32_t t)
{
    DesignState copy = record;
    try {
        return evaluateTrial(copy, t);
    } catch (const Failure&) {
        return true;
    }
}

// The planned end of a found thickness's curve: 2T, at least 10 mm, and the largest
// thickness with an inner radius left (found by bisection; the radius falls with t).
std::int32_t extensionEnd(const DesignState& record, std::int32_t found)
{
    const std::int64_t wanted = std::max<std::int64_t>(2 * static_cast<std::int64_t>(found), kMinimumSpan);
    std::int32_t hi = static_cast<std::int32_t>(std::min<std::int64_t>(wanted, std::numeric_limits<std::int32_t>::max()));
    if (radiusLeft(record, hi))
        return hi;
    std::int32_t lo = found;  // radius left at lo, none at hi
    while (hi - lo > 1) {
        const std::int32_t mid = lo + (hi - lo) / 2;
        (radiusLeft(record, mid) ? lo : hi) = mid;
    }
    return lo;
}

std::vector<GroupChange> groupChangesWithin(std::int32_t steelKind, std::int32_t first, std::int32_t last)
{
    std::vector<GroupChange> changes;
    const SteelGroups* g = steelGroups(steelKind);
    if (!g)
        return changes;
    const GroupChange candidates[] = {{g->thinUpTo, g->thin, g->middle}, {g->middleUpTo, g->middle, g->thick}};
    for (const GroupChange& c : candidates)
        if (c.lastOfGroup >= first && c.lastOfGroup < last)
            changes.push_back(c);
    return changes;
}


std::string thicknessText(std::int32_t t) { return "t = " + std::to_string(t) + " mm"; }

}  // namespace

CapacityCurve traceCapacityCurve(const DesignState& record, const SearchOutcome& outcome)
{
    std::optional<std::int32_t> strongest;
    if (!outcome.found && outcome.lastTrial >= 1)
        strongest = strongestTrial(record, outcome.lastTrial);
    return traceCapacityCurve(record, outcome, strongest);
}

CapacityCurve traceCapacityCurve(const DesignState& record, const SearchOutcome& outcome,
                                 std::optional<std::int32_t> strongest)
{
    CapacityCurve curve;
    curve.N = record.N;
    if (outcome.lastTrial < 1)
        return curve;

    const std::int32_t first = 1;
    std::int32_t last = outcome.lastTrial;
    std::vector<std::int32_t> kept;
    if (outcome.found) {
        last = extensionEnd(record, record.t);
        curve.found = CurvePoint{record.t, record.Nu};
        kept = {record.t - 1, record.t};
    } else if (strongest) {
        curve.maximum = CurvePoint{*strongest, trialAt(record, *strongest).Nu};
        kept = {curve.maximum->t};
    }
    curve.groupChanges = groupChangesWithin(record.steelKind, first, last);
    for (const GroupChange& c : curve.groupChanges) {
        kept.push_back(c.lastOfGroup);
        kept.push_back(c.lastOfGroup + 1);
    }

    const std::vector<std::int32_t> ts = plottedThicknesses(first, last, kPlottedSamples, kept);
    curve.thinned = static_cast<std::int64_t>(ts.size()) < static_cast<std::int64_t>(last) - first + 1;
    curve.firstT = first;
    curve.lastT = last;
    DesignState copy = record;
    for (std::int32_t t : ts) {
        try {
            evaluateTrial(copy, t);
        } catch (const Failure& f) {
            // Only trials beyond the thickness found can fail: the search made the others.
            const std::int32_t before = curve.points.empty() ? 0 : curve.points.back().t;
            curve.stopNote = thicknessText(t) + " 的试算运算出错（" + f.what() + "），曲线止于 " +
                             thicknessText(before) + "。";
            curve.lastT = before;
            std::erase_if(curve.groupChanges, [before](const GroupChange& c) { return c.lastOfGroup >= before; });
            break;
        }
        if (std::isfinite(copy.Nu))
            curve.points.push_back({t, copy.Nu});
        else
            ++curve.unplotted;
    }
    if (!outcome.found && !curve.maximum && !curve.points.empty()) {
        curve.maximum = *std::max_element(curve.points.begin(), curve.points.end(),
                                          [](const CurvePoint& a, const CurvePoint& b) { return a.Nu < b.Nu; });
        curve.maximumOfPlottedOnly = true;
        curve.scannedTrials = kFullScanLimit;
    }
    return curve;
}

}  // namespace valdrin::report
