#pragma once
// A batch's reports: one file per row that has a design, in one folder, named after
// the row's member mark (a mark, id, 构件, 构件编号, 编号 or 柱号 column, or the one
// --mark-column names), never over an existing file.

#include <functional>
#include <optional>
#include <string>

#include "csv_reader.h"
#include "options.h"
#include "report_workers.h"
#include "report_writer.h"

namespace valdrin::cli {

// Who renders a batch's reports. By default the batch's process renders each one and
// puts it in place.
struct ReportSharing {
    ReportWorkers* workers = nullptr;  // these workers render them; the batch puts them in place
    const WorkerTurn* turn = nullptr;  // this process is a worker: renders its turns, puts none in place
};

class BatchReports {
public:
    // Throws ReportFolderUnusable when the options' report folder cannot be tried: it
    // does not exist, or is not a folder; BatchMarkColumnMissing when --mark-column
    // names no column of the header.
    BatchReports(const Options& options, const CsvRecord& header, ReportSharing sharing = {});

    // The report of the row's design by the default code, or why it has none: no design,
    // or a file that could not be written (an existing one included). A worker gives
    // nothing: it sends its turns' reports to the batch's process.
    FileOutcome writeDefault(const CsvRecord& row, const codes::CodeDesign& design);
    // The same for a row designed by a rule set: the report of the design it made.
    FileOutcome write(const CsvRecord& row, const codes::RuleSet& rules, const codes::CodeDesign& design);

    // Builds a report, or gives nothing with why it has none.
    using Build = std::function<std::optional<report::Report>(std::string& why)>;
    // The report of a member of a member batch, named after its mark (the first line of
    // its rows when nothing of the mark is left), as write does.
    FileOutcome writeMember(const std::string& mark, int line, const Build& build);
    // The writer that builds the reports, with the header they carry.
    const ReportWriter& writer() const { return writer_; }
    // The project a report names: the cell of the row's project column, or --project's.
    std::string projectOf(const CsvRecord& row) const;

private:
    std::string markOf(const CsvRecord& row) const;
    FileOutcome deliver(const std::string& mark, int line, const Build& build);
    RenderedReport rendered(const Build& build, const std::string& path);

    std::string folder_;
    std::string suffix_;
    report::ReportFormat format_;
    std::string title_;
    std::string project_;
    std::optional<std::size_t> markColumn_;
    std::optional<std::size_t> projectColumn_;
    ReportSharing sharing_;
    ReportWriter writer_;
    std::size_t requests_ = 0;  // the reports asked for so far
};

}  // namespace valdrin::cli
