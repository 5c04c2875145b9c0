#pragma once
// One run of the designer, as the window does it: a fresh, zero-filled design state,
// one click on "计  算" with the given field texts and box selections, then one on
// "更多...".

#include <optional>
#include <cstdint>
#include <string>
#include <vector>

#include "codes/cecs28_90/rules/calculation.h"
#include "codes/cecs28_90/rules/design_state.h"
#include "codes/cecs28_90/rules/result_lines.h"
#include "column_inputs.h"
#include "kernel/condition.h"

namespace valdrin::cli {

// Found and Insufficient end a search; Enough, NotEnough and BeyondRadius a check of one
// thickness (the t input); Refused a run not made (a bad t, or --strict and a box text
// that selects no entry: message says why).
enum class RunOutcome { Found, Insufficient, Invalid, Error, Enough, NotEnough, BeyondRadius, Refused };
const char* outcomeName(RunOutcome outcome);  // "found", "insufficient", ...

struct RunReport {
    RunOutcome outcome = RunOutcome::Error;
    std::string display;             // the thickness display after the calculation
    const char* field = nullptr;     // invalid: the control reported
    std::size_t position = 0;        // invalid: 1-based error position
    std::string error;               // error: the general error report's text
    DesignState state;               // the record as the calculation left it
    std::optional<ResultLines> results;  // what "更多..." shows, when it opens
    std::string resultsError;        // otherwise the error report's text
    std::vector<std::string> notes;  // box texts that select no entry (name_notes.h)
    std::int32_t checkedT = 0;       // check mode: the thickness checked, else 0
    std::string ratio;               // Enough, NotEnough: N/Nu with four decimals
    std::string message;             // BeyondRadius, Refused, Invalid by value: why
    std::string rejectedText;        // invalid: the text of the field reported
    std::optional<Conditions> conditions;  // found or checked: the conditions of use of the trial
};

// Runs the inputs; every failure ends up in the report. Only the observer's output
// refused (OutputNotWritten) passes through. A box text that selects no entry refuses
// the run.
void runColumn(const ColumnInputs& inputs, RunReport& report, TrialObserver* observer = nullptr);

// The warning text of an outcome ("" for found and error).
const char* warningText(RunOutcome outcome);
// The warning a run shows: an invalid run's own when a value was refused (an axial
// force that is not a compression), else its outcome's.
std::string_view warningOf(const RunReport& report);
// Why an invalid run has no design, naming the field and its text: "DEdit '5 ' is not
// a real number (position 2)", "NEdit '0': 轴向压力N应大于零!".
std::string invalidReason(const RunReport& report);
// The conditions of use in one CSV cell: "ok", "fails: φe, Nu", or "" without a trial.
std::string conditionsSummary(const RunReport& report);
std::string conditionsSummary(const Conditions& conditions);

}  // namespace valdrin::cli
