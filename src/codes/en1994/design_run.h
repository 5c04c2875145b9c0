#pragma once
// One run of the EN 1994-1-1 rules for the texts of a design: the inputs read, the
// thickness search (or the check of one wall), and the trial a report or the front ends
// show for it with the criterion that governs it.

#include <optional>
#include <variant>

#include "codes/en1994/rules/criteria.h"
#include "codes/en1994/rules/search.h"
#include "input_texts.h"

namespace valdrin::codes::en1994 {

struct DesignRun {
    rules::Inputs inputs;
    rules::SearchResult search;          // empty for a checked wall
    std::optional<rules::Trial> checked;  // the wall checked alone, without a search

    // The wall checked; the trial found; or, when no wall passes, the strongest trial,
    // the one whose largest ratio of demand over limit is smallest (none when the tube
    // had no room for a wall of 1 mm).
    const rules::Trial* shown() const;

    // The criterion that governs the shown trial: for a thickness found above 1 mm the
    // one that set it (it fails 1 mm thinner); otherwise the largest ratio.
    std::optional<rules::CriterionRatio> governing() const;
};

// The search for the texts, or the input refused. Arithmetic failures propagate.
std::variant<DesignRun, InputRefusal> runDesign(const InputTexts& texts);

// The limits of the simplified method for a filled tube that the program does not
// check: it has no input they could be checked from.
UncheckedLimits uncheckedLimits();

// Why a wall of t mm has no trial: thinner than 1 mm, no room inside the tube, or no
// tabulated fy.
std::string noTrialReason(const rules::Inputs& in, double t);

// Whether a wall in mm is a whole number of mm (as the search's walls are).
bool isWholeWall(double t);

// A wall in mm as the report and the messages print it: a whole wall as its digits
// ("44", "1000000000"), any other as its shortest decimal text that reads back as the
// same double ("6.3", "12.5").
std::string wallNumber(double t);

}  // namespace valdrin::codes::en1994
