#include "batch.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "batch_progress.h"
#include "batch_reports.h"
#include "batch_summary.h"
#include "code_batch.h"
#include "code_run.h"
#include "codes/cecs28_90/cecs28_90_rule_set.h"
#include "codes/cecs28_90/window_run.h"
#include "csv_reader.h"
#include "csv_report.h"
#include "diagnostics.h"
#include "exit_status.h"
#include "failure/failure.h"
#include "json_report.h"
#include "letter_case.h"
#include "report_workers.h"
#include "text/outside_text.h"

namespace valdrin::cli {

namespace {

std::optional<Input> columnInput(std::string_view name)
{
    for (std::size_t i = 0; i < kInputCount; ++i) {
        const auto input = static_cast<Input>(i);
        if (sameLetters(name, inputInfo(input).column))
            return input;
    }
    return std::nullopt;
}

// The batch's first record. Throws NoBatchHeader or BatchHeaderMalformed.
CsvRecord readHeader(CsvReader& reader)
{
    CsvRecord header;
    if (!reader.next(header))
        throw Failure(FailureKind::NoBatchHeader);
    if (!header.error.empty())
        throw Failure(FailureKind::BatchHeaderMalformed, header.error);
    return header;
}

// The input each column sets; other columns are only passed through to the output.
// Throws BatchColumnTwice when two columns set the same input.
std::vector<std::optional<Input>> inputColumns(const CsvRecord& header)
{
    std::vector<std::optional<Input>> columns;
    std::array<bool, kInputCount> seen{};
    for (std::size_t i = 0; i < header.count; ++i) {
        const std::string_view name = trimmedCell(header[i]);
        const std::optional<Input> input = columnInput(name);
        if (input) {
            if (seen[static_cast<std::size_t>(*input)])
                throw Failure(FailureKind::BatchColumnTwice, text::quotedValue(name));
            seen[static_cast<std::size_t>(*input)] = true;
        }
        columns.push_back(input);
    }
    return columns;
}

// The rows of one batch after its header: each row's output, its lines on standard
// error, its report, and the counts and the status of the whole batch.
class BatchRun {
public:
    // Throws what the header and the report folder can fail with (runBatch).
    BatchRun(const CsvRecord& header, const Options& options, OutputBuffer& out, OutputBuffer& errors,
             BatchProgress& progress, ReportSharing sharing)
        : options_(options), out_(out), errors_(errors), progress_(progress), columns_(inputColumns(header)),
          reports_(reportsFor(options, header, sharing)), csv_(out, options.excel, reports_.has_value())
    {
        if (reports_)
            malformedFiles_.report = {FileOutcome::State::NoDesign, {}, "the row is malformed"};
        if (!options.json)
            csv_.writeHeader(header);
    }

    void row(const CsvRecord& record)
    {
        bool written = false;
        if (const std::string why = malformation(record, columns_.size()); !why.empty())
            malformedRow(record, why);
        else
            written = runRow(record);
        out_.rowDone();
        progress_.rowDone(written);
    }

    // Writes the closing count and returns the batch's exit status.
    int finish()
    {
        // The output is complete before the closing count: when it cannot be written,
        // that failure is the batch's one last line.
        out_.finish();
        progress_.finish();
        summary_.write(errors_);
        return status_;
    }

private:
    static std::optional<BatchReports> reportsFor(const Options& options, const CsvRecord& header,
                                                  ReportSharing sharing)
    {
        if (!options.reportDir)
            return std::nullopt;
        return std::optional<BatchReports>(std::in_place, options, header, sharing);
    }

    void malformedRow(const CsvRecord& record, const std::string& why)
    {
        writeRowDiagnostic(errors_, record.line, why);
        if (options_.json)
            writeJsonMalformed(out_, record.line, why, malformedFiles_);
        else
            csv_.writeMalformed(record, why, malformedFiles_.report);
        raiseStatus(kExitUsage);
        summary_.countMalformed();
    }

    // Returns whether the row's report was written.
    bool runRow(const CsvRecord& record)
    {
        inputs_ = options_.inputs;
        for (std::size_t i = 0; i < columns_.size(); ++i)
            if (columns_[i])
                inputs_[*columns_[i]] = record[i];
        design_ = designRow();
        const RunReport& run = codes::Cecs2890RuleSet::runOf(design_);
        writeRunLines(record.line, run);
        ReportFiles files;
        if (reports_)
            files.report = writeReport(record);
        if (options_.json)
            writeJsonReport(out_, run, record.line, &files);
        else
            csv_.writeRow(record, run, files.report);
        raiseStatus(exitStatus(run.outcome));
        summary_.count(run.outcome);
        return files.report.state == FileOutcome::State::Written;
    }

