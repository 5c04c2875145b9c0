#pragma once
// One run of the 1990 rules as the window makes it: a fresh, zero-filled design state,
// one click on "计  算" with the given field texts and box selections (or the check of
// one thickness), then one on "更多...". It is the record of the 1990 code's designs:
// their report, their envelope and the program's own output forms read it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "codes/cecs28_90/rules/calculation.h"
#include "codes/cecs28_90/rules/design_state.h"
#include "codes/cecs28_90/rules/result_lines.h"
#include "kernel/condition.h"

namespace valdrin {

// The texts of the window's four fields, its two boxes and its two custom strength
// fields for one run.
struct WindowTexts {
    std::string d, Le, N, M, concrete, fc, steel, fa;
};

// Found and Insufficient end a search; Enough, NotEnough and BeyondRadius a check of one
// thickness; Refused a run not made (a bad thickness to check, or a box text that
// selects no entry: message says why).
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

// Runs the texts (the search, or with checkedT that trial alone); every failure ends up
// in the report. Only the observer's output refused (OutputNotWritten) passes through.
// A box text that selects no entry refuses the run.
void runColumn(const WindowTexts& texts, std::optional<std::int32_t> checkedT, RunReport& report,
               TrialObserver* observer = nullptr);

// A run not made, with why.
RunReport refusedRun(std::string message);

// Why the run is refused for its box texts, e.g. "steel 'Q345' is not in the list
// (3号钢, 16Mn钢, 15MnV钢, 其它)", one clause per box joined by "; "; empty when both
// texts select an entry (by its name or alias, compared exactly).
std::string unlistedNames(const WindowTexts& texts);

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

}  // namespace valdrin
