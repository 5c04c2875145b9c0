#pragma once
// The rows of a batch in one of its output forms. Every row is designed through the
// seam; a form says how a row's output looks: the default code's own CSV and JSON
// (without --code, --compare or a column code), or the form every code shares. The
// batch itself (batch.cpp) reads the rows, refuses the malformed ones, keeps the
// status, the closing count and the progress, whatever the form.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "batch_reports.h"
#include "batch_summary.h"
#include "csv_reader.h"
#include "exit_status.h"
#include "options.h"
#include "output_buffer.h"

namespace valdrin::cli {

// What the rows of every form share.
struct BatchShared {
    const Options& options;
    OutputBuffer& out;
    OutputBuffer& errors;
    std::optional<BatchReports> reports;  // with --report-dir
    BatchSummary summary;
    int status = kExitFound;

    void raise(int rowStatus) { status = std::max(status, rowStatus); }
};

class RowForm {
public:
    virtual ~RowForm() = default;
    // Writes what comes before the first row (a CSV header).
    virtual void start() {}
    // Designs a well-formed row and writes or keeps its output; returns whether its
    // report was written.
    virtual bool row(const CsvRecord& record) = 0;
    // The output of a malformed row (its line on standard error, the status and the
    // count are the batch's own).
    virtual void malformed(const CsvRecord& record, const std::string& why) = 0;
    // Writes what the form kept until the last row.
    virtual void finish() {}
};

// The default code's own form. Throws BatchColumnTwice for a header that sets an input
// twice.
std::unique_ptr<RowForm> defaultRows(const CsvRecord& header, BatchShared& shared);

}  // namespace valdrin::cli
