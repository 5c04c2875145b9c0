#include "code_batch.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "batch_reports.h"
#include "batch_summary.h"
#include "code_batch_columns.h"
#include "code_output.h"
#include "code_run.h"
#include "codes/cecs28_90/window_run.h"
#include "csv_report.h"
#include "diagnostics.h"
#include "exit_status.h"
#include "failure/failure.h"
#include "json_report.h"
#include "kernel/fixed_point.h"
#include "letter_case.h"
#include "text/outside_text.h"

namespace valdrin::cli {

namespace {

// The columns of a row's design, before the figures.
constexpr std::string_view kDesignColumns[] = {"code",      "outcome", "thickness_mm", "field",
                                               "message",   "governing", "N_Nu",       "conditions"};
constexpr std::string_view kReportColumns[] = {"report", "reportError"};

codes::CodeDesign invalidRow(std::string field, std::string message)
{
    codes::CodeDesign d;
    d.outcome = codes::CodeOutcome::Invalid;
    d.invalidInput = std::move(field);
    d.message = std::move(message);
    return d;
}

// One row as the batch ran it, kept until the output is written.
struct RowResult {
    int line = 0;
    std::vector<std::string> cells;
    std::string malformed;                   // why the row was not run, or empty
    const codes::RuleSet* rules = nullptr;  // the row's rule set (none: malformed or an unknown code)
    std::string code;                        // its id, or the text of an unknown code
    codes::CodeDesign design;
    FileOutcome report;
};

// The rows of a batch run by rule sets.
class CodeBatchRun {
public:
    CodeBatchRun(const CsvRecord& header, const Options& options, OutputBuffer& out, OutputBuffer& errors,
                 BatchProgress& progress, ReportSharing sharing)
        : options_(options), out_(out), errors_(errors), progress_(progress), header_(header), columns_(columnsOf(header)),
          defaults_(commandLineTexts(options))
    {
        if (options.reportDir)
            reports_.emplace(options, header, sharing);
        if (options.compare && !options.json)
            writeCompareHeader();
    }

    void row(const CsvRecord& record)
    {
        const bool written = runRow(record);
        out_.rowDone();
        progress_.rowDone(written);
    }

    int finish()
    {
        if (!options_.json && !options_.compare)
            writeDesignRows();
        // The output is complete before the closing count: when it cannot be written,
        // that failure is the batch's one last line.
        out_.finish();
        progress_.finish();
        summary_.write(errors_);
        return status_;
    }

private:
    // Runs one row and writes or keeps its output; returns whether its report was written.
    bool runRow(const CsvRecord& record)
    {
        RowResult r;
        r.line = record.line;
        r.cells.assign(record.fields.begin(), record.fields.begin() + static_cast<std::ptrdiff_t>(record.count));
        r.malformed = malformation(record, header_.count);
        if (!r.malformed.empty()) {
            writeRowDiagnostic(errors_, r.line, r.malformed);
            raise(kExitUsage);
            summary_.countMalformed();
            if (reports_)
                r.report = {FileOutcome::State::NoDesign, {}, "the row is malformed"};
            if (options_.json)
                writeJsonMalformed(out_, r.line, r.malformed, ReportFiles{r.report, {}, {}});
            else if (options_.compare)
                writeCompareRow(r, {});
            else
                rows_.push_back(std::move(r));
            return false;
        }
        const codes::InputTexts given = rowTexts(record);
        if (options_.compare) {
            compareRow(r, given);
            return false;
        }
        designRow(record, r, given);
        const bool written = r.report.state == FileOutcome::State::Written;
        if (options_.json)
            writeCodeJson(out_, r.code, r.design, r.line, &files(r));
        else
            rows_.push_back(std::move(r));
        return written;
    }

    // The command line's inputs with the row's non-empty cells over them.
    codes::InputTexts rowTexts(const CsvRecord& record) const
    {
        codes::InputTexts texts = defaults_;
        for (std::size_t i = 0; i < columns_.keys.size(); ++i)
            if (columns_.keys[i] && !trimmedCell(record[i]).empty())
                texts[*columns_.keys[i]] = std::string(record[i]);
        return texts;
    }

    void designRow(const CsvRecord& record, RowResult& r, const codes::InputTexts& given)
    {
        const std::string_view code = columns_.code ? trimmedCell(record[*columns_.code]) : std::string_view();
        r.rules = code.empty() ? (options_.code ? options_.code : codes::ruleSets().front()) : codes::ruleSetNamed(code);
        r.code = r.rules ? std::string(r.rules->id()) : std::string(code);
        if (!r.rules) {
            r.design = invalidRow("code", "unknown code " + text::quotedValue(code) + " (" + codes::ruleSetIds() + ")");
        } else {
            const std::string_view t = columns_.check ? trimmedCell(record[*columns_.check]) : std::string_view();
            const std::optional<std::int32_t> checked = thicknessToCheck(t);
            if (checked && *checked < 0)
                r.design = invalidRow("t", "t " + text::quotedValue(t) + " is not a whole positive number of mm");
            else
                r.design = r.rules->design(textsFor(*r.rules, given), checked);
            if (reports_) {
                r.report = reports_->write(record, *r.rules, r.design);
                if (r.report.state == FileOutcome::State::NotWritten) {
                    writeRowDiagnostic(errors_, r.line, r.report.error);
                    raise(exitStatus(FailureKind::FileNotWritten));
                }
            }
        }
        raise(exitStatus(r.design.outcome));
        summary_.count(r.design.outcome);
    }

