#pragma once
// A batch's output as CSV, one record per input row:
//   line, the row's own cells as given (every input column, in order, used or not),
//   outcome, display, field, position, message, resultsError, notes,
//   Nu_kN, N0_kN, theta, Ac_mm2, Aa_mm2, phil, phie, e0_mm, rc_mm, fa_Nmm2, fc_Nmm2,
//   d_t, rho_pct, Wa_t, N_Nu[, report, reportError]
// message is the warning (insufficient, invalid), the error report's text (error) or
// why a run was not made (beyond radius, refused, malformed); notes are the notes on box
// texts that select no entry, joined by "; ". The fourteen figures are the numbers of
// the result lines exactly as "更多..." prints them, without label and unit, or empty
// when it shows none (resultsError says why); N_Nu is N/Nu of a checked thickness.
// With a report folder, report is the name of the row's report file and reportError
// why it has none.
//
// An input column whose name is one of the output's own (in any letter case) is
// written with the prefix "in_" (repeated until the name is free), so no header name
// is ambiguous.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "codes/cecs28_90/window_run.h"
#include "csv_reader.h"
#include "output_buffer.h"
#include "report_writer.h"

namespace valdrin::cli {

class CsvReport {
public:
    // excel: a UTF-8 byte-order mark first and CRLF line ends, as spreadsheets on
    // Windows expect; otherwise LF. withReports: the two report columns at the end.
    CsvReport(OutputBuffer& out, bool excel, bool withReports = false)
        : out_(out), eol_(excel ? "\r\n" : "\n"), excel_(excel), withReports_(withReports) {}

    // Writes the header from the batch's header record.
    void writeHeader(const CsvRecord& header);
    void writeRow(const CsvRecord& row, const RunReport& report, const FileOutcome& reportFile = {});
    // A row that is not a well-formed CSV record: outcome "malformed", message says why.
    void writeMalformed(const CsvRecord& row, std::string_view message, const FileOutcome& reportFile = {});

private:
    void writeCells(const CsvRecord& row);
    bool ownColumn(std::string_view name) const;
    void writeReportFile(const FileOutcome& file);

    OutputBuffer& out_;
    std::string_view eol_;
    bool excel_;
    bool withReports_;
    std::size_t inputColumns_ = 0;
};

// A CSV field, quoted when it holds a comma, a quote or a line break.
void writeCsvField(OutputBuffer& out, std::string_view s);

// The names of the input columns in the output: each header cell as given, or with
// "in_" in front (repeated until the name is free) when the output has a column of that
// name (own, in any letter case).
std::vector<std::string> passedColumnNames(const CsvRecord& header, const std::function<bool(std::string_view)>& own);

}  // namespace valdrin::cli
