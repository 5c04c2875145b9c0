#pragma once
// One run of the EN 1994-1-1 rules for the texts of a design: the inputs read, the
// thickness search, and the trial a report or the front ends show for it.

#include <optional>
#include <variant>

#include "codes/en1994/rules/search.h"
#include "input_texts.h"

namespace valdrin::codes::en1994 {

struct DesignRun {
    rules::Inputs inputs;
    rules::SearchResult search;

    // The trial found, or, when no wall passes, the least utilised trial (none when the
    // tube had no room for a wall of 1 mm).
    const rules::Trial* shown() const;
};

// The search for the texts, or the input refused. Arithmetic failures propagate.
std::variant<DesignRun, InputRefusal> runDesign(const InputTexts& texts);

// Why a wall of t mm has no trial: no room inside the tube, or no tabulated fy.
std::string noTrialReason(const rules::Inputs& in, int t);

}  // namespace valdrin::codes::en1994
