#include "search.h"

namespace valdrin::en1994 {

SearchResult searchThickness(const Inputs& in)
{
    requireAccepted(in);
    SearchResult result;
    for (int t = 1;; ++t) {
        if (!((Ext(0.5L) * Ext(in.d)) - Ext(t) > Ext(0))) {
            result.outcome = SearchOutcome::Insufficient;
            return result;
        }
        std::optional<Trial> trial = evaluateTrial(in, t);
        if (!trial) {  // room for the wall, but no fy for it
            result.outcome = SearchOutcome::BeyondStrengths;
            result.nextThickness = t;
            return result;
        }
        result.trials.push_back(*trial);
        if (trial->passes) {
            result.outcome = SearchOutcome::Found;
            result.found = std::move(trial);
            if (result.trials.size() > 1)
                result.previous = result.trials[result.trials.size() - 2];
            return result;
        }
    }
}

}  // namespace valdrin::en1994
