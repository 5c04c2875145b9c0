#pragma once
// The program's own output forms for a run of the default code (no --code): what the
// window shows, as text or JSON, or the table of every trial, with the run's notes and
// refusals on standard error. They print the run behind the design the seam made.

#include <optional>

#include "codes/rule_set.h"
#include "output_buffer.h"
#include "report_writer.h"

namespace valdrin::cli {

class TrialTable;

// Standard error's lines on the run, before its files: why it was refused, or its notes;
// with the trial table (trials) also the outcome of a run that found nothing.
void writeDefaultDiagnostics(OutputBuffer& errors, const codes::CodeDesign& design, bool trials);

// The run's text or JSON (with the files it wrote) on standard output; nothing when the
// trial table was the output. Returns the run's exit status.
int writeDefaultForm(OutputBuffer& out, const codes::CodeDesign& design, bool json, bool trials,
                     const ReportFiles& files);

}  // namespace valdrin::cli
