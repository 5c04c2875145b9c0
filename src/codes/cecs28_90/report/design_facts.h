#pragma once
// Everything a report says about a design, gathered once from the design core: the
// record's own figures, how its search ended, the trials that show minimality, the
// capacity curve, and for an insufficient section the diameter that would pass.

#include <optional>
#include <string>

#include "codes/cecs28_90/rules/design_state.h"
#include "codes/cecs28_90/rules/search_end.h"
#include "codes/cecs28_90/rules/search_evidence.h"
#include "codes/cecs28_90/rules/trial_figures.h"
#include "report/capacity_curve.h"
#include "report/conditions_table.h"

namespace valdrin::report {

struct DesignFacts {
    TrialFigures record;                  // the record as the search left it
    SearchOutcome outcome;
    CapacityCurve curve;
    std::optional<TrialFigures> thinner;  // found above 1 mm: the trial t - 1
    TrialEvidence evidence;               // the trials up to the thickness found or the last one
    std::optional<DiameterThatPasses> widerTube;  // insufficient: the smallest diameter that passes
};

// Throws the results dialog's failure when the record gives no result lines, the
// arithmetic failure that ended the calculation when one did, and NoDesignToReport for
// a record that is not the end of a search.
DesignFacts gatherFacts(const DesignState& record);

// N / Nu with four decimals; a dash where Nu gives no ratio.
std::string utilisationText(const TrialFigures& trial);

}  // namespace valdrin::report
