#include "search.h"

#include <limits>

#include "conditions.h"

namespace valdrin::gb50936 {

bool trialPasses(const ColumnInput& input, const TrialRecord& trial)
{
    // 6.1.1: N ≤ Nu
    return trial.status == TrialStatus::Evaluated && trial.Nu >= input.N && allHold(conditionsOf(input, trial));
}

SearchResult searchThickness(const ColumnInput& input, TrialObserver* observer)
{
    const MemberValues member = memberValues(input);
    SearchResult result;
    if (!(member.phi0.phil > 0)) {
        result.outcome = SearchOutcome::OutOfRange;
        return result;
    }
    for (std::int32_t t = 1;; ++t) {
        TrialRecord trial = evaluateTrial(input, member, static_cast<double>(t));
        if (trial.status != TrialStatus::Evaluated) {
            result.outcome = trial.status == TrialStatus::NoSteelStrength ? SearchOutcome::BeyondSteelTable
                                                                           : SearchOutcome::Insufficient;
            result.stop = trial;
            return result;
        }
        result.trialCount = t;
        if (observer)
            observer->trialEvaluated(trial);
        if (trialPasses(input, trial)) {
            result.outcome = SearchOutcome::Found;
            result.found = trial;
            return result;
        }
        if (!result.strongestShort || trial.Nu > result.strongestShort->Nu)
            result.strongestShort = trial;
        if (t == std::numeric_limits<std::int32_t>::max()) {
            result.outcome = SearchOutcome::Insufficient;
            result.stop = trial;
            return result;
        }
    }
}

std::vector<TrialRecord> minimalityTrials(const std::vector<TrialRecord>& trials, std::size_t maxAll)
{
    if (trials.size() <= maxAll)
        return trials;
    std::size_t strongest = 0;
    for (std::size_t i = 1; i + 1 < trials.size(); ++i)
        if (trials[i].Nu > trials[strongest].Nu)
            strongest = i;
    std::vector<TrialRecord> shown;
    for (std::size_t i = 0; i < trials.size(); ++i) {
        const bool lastTwo = i + 2 >= trials.size();
        const bool groupEnds = i + 1 < trials.size() && trials[i + 1].steelGroup != trials[i].steelGroup;
        if (lastTwo || groupEnds || i == strongest)
            shown.push_back(trials[i]);
    }
    return shown;
}

}  // namespace valdrin::gb50936
