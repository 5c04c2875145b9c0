#pragma once
// The header of a member batch: which column names the member, the combination, the
// station, the axial force and the moments, and which set the member's other inputs.
// An analysis program's export names them its own way; a mapping (--map KEY=COLUMN,...
// or --map-file, one KEY=COLUMN a line) says which of its columns stands for which key:
// member, combination, station, N, M (one moment), M2 and M3 (the moments about the
// section's two axes), or an input of a code (d, l, le, concrete, ...). Keys and column
// names compare in any letter case.

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "code_batch_columns.h"
#include "csv_reader.h"
#include "options.h"

namespace valdrin::cli {

// KEY=COLUMN pairs in the order given.
using ColumnMap = std::vector<std::pair<std::string, std::string>>;

// The pairs of a --map value ("N=P,M2=M2") or of a mapping file's text (one pair a
// line; empty lines and lines starting with # are skipped), or the usage error with the
// offending text.
struct ParsedMap {
    ColumnMap pairs;
    std::string error;
};
ParsedMap parseColumnMap(std::string_view text, char separator);

// Whether the batch designs members: a member, combination or mapping option, or a
// combination column in the header.
bool runsByMembers(const Options& options, const CsvRecord& header);

struct MemberColumns {
    std::size_t member = 0;
    std::optional<std::size_t> combination;
    std::optional<std::size_t> station;
    std::optional<std::size_t> n;
    std::optional<std::size_t> m;   // one moment, signed
    std::optional<std::size_t> m2;  // or the two moments about the section's axes
    std::optional<std::size_t> m3;
    Columns inputs;  // what the other columns set: the code, a wall to check, an input
};

// The columns of the header after the options' mapping. With --map or --map-file only
// the mapped columns and those named member, combination, station or code (in their
// usual spellings) are read; the others are ignored. Otherwise a column whose
// own name is a key mapped by --member-column or --combination-column is ignored. Throws UsageError
// for a mapping that names a key or column that is not there, BatchColumnTwice for a
// thing set twice, and BatchColumnMissing when no column names the member.
MemberColumns memberColumnsOf(const CsvRecord& header, const Options& options);

}  // namespace valdrin::cli
