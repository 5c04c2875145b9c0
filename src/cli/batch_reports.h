#pragma once
// A batch's reports: one file per row that has a design, in one folder, named after
// the row's mark or id column, never over an existing file.

#include <optional>
#include <string>

#include "csv_reader.h"
#include "options.h"
#include "report_writer.h"

namespace valdrin::cli {

class BatchReports {
public:
    BatchReports(const Options& options, const CsvRecord& header);

    // The row's report, or why it has none: no design, or a file that could not be
    // written (an existing one included).
    FileOutcome write(const CsvRecord& row, const RunReport& run);

private:
    std::string folder_;
    std::string suffix_;
    report::ReportFormat format_;
    std::string title_;
    std::optional<std::size_t> markColumn_;
    ReportWriter writer_;
};

// Why a folder cannot take reports ("not a folder", the system's reason), or "" when it
// can be tried.
std::string reportFolderProblem(const std::string& folder);

}  // namespace valdrin::cli
