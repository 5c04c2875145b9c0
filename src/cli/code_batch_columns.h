#pragma once
// The header of a batch run by codes: which column names each row's code, which checks
// a thickness, and which set an input of some code; and the inputs the command line
// gives every row.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "codes/rule_set.h"
#include "csv_reader.h"
#include "options.h"

namespace valdrin::cli {

inline constexpr std::string_view kCodeColumn = "code";
inline constexpr std::string_view kCheckColumn = "t";
inline constexpr std::string_view kCatalogueColumn = "catalogue";

// The column that names a row's code: "code" (any letter case) or "规范", as engineers
// head it in Chinese.
bool isCodeColumn(std::string_view name);

// The code a cell names: its id or its title ("gb50936-2014", "GB 50936-2014",
// "EN 1994-1-1"), in any letter case; none for another text.
const codes::RuleSet* ruleSetCalled(std::string_view name);

// What each column of the header sets.
struct Columns {
    std::optional<std::size_t> code;
    std::optional<std::size_t> check;
    std::optional<std::size_t> catalogue;  // the tube catalogue of the row's section
    std::vector<std::optional<std::string>> keys;  // per column: the input it sets
};

// The columns of the header (any letter case). Throws BatchColumnTwice when two columns
// set the same thing.
Columns columnsOf(const CsvRecord& header);

// The inputs the command line gave, which the rows' cells override.
codes::InputTexts commandLineTexts(const Options& options);

}  // namespace valdrin::cli
