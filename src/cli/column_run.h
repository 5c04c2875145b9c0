#pragma once
// One run of the designer, as the window does it: a fresh, zero-filled design state,
// one click on "计  算" with the given field texts and box selections, then one on
// "更多...".

#include <optional>
#include <string>

#include "column_inputs.h"
#include "design/calculation.h"
#include "design/design_state.h"
#include "design/result_lines.h"

namespace valdrin::cli {

enum class RunOutcome { Found, Insufficient, Invalid, Error };
const char* outcomeName(RunOutcome outcome);  // "found", "insufficient", ...
int exitStatus(RunOutcome outcome);

struct RunReport {
    RunOutcome outcome = RunOutcome::Error;
    std::string display;             // the thickness display after the calculation
    const char* field = nullptr;     // invalid: the control reported
    std::size_t position = 0;        // invalid: 1-based error position
    std::string error;               // error: the general error report's text
    DesignState state;               // the record as the calculation left it
    std::optional<ResultLines> results;  // what "更多..." shows, when it opens
    std::string resultsError;        // otherwise the error report's text
};

// Runs the inputs; every failure ends up in the report. Only a WriteFailure of the
// observer passes through.
void runColumn(const ColumnInputs& inputs, RunReport& report, TrialObserver* observer = nullptr);

// The warning text of an outcome ("" for found and error).
const char* warningText(RunOutcome outcome);

}  // namespace valdrin::cli
