#pragma once
// The design of a member for all its load combinations through the seam: the lightest
// wall that carries every combination under the member's code, the combination that
// governs at that wall, and each combination's own check there.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "codes/rule_set.h"
#include "member_forces.h"

namespace valdrin::cli {

struct CombinationLoad {
    std::string name;
    int line = 0;      // the line of its first row
    int stations = 1;  // its rows
    CombinationForces forces;
    codes::InputTexts texts;  // what its code is given: the member's inputs and these forces

    bool compressed() const { return forces.n > 0; }
};

struct MemberDesign {
    // None: no combination has axial compression, so none is designed.
    std::optional<codes::CodeOutcome> outcome;
    // Per combination: its check at the member's wall, or, when the member has no wall
    // (a refused input, an arithmetic failure, no wall that carries it), its own search.
    // Outcome Invalid with nothing else for a combination outside the rules.
    std::vector<codes::CodeDesign> designs;
    std::optional<std::size_t> governing;  // the combination that sets the outcome (see designMember)

    const codes::CodeDesign* governingDesign() const { return governing ? &designs[*governing] : nullptr; }
};

// Designs the member under rules. Without a wall to check, the member's wall is sought
// from the thickest of the combinations' own walls (each the first that passes from
// 1 mm up): every thinner wall fails the combination that needs it. Only a combination
// that does not pass at the thickest wall so far is searched on its own; one that
// passes needs no thicker wall. A refused input or an arithmetic failure of a search
// ends the member with that outcome, and so does a combination no wall carries
// (Insufficient). From the thickest wall up, every combination is checked at each wall
// until all pass (Found), one cannot be evaluated (Insufficient, with each
// combination's own search) or one fails otherwise; the capacity need not grow with the
// wall. With a wall to check, each combination is checked there alone (Enough when
// every one passes).
//
MemberDesign designMember(const codes::RuleSet& rules, std::span<const CombinationLoad> loads,
                          std::optional<double> checked);

}  // namespace valdrin::cli
