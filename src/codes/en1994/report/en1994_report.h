#pragma once
// The calculation report of an EN 1994-1-1 design, in English, and the command that
// reproduces it.

#include "codes/en1994/design_run.h"
#include "report/report.h"
#include "report/report_header.h"

namespace valdrin::codes::en1994 {

report::Report buildReport(const DesignRun& run, const InputTexts& texts, const report::ReportHeader& header);

// "valdrin-cli --code en1994-1-1 --d 273 --l 6 …": every input given (defaults left
// out), numbers as the shortest text that reads back as the value used.
std::string checkCommand(const DesignRun& run, const InputTexts& texts);

}  // namespace valdrin::codes::en1994
