/*
 * Writes batch results as CSV: the line number, the input's own columns passed through, then the
 * outcome, figures, ratio and conditions, and the report file columns when asked for. writeHeader
 * must come first, because it stores the number of input columns that every later row is fitted
 * to. writeRow and writeMalformed must put out the same number of cells in the order of
 * ownColumns, so a new column means changing all three. Texts that may hold separators go through
 * writeCsvField.
 */
#include "csv_report.h"

#include <algorithm>
#include <span>
#include <vector>

#include "codes/cecs28_90/rules/result_lines.h"
#include "text/outside_text.h"

#include "letter_case.h"

namespace valdrin::cli {

namespace {
// The columns before the figures, the figures' own (figureInfo), and N/Nu after them.
constexpr std::string_view kLeadingColumns[] = {"line",    "outcome", "display", "field",
                                                "position", "message", "resultsError", "notes"};
constexpr std::string_view kRatioColumn = "N_Nu";
constexpr std::string_view kConditionsColumn = "conditions";
constexpr std::string_view kReportColumns[] = {"report", "reportError"};
constexpr std::string_view kNoResults = ",,,,,,,,,,,,,,";  // one empty column per figure
// Each comma opens one empty cell, so a figure added without a comma here stops the build instead
// of shifting the columns.
static_assert(kNoResults.size() == kFigureCount);

// Built on the first call and kept; its order is the order in which writeRow fills the cells.
const std::vector<std::string_view>& ownColumns()
{
    static const std::vector<std::string_view> columns = [] {
        std::vector<std::string_view> all(std::begin(kLeadingColumns), std::end(kLeadingColumns));
        for (std::size_t i = 0; i < kFigureCount; ++i)
            all.push_back(figureInfo(static_cast<Figure>(i)).column);
        all.push_back(kRatioColumn);
        all.push_back(kConditionsColumn);
        return all;
    }();
    return columns;
}

bool among(std::span<const std::string_view> names, std::string_view name)
{
    return std::ranges::any_of(names, [name](std::string_view own) { return sameLetters(name, own); });
}

bool inputColumn(std::string_view name, const CsvRecord& header)
{
    for (std::size_t i = 0; i < header.count; ++i)
        if (sameLetters(name, header[i]))
            return true;
    return false;
}
std::string joinedNotes(const RunReport& report)
{
    std::string joined;
    for (const std::string& note : report.notes)
        joined += (joined.empty() ? "" : "; ") + note;
    return joined;
}
}  // namespace

bool CsvReport::ownColumn(std::string_view name) const
{
    // The two report names are reserved only while those columns are written; otherwise an input
    // column may keep them.
    return among(ownColumns(), name) || (withReports_ && among(kReportColumns, name));
}

void CsvReport::writeReportFile(const FileOutcome& file)
{
    if (!withReports_)
        return;
    out_ << ',';
    // Without a written file the first cell stays empty, but both commas are put out, so the row
    // keeps its width.
    if (file.state == FileOutcome::State::Written)
        writeCsvField(out_, file.file);
    out_ << ',';
    writeCsvField(out_, file.error);
}

void writeCsvField(OutputBuffer& out, std::string_view raw)
{
    // Valid UTF-8 whatever the cell holds (a batch read as UTF-8 may still carry a value
    // given on the command line).
    const std::string valid = text::validUtf8(raw);
    const std::string_view s = valid;
    // Quotes are added only where the text needs them: a"b becomes "a""b", while plain text is
    // written as it is.
    if (s.find_first_of(",\"\r\n") == std::string_view::npos) {
        out << s;
        return;
    }
    out << '"';
    for (char c : s) {
        if (c == '"')
            out << '"';
        out << c;
    }
    out << '"';
}

std::vector<std::string> passedColumnNames(const CsvRecord& header, const std::function<bool(std::string_view)>& own)
{
    std::vector<std::string> names;
    for (std::size_t i = 0; i < header.count; ++i) {
        std::string name(header[i]);
        if (own(name)) {
            // Repeats until the name is free among both the report's and the input's columns. With
            // the headers "line" and "in_line", the first becomes "in_in_line" and the second
            // stays.
            do
                name.insert(0, "in_");
            while (own(name) || inputColumn(name, header));
        }
        names.push_back(std::move(name));
    }
    return names;
}

void CsvReport::writeHeader(const CsvRecord& header)
{
    if (excel_)
        out_ << "\xEF\xBB\xBF";
    // Kept for writeCells, which fits each row to this width.
    inputColumns_ = header.count;
    out_ << "line";
    for (const std::string& name : passedColumnNames(header, [this](std::string_view n) { return ownColumn(n); })) {
        out_ << ',';
        writeCsvField(out_, name);
    }
    // Starts at 1 because "line", the first own column, already stands ahead of the input columns.
    for (std::size_t i = 1; i < ownColumns().size(); ++i)
        out_ << ',' << ownColumns()[i];
    if (withReports_)
        for (std::string_view name : kReportColumns)
            out_ << ',' << name;
    out_ << eol_;
}

// Fits the row to the header: under three header columns, a row of two cells gets an empty third
// and a row of four loses its last.
void CsvReport::writeCells(const CsvRecord& row)
{
    out_ << row.line;
    for (std::size_t i = 0; i < inputColumns_; ++i) {
        out_ << ',';
        if (i < row.count)
            writeCsvField(out_, row[i]);
    }
}

void CsvReport::writeRow(const CsvRecord& row, const RunReport& report, const FileOutcome& reportFile)
{
    writeCells(row);
    out_ << ',' << outcomeName(report.outcome) << ',';
    writeCsvField(out_, report.display);
    out_ << ',';
    // Both branches write exactly one comma, so field and position take two cells whatever the
    // outcome.
    if (report.outcome == RunOutcome::Invalid)
        out_ << (report.field ? report.field : "") << ',' << report.position;
    else
        out_ << ',';
    out_ << ',';
    // The outcome's warning is the fallback; an Error shows its error text, and for other outcomes
    // the report's own message, if it has one, replaces the warning.
    std::string_view message = warningText(report.outcome);
    if (report.outcome == RunOutcome::Error)
        message = report.error;
    else if (!report.message.empty())
        message = report.message;
    writeCsvField(out_, message);
    out_ << ',';
    writeCsvField(out_, report.resultsError);
    out_ << ',';
    if (!report.notes.empty())
        writeCsvField(out_, joinedNotes(report));
    if (report.results) {
        for (const ResultLine& l : *report.results)
            out_ << ',' << l.number;
    } else {
        out_ << kNoResults;
    }
    out_ << ',' << report.ratio << ',';
    writeCsvField(out_, conditionsSummary(report));
    writeReportFile(reportFile);
    out_ << eol_;
}

void CsvReport::writeMalformed(const CsvRecord& row, std::string_view message, const FileOutcome& reportFile)
{
    writeCells(row);
    // The commas after the outcome leave display, field and position empty and open the message
    // cell.
    out_ << ",malformed,,,,";
    writeCsvField(out_, message);
    // Leaves resultsError and notes empty, then one cell per figure, then the ratio and the
    // conditions, so the row lines up with those of writeRow.
    out_ << ",," << kNoResults << ",,";
    writeReportFile(reportFile);
    out_ << eol_;
}

}  // namespace valdrin::cli