    void compareRow(RowResult& r, const codes::InputTexts& given)
    {
        std::vector<codes::CodeDesign> designs;
        int worst = kExitFound;
        for (const codes::RuleSet* rules : codes::ruleSets()) {
            designs.push_back(rules->design(textsFor(*rules, given)));
            worst = std::max(worst, exitStatus(designs.back().outcome));
        }
        // A row counts by its worst outcome among the rule sets.
        for (const codes::CodeDesign& d : designs)
            if (exitStatus(d.outcome) == worst) {
                summary_.count(d.outcome);
                break;
            }
        raise(worst);
        if (options_.json) {
            out_ << "{\"line\":" << r.line << ',';
            writeCompareJson(out_, designs);
            out_ << "}\n";
        } else {
            writeCompareRow(r, designs);
        }
    }

    const ReportFiles& files(const RowResult& r)
    {
        files_ = ReportFiles{r.report, {}, {}};
        return files_;
    }

    void writeCells(const RowResult& r)
    {
        out_ << r.line;
        for (std::size_t i = 0; i < header_.count; ++i) {
            out_ << ',';
            if (i < r.cells.size())
                writeCsvField(out_, r.cells[i]);
        }
    }

    void writeCompareHeader()
    {
        std::vector<std::string> own;
        for (const codes::RuleSet* rules : codes::ruleSets())
            own.push_back("t_" + std::string(rules->id()));
        out_ << "line";
        for (const std::string& name : passedColumnNames(header_, [&](std::string_view n) {
                 return sameLetters(n, "line") ||
                        std::ranges::any_of(own, [n](const std::string& o) { return sameLetters(n, o); });
             }))
            writeCsvField(out_ << ',', name);
        for (const std::string& name : own)
            out_ << ',' << name;
        out_ << '\n';
    }

    void writeCompareRow(const RowResult& r, const std::vector<codes::CodeDesign>& designs)
    {
        writeCells(r);
        for (std::size_t i = 0; i < codes::ruleSets().size(); ++i) {
            out_ << ',';
            if (i < designs.size())
                out_ << (designs[i].outcome == codes::CodeOutcome::Found ? std::to_string(designs[i].thickness)
                                                                         : codeOutcomeName(designs[i].outcome));
            else
                out_ << "malformed";
        }
        out_ << '\n';
    }

    void writeDesignRows()
    {
        std::vector<std::string> figures;  // the figure columns, in the order they first appear
        for (const RowResult& r : rows_)
            for (const codes::NamedFigure& f : r.design.figures)
                if (std::ranges::find(figures, figureColumn(f)) == figures.end())
                    figures.push_back(figureColumn(f));
        auto own = [&](std::string_view n) {
            auto same = [n](std::string_view o) { return sameLetters(n, o); };
            return sameLetters(n, "line") || std::ranges::any_of(kDesignColumns, same) ||
                   std::ranges::any_of(figures, same) || (reports_ && std::ranges::any_of(kReportColumns, same));
        };
        out_ << "line";
        for (const std::string& name : passedColumnNames(header_, own))
            writeCsvField(out_ << ',', name);
        for (std::string_view name : kDesignColumns)
            out_ << ',' << name;
        for (const std::string& name : figures)
            out_ << ',' << name;
        if (reports_)
            for (std::string_view name : kReportColumns)
                out_ << ',' << name;
        out_ << '\n';
        for (const RowResult& r : rows_) {
            writeDesignRow(r, figures);
            out_.rowDone();
        }
    }

    void writeDesignRow(const RowResult& r, const std::vector<std::string>& figures)
    {
        writeCells(r);
        const codes::CodeDesign& d = r.design;
        if (!r.malformed.empty()) {
            out_ << ",,malformed,,,";
            writeCsvField(out_, r.malformed);
            out_ << ",,,";
        } else {
            out_ << ',';
            writeCsvField(out_, r.code);
            out_ << ',' << codeOutcomeName(d.outcome) << ',';
            if (d.thickness > 0)
                out_ << static_cast<int>(d.thickness);
            out_ << ',' << d.invalidInput << ',';
            writeCsvField(out_, d.message);
            out_ << ',';
            writeCsvField(out_, d.governing);
            out_ << ',' << (d.utilisation ? formatFixed(*d.utilisation, 4) : std::string()) << ',';
            writeCsvField(out_, conditionsSummary(d.conditions));
        }
        for (const std::string& column : figures) {
            out_ << ',';
            for (const codes::NamedFigure& f : d.figures)
                if (figureColumn(f) == column)
                    out_ << figureText(f);
        }
        if (reports_) {
            out_ << ',';
            if (r.report.state == FileOutcome::State::Written)
                writeCsvField(out_, r.report.file);
            out_ << ',';
            writeCsvField(out_, r.report.error);
        }
        out_ << '\n';
    }

    void raise(int status) { status_ = std::max(status_, status); }

    const Options& options_;
    OutputBuffer& out_;
    OutputBuffer& errors_;
    BatchProgress& progress_;
    const CsvRecord& header_;
    const Columns columns_;
    const codes::InputTexts defaults_;
    std::optional<BatchReports> reports_;
    std::vector<RowResult> rows_;
    ReportFiles files_;
    BatchSummary summary_;
    int status_ = kExitFound;
};

}  // namespace

bool runsByRuleSets(const Options& options, const CsvRecord& header)
{
    if (options.code || options.compare)
        return true;
    for (std::size_t i = 0; i < header.count; ++i)
        if (sameLetters(trimmedCell(header[i]), kCodeColumn))
            return true;
    return false;
}

int runCodeBatch(CsvReader& reader, const CsvRecord& header, const Options& options, OutputBuffer& out,
                 OutputBuffer& errors, BatchProgress& progress, ReportSharing sharing)
{
    CodeBatchRun batch(header, options, out, errors, progress, sharing);
    CsvRecord record;
    while (reader.next(record))
        batch.row(record);
    return batch.finish();
}

}  // namespace valdrin::cli
