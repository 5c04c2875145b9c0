#pragma once
// A calculation record kept from one calculation to the next (the main window owns one
// for the whole run; the command line makes one per run), together with the record
// whose results are shown ("更多..." in the window, the results in the command line's
// reports).
//
// The two are the same except after a calculation that stopped while reading the four
// numeric fields (a text that is not a real number, or a value too large): that stop
// has written new d, Le (still in metres), N and M next to the thickness and results
// of the calculation before, a mix whose ratio and weight lines would be wrong. The
// results shown are therefore those of the last calculation that got past the numeric
// fields.

#include "calculation.h"
#include "design_state.h"

namespace valdrin {

class ColumnDesign {
public:
    CalculationOutcome calculate(FieldPort& port, int concreteIndex, int steelIndex,
                                 TrialObserver* observer = nullptr);
    // The same calculation evaluating only the trial at thickness t (checkFromInputs).
    // Nothing when a field was not a real number.
    std::optional<CheckOutcome> check(FieldPort& port, int concreteIndex, int steelIndex, std::int32_t t);

    const DesignState& state() const { return state_; }
    const DesignState& resultsState() const { return results_; }

private:
    DesignState state_;
    DesignState results_;
};

}  // namespace valdrin