    // The row's design by the default code, through the seam; a thickness to check that
    // is not one refuses the row.
    codes::CodeDesign designRow() const
    {
        const std::string& t = inputs_[Input::t];
        const std::optional<std::int32_t> checked = thicknessToCheck(t);
        if (checked && *checked < 0)
            return codes::Cecs2890RuleSet::refusedDesign("t " + text::quotedValue(t) +
                                                         " is not a whole positive number of mm");
        return codes::cecs2890Rules().design(defaultRulesTexts(inputs_), checked);
    }

    // Standard error's lines on the run: why it was refused, or its notes.
    void writeRunLines(int line, const RunReport& run)
    {
        if (run.outcome == RunOutcome::Refused)
            writeRowDiagnostic(errors_, line, run.message);
        else
            for (const std::string& note : run.notes)
                writeRowDiagnostic(errors_, line, note);
    }

    FileOutcome writeReport(const CsvRecord& record)
    {
        FileOutcome file = reports_->writeDefault(record, design_);
        if (file.state == FileOutcome::State::NotWritten) {
            writeRowDiagnostic(errors_, record.line, file.error);
            raiseStatus(exitStatus(FailureKind::FileNotWritten));
        }
        return file;
    }

    void raiseStatus(int status) { status_ = std::max(status_, status); }

    const Options& options_;
    OutputBuffer& out_;
    OutputBuffer& errors_;
    BatchProgress& progress_;
    const std::vector<std::optional<Input>> columns_;
    std::optional<BatchReports> reports_;
    CsvReport csv_;
    ReportFiles malformedFiles_;  // what a malformed row says about its report
    int status_ = kExitFound;
    BatchSummary summary_;
    // Kept from row to row so their storage is reused.
    ColumnInputs inputs_;
    codes::CodeDesign design_;  // the row's, which its report is made of
};

// The rows after the header, counted for the progress line.
std::size_t rowCount(std::string_view csv)
{
    CsvReader reader(csv);
    CsvRecord record;
    std::size_t rows = 0;
    while (reader.next(record))
        ++rows;
    return rows > 0 ? rows - 1 : 0;
}

// Runs the rows after the header with sharing saying who renders the reports.
int runRows(CsvReader& reader, const CsvRecord& header, const Options& options, OutputBuffer& out,
            OutputBuffer& errors, BatchProgress& progress, ReportSharing sharing)
{
    if (runsByRuleSets(options, header))
        return runCodeBatch(reader, header, options, out, errors, progress, sharing);
    BatchRun batch(header, options, out, errors, progress, sharing);
    CsvRecord record;
    while (reader.next(record))
        batch.row(record);
    return batch.finish();
}

// The batch again as one of its report workers: the same rows, every output thrown
// away, only the worker's turns of the reports rendered and sent.
void runAsReportWorker(std::string_view csv, const Options& options, const WorkerTurn& turn)
{
    // Two streams, as the batch closes its output's before it writes its last lines.
    std::FILE* nowhere = std::fopen("/dev/null", "w");
    std::FILE* nowhereElse = std::fopen("/dev/null", "w");
    if (!nowhere || !nowhereElse)
        return;
    OutputBuffer out(nowhere);
    OutputBuffer errors(nowhereElse);
    CsvReader reader(csv);
    const CsvRecord header = readHeader(reader);
    BatchProgress progress(errors, 0);
    runRows(reader, header, options, out, errors, progress, ReportSharing{nullptr, &turn});
}

}  // namespace

int runBatch(std::string_view csv, const Options& options, OutputBuffer& out, OutputBuffer& errors)
{
    CsvReader reader(csv);
    const CsvRecord header = readHeader(reader);
    const bool terminal = errors.isTerminal();
    const std::size_t rows = terminal || options.reportDir ? rowCount(csv) : 0;
    BatchProgress progress(errors, terminal ? rows : 0);
    std::optional<ReportWorkers> workers;
    if (const std::size_t count = options.reportDir ? reportWorkerCount(options.jobs, rows) : 0)
        workers.emplace(count, [csv, &options](const WorkerTurn& turn) { runAsReportWorker(csv, options, turn); });
    return runRows(reader, header, options, out, errors, progress, ReportSharing{workers ? &*workers : nullptr, nullptr});
}

}  // namespace valdrin::cli
