#pragma once
// The calculation behind "计  算": read the inputs, look up the strengths, and try wall
// thicknesses 1, 2, 3 ... mm until the design capacity reaches the axial force.
//
// Every formula is evaluated in extended precision in a fixed order; each stored value
// is rounded to a double, and later steps read the stored double. Arithmetic failures
// throw at the failing operation, which stores nothing.

#include <cstdint>
#include <optional>
#include <string>

#include "design_state.h"
#include "field_reading.h"

namespace valdrin {

enum class CalculationOutcome {
    StoppedOnText,  // a field was not a real number (already reported); nothing shown
    Found,          // state.t is the thickness to show
    Insufficient,   // no thickness below the outer radius suffices
};

// Watches the search; called after each evaluated trial (for the trial table).
class TrialObserver {
public:
    virtual ~TrialObserver() = default;
    virtual void trialEvaluated(const DesignState& state) = 0;
};

// The search proper, from the conversion of Le to mm on: fc, fa and steelKind must be
// set and t must be 0. For a steel kind without a table the fa found on entry (the
// custom strength) is kept for every trial.
//
// t is a 32-bit signed integer: when no thickness up to 2^31 - 1 mm suffices, the
// search ends as insufficient after evaluating t = 2^31 - 1 (the state then holds that
// trial, with rc > 0) instead of counting past the integer range.
CalculationOutcome searchThickness(DesignState& state, TrialObserver* observer = nullptr);

// The whole search again on a record a search has left (Le in mm), with another outer
// diameter: the slenderness factor and the eccentricity recomputed for it, then the
// trials from 1 mm on, the same strengths kept.
CalculationOutcome searchWithDiameter(DesignState& record, double d);

// One pass of the search at thickness t, made on the record in place with the search's
// own pass (its checked run, which computes exactly what the search's bare run commits):
// stores t and the inner radius rc = d/2 - t and, when rc > 0, the trial's fa, phie, Aa,
// Ac, theta, N0 and Nu in that order, from the record's d, fc, steelKind, phil and e0.
// t is at least 1. A steel kind without
// a table keeps the record's fa, the custom strength. Returns whether the trial was
// evaluated (rc > 0). An arithmetic failure throws at the failing operation, with
// exactly the values before it stored.
bool evaluateTrial(DesignState& record, std::int32_t t);

// Le / d as the slenderness factor takes it (Le in mm), in extended precision; throws
// its arithmetic failure.
long double lengthToDiameter(const DesignState& record);
// A short column (Le/d <= 4) takes the slenderness factor 1; a longer one
// 1 - 0.115 sqrt(Le/d - 4).
bool isShortColumn(long double lengthRatio);

// e0 / rc of the record's trial, in extended precision as a pass keeps it (it is never
// stored). The pass takes the first phie formula, 1 / (1.85 e0 / rc + 1), when the
// ratio is at most 1.55, and 0.4 rc / e0 above.
long double eccentricityRatio(const DesignState& record);
bool takesFirstPhieFormula(long double eccentricityRatio);

// The outcome of evaluating one given thickness.
enum class CheckOutcome {
    Enough,        // Nu >= N: the search would stop here (if no thinner trial did)
    NotEnough,     // Nu < N
    BeyondRadius,  // rc <= 0: the search never evaluates this thickness
};

// The search's pass at one thickness t >= 1 and nothing else: the same steps before the
// search, then exactly the trial the search evaluates at t (the same formulas, order
// and fa group), on the same preconditions as searchThickness except for t, which it
// sets. The state then holds that trial, or for BeyondRadius t and rc.
CheckOutcome checkThickness(DesignState& state, std::int32_t t);

// Steps up to the numeric check: sets valid, reads the four numeric fields and turns
// the box selections (index -1 when text was typed into a box) into grade and
// steelKind. Returns valid.
bool readInputs(DesignState& state, FieldPort& port, int concreteIndex, int steelIndex);

// Everything after the numeric check: the strengths (custom fields read through the
// port) and the search.
CalculationOutcome designFromInputs(DesignState& state, FieldPort& port, TrialObserver* observer = nullptr);

// As designFromInputs, with the search replaced by checkThickness at t. Nothing when a
// custom strength field was not a real number.
std::optional<CheckOutcome> checkFromInputs(DesignState& state, FieldPort& port, std::int32_t t);

// The whole calculation for the current field texts and box selections.
CalculationOutcome calculate(DesignState& state, FieldPort& port, int concreteIndex, int steelIndex,
                             TrialObserver* observer = nullptr);

// The thickness display text for a found thickness: the digits of t, then "mm".
std::string thicknessText(std::int32_t t);

}  // namespace valdrin
