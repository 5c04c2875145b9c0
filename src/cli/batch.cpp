#include "batch.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "batch_progress.h"
#include "batch_reports.h"
#include "batch_rows.h"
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
#include "member_columns.h"
#include "member_rows.h"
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

// The default code's own form: one CSV record (or JSON object) per row as the row is
// designed, with the fourteen result lines of the window.
class DefaultRows final : public RowForm {
public:
    DefaultRows(const CsvRecord& header, BatchShared& shared)
        : header_(header), shared_(shared), columns_(inputColumns(header)),
          csv_(shared.out, shared.options.excel, shared.options.reportDir.has_value())
    {
    }

    void start() override
    {
        if (shared_.reports)
            malformedFiles_.report = {FileOutcome::State::NoDesign, {}, "the row is malformed"};
        if (!shared_.options.json)
            csv_.writeHeader(header_);
    }

    void malformed(const CsvRecord& record, const std::string& why) override
    {
        if (shared_.options.json)
            writeJsonMalformed(shared_.out, record.line, why, malformedFiles_);
        else
            csv_.writeMalformed(record, why, malformedFiles_.report);
    }

    bool row(const CsvRecord& record) override
    {
        inputs_ = shared_.options.inputs;
        for (std::size_t i = 0; i < columns_.size(); ++i)
            if (columns_[i])
                inputs_[*columns_[i]] = record[i];
        design_ = defaultDesign(inputs_);
        const RunReport& run = codes::Cecs2890RuleSet::runOf(design_);
        writeRunLines(record.line, run);
        ReportFiles files;
        if (shared_.reports)
            files.report = writeReport(record);
        if (shared_.options.json)
            writeJsonReport(shared_.out, run, record.line, &files);
        else
            csv_.writeRow(record, run, files.report);
        shared_.raise(exitStatus(run.outcome));
        shared_.summary.count(run.outcome);
        return files.report.state == FileOutcome::State::Written;
    }

private:
    // Standard error's lines on the run: why it was refused, or its notes.
    void writeRunLines(int line, const RunReport& run)
    {
        if (run.outcome == RunOutcome::Refused)
            writeRowDiagnostic(shared_.errors, line, run.message);
        else
            for (const std::string& note : run.notes)
                writeRowDiagnostic(shared_.errors, line, note);
    }

    FileOutcome writeReport(const CsvRecord& record)
    {
        FileOutcome file = shared_.reports->writeDefault(record, design_);
        if (file.state == FileOutcome::State::NotWritten) {
            writeRowDiagnostic(shared_.errors, record.line, file.error);
            shared_.raise(exitStatus(FailureKind::FileNotWritten));
        }
        return file;
    }

    const CsvRecord& header_;
    BatchShared& shared_;
    const std::vector<std::optional<Input>> columns_;
    CsvReport csv_;
    ReportFiles malformedFiles_;  // what a malformed row says about its report
    // Kept from row to row so their storage is reused.
    ColumnInputs inputs_;
    codes::CodeDesign design_;  // the row's, which its report is made of
};

}  // namespace

std::unique_ptr<RowForm> defaultRows(const CsvRecord& header, BatchShared& shared)
{
    return std::make_unique<DefaultRows>(header, shared);
}

namespace {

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

// Runs the rows after the header in their form, with sharing saying who renders the
// reports. A malformed row is refused alike in every form: a line on standard error,
// the usage status and its count.
int runRows(CsvReader& reader, const CsvRecord& header, const Options& options, OutputBuffer& out,
            OutputBuffer& errors, BatchProgress& progress, ReportSharing sharing)
{
    BatchShared shared{options, out, errors, std::nullopt, {}, kExitFound};
    // The header's columns are read before the report folder is tried.
    const std::unique_ptr<RowForm> form = runsByMembers(options, header)   ? memberRows(header, shared)
                                          : runsByRuleSets(options, header) ? codeRows(header, shared)
                                                                            : defaultRows(header, shared);
    if (options.reportDir)
        shared.reports.emplace(options, header, sharing);
    form->start();
    CsvRecord record;
    while (reader.next(record)) {
        bool written = false;
        if (const std::string why = malformation(record, header.count); !why.empty()) {
            writeRowDiagnostic(errors, record.line, why);
            shared.raise(kExitUsage);
            shared.summary.countMalformed();
            form->malformed(record, why);
        } else {
            written = form->row(record);
        }
        out.rowDone();
        progress.rowDone(written);
    }
    form->finish();
    // The output is complete before the closing count: when it cannot be written, that
    // failure is the batch's one last line.
    out.finish();
    progress.finish();
    shared.summary.write(errors);
    return shared.status;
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
