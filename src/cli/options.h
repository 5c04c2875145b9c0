#pragma once
// The command line of valdrin-cli.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "batch_encoding.h"
#include "codes/rule_set.h"
#include "column_inputs.h"
#include "catalogues/catalogue.h"

namespace valdrin::cli {

struct Options {
    ColumnInputs inputs;  // the defaults, overridden by --d, --le, ...
    std::array<bool, kInputCount> given{};  // which inputs the command line set

    // --code names a rule set other than the default (cecs28-90, whose runs keep the
    // design core's own path): its inputs are the options named after its inputs'
    // keys, kept here as given. --compare runs every rule set with the inputs of all
    // of them.
    const codes::RuleSet* code = nullptr;
    bool compare = false;
    codes::InputTexts codeInputs;
    bool json = false;
    bool trials = false;
    bool help = false;
    bool version = false;
    std::optional<std::string> batch;  // a file name, or "-" for standard input
    BatchEncoding encoding = BatchEncoding::Detect;
    bool excel = false;   // batch CSV in UTF-8 with a byte-order mark and CRLF line ends

    // Files beside the output: the calculation report of a single run (.pdf or .html),
    // its capacity curve (.svg), and one report per batch row in a folder.
    std::optional<std::string> report;
    std::optional<std::string> chart;
    std::optional<std::string> title;      // the member mark in the report's header
    std::optional<std::string> project;    // the project name (工程名称) in the report's header
    std::optional<std::string> chartNm;    // the N–M capacity envelope as SVG
    std::optional<std::string> reportDir;
    std::optional<std::string> markColumn;  // the batch column that names each report
    bool htmlReports = false;              // --report-format html: batch reports as HTML
    std::optional<std::size_t> jobs;       // --jobs: processes rendering batch reports (default: the cores)

    // A batch of members: the rows that share a member mark are one member, each row (or
    // the rows of one combination, one per station) a load combination.
    std::optional<std::string> memberColumn;       // --member-column
    std::optional<std::string> combinationColumn;  // --combination-column
    std::vector<std::pair<std::string, std::string>> columnMap;  // --map KEY=COLUMN,...
    std::optional<std::string> mapFile;            // --map-file: the same, one pair a line
    bool compressionNegative = false;              // --compression negative: the table's N is negative in compression
    bool combinations = false;                     // --combinations: one output row per combination
    // A tube catalogue: with --d its thinnest wall at that diameter, else its lightest
    // section (within --d-range, in the code's unit of d) that the code accepts.
    const catalogues::Catalogue* catalogue = nullptr;
    std::optional<std::pair<double, double>> diameterRange;  // --d-range MIN..MAX
    bool listCatalogues = false;  // --catalogues
    bool listSections = false;    // --list: the rows of --catalogue as CSV

    bool membersAsked() const
    {
        return memberColumn || combinationColumn || !columnMap.empty() || mapFile || combinations;
    }
};

struct ParsedOptions {
    Options options;
    std::string error;  // non-empty: a one-line usage error
};

// The word after a value option is always its value, even when it begins with "-".
// "--opt=VALUE" is the same as "--opt VALUE". A later option overrides an earlier one.
ParsedOptions parseOptions(std::span<const std::string_view> args);

}  // namespace valdrin::cli
