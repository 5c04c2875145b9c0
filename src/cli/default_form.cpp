#include "default_form.h"

#include "codes/cecs28_90/cecs28_90_rule_set.h"
#include "diagnostics.h"
#include "exit_status.h"
#include "json_report.h"
#include "text_report.h"

namespace valdrin::cli {

void writeDefaultDiagnostics(OutputBuffer& errors, const codes::CodeDesign& design, bool trials)
{
    const RunReport& run = codes::Cecs2890RuleSet::runOf(design);
    if (!trials && run.outcome == RunOutcome::Refused) {
        writeDiagnostic(errors, run.message);
        return;
    }
    for (const std::string& note : run.notes)
        writeDiagnostic(errors, note);
    if (trials && run.outcome != RunOutcome::Found) {
        writeOutcomeLine(errors, run);
        errors << '\n';
    }
}

int writeDefaultForm(OutputBuffer& out, const codes::CodeDesign& design, bool json, bool trials,
                     const ReportFiles& files)
{
    const RunReport& run = codes::Cecs2890RuleSet::runOf(design);
    if (json)
        writeJsonReport(out, run, 0, &files);
    else if (!trials)
        writeTextReport(out, run);
    return exitStatus(run.outcome);
}

}  // namespace valdrin::cli
