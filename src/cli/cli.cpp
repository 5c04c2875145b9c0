#include "cli.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>

#include "batch.h"
#include "batch_file.h"
#include "code_run.h"
#include "codes/rule_set.h"
#include "column_run.h"
#include "diagnostics.h"
#include "exit_status.h"
#include "failure/failure.h"
#include "help_text.h"
#include "json_report.h"
#include "options.h"
#include "report_writer.h"
#include "run_files.h"
#include "text_report.h"
#include "trial_table.h"
#include "version/version.h"

namespace valdrin::cli {

namespace {

// The files of a run of the default rules: its report from the record, its N–M
// envelope from the same inputs through the default rules' adapter.
ReportFiles writeRunFiles(const Options& options, const RunReport& run, OutputBuffer& errors, int& status)
{
    const RunFileSources sources{
        [&](ReportWriter& writer, std::string& why) {
            return writer.reportOf(run, options.title.value_or(""), why, options.project.value_or(""));
        },
        [&] {
            const codes::RuleSet& rules = codes::defaultRuleSet();
            return rules.envelopeSvg(rules.design(defaultRulesTexts(options.inputs)));
        }};
    return cli::writeRunFiles(options, sources, errors, status);
}

int runOnce(const Options& options, OutputBuffer& out, OutputBuffer& errors)
{
    RunReport report;
    int status = 0;
    if (options.trials) {
        TrialTable table(out);
        runColumn(options.inputs, report, &table);
        for (const std::string& note : report.notes)
            writeDiagnostic(errors, note);
        if (report.outcome != RunOutcome::Found) {
            writeOutcomeLine(errors, report);
            errors << '\n';
        }
        writeRunFiles(options, report, errors, status);
    } else {
        runColumn(options.inputs, report);
        if (report.outcome == RunOutcome::Refused)
            writeDiagnostic(errors, report.message);
        else
            for (const std::string& note : report.notes)
                writeDiagnostic(errors, note);
        const ReportFiles files = writeRunFiles(options, report, errors, status);
        if (options.json)
            writeJsonReport(out, report, 0, &files);
        else
            writeTextReport(out, report);
    }
    return std::max(status, exitStatus(report.outcome));
}

int runCommand(std::span<const std::string_view> args, OutputBuffer& out, OutputBuffer& errors,
               std::FILE* standardInput)
{
    const ParsedOptions parsed = parseOptions(args);
    if (!parsed.error.empty())
        throw Failure(FailureKind::UsageError, parsed.error);
    const Options& options = parsed.options;
    if (options.help) {
        out << helpText();
        return kExitFound;
    }
    if (options.version) {
        out << "valdrin-cli " << kVersion << '\n';
        return kExitFound;
    }
    if (options.compare && !options.batch)
        return runCompare(options, out);
    if (options.code && !options.batch)
        return runCode(options, out, errors);
    if (!options.batch)
        return runOnce(options, out, errors);
    return runBatch(readBatchText(options, standardInput, errors), options, out, errors);
}

}  // namespace

int runCli(std::span<const std::string_view> args, OutputBuffer& out, OutputBuffer& errors,
           std::FILE* standardInput)
{
    // Whatever stops a run is thrown up to here and ends it through endWithFailure.
    // Apart from a refused output, each of them comes before anything is written to
    // out, so out is not finished on that path.
    int status;
    try {
        status = runCommand(args, out, errors, standardInput);
        out.finish();
    } catch (const std::exception& e) {
        status = endWithFailure(e, errors);
    }
    // Standard error is the last resort: when it refuses the text too, nothing is left
    // to tell, and the exit status still says what happened. It stays open for whatever
    // the runtime reports at exit.
    try {
        errors.flush();
    } catch (const Failure&) {
    }
    return status;
}

}  // namespace valdrin::cli
