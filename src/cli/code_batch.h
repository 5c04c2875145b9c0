#pragma once
// A batch run by codes: with --code, with --compare, or with a column "code" that
// names each row's rule set (an empty cell: --code's, else the default cecs28-90).
// Each row's columns named after an input of its rule set set that input (any letter
// case; an empty cell takes the command line's value or the input's default); a column
// t checks that thickness; other columns are passed through.
//
// CSV output, one record per row:
//   line, the row's own cells, code, outcome, thickness_mm, field, message, governing,
//   N_Nu, conditions, one column per figure (key and unit, e.g. Nu_kN, phi0; the
//   figures of every rule set the rows used, in the order they first appear)
//   [, report, reportError]
// With --compare: line, the row's own cells, and one column t_<code> per rule set
// holding the thickness found in mm, or the outcome when none was found.
// With --json: one object per row (writeCodeJson; --compare: {"line":N,"compare":[...]}).
//
// The output is written after the last row, when the figure columns are known.

#include <memory>

#include "batch_rows.h"
#include "csv_reader.h"
#include "options.h"

namespace valdrin::cli {

// Whether the batch is run by codes.
bool runsByRuleSets(const Options& options, const CsvRecord& header);

// The form of a batch run by codes. Throws BatchColumnTwice for a header that sets an
// input twice.
std::unique_ptr<RowForm> codeRows(const CsvRecord& header, BatchShared& shared);

}  // namespace valdrin::cli
