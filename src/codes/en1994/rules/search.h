#pragma once
// The thickness search under EN 1994-1-1: every whole-mm wall t = 1, 2, 3 ... while the
// tube has room for it (d/2 - t > 0), fy taken from t's thickness band, until a trial
// passes both checks and every condition of use.

#include <optional>
#include <vector>

#include "trial.h"

namespace valdrin::en1994 {

enum class SearchOutcome {
    Found,            // a trial passed: found holds it
    Insufficient,     // no wall below d/2 passes
    BeyondStrengths,  // the walls tried failed, and the next has no tabulated fy
};

struct SearchResult {
    SearchOutcome outcome = SearchOutcome::Insufficient;
    std::vector<Trial> trials;      // every trial evaluated, t = 1, 2, ... in order
    std::optional<Trial> found;     // the first passing trial
    std::optional<Trial> previous;  // the trial t - 1 before the found one (none for t = 1)
    int nextThickness = 0;          // BeyondStrengths: the wall without fy; else 0
};

// The search for accepted inputs (InternalError for refused ones).
SearchResult searchThickness(const Inputs& in);

}  // namespace valdrin::en1994
