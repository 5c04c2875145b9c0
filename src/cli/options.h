#pragma once
// The command line of valdrin-cli.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "column_inputs.h"

namespace valdrin::cli {

struct Options {
    ColumnInputs inputs;  // the defaults, overridden by --d, --le, ...
    std::array<bool, kInputCount> given{};  // which inputs the command line set
    bool json = false;
    bool trials = false;
    bool help = false;
    bool version = false;
    std::optional<std::string> batch;  // a file name, or "-" for standard input
};

struct ParsedOptions {
    Options options;
    std::string error;  // non-empty: a one-line usage error
};

// The word after a value option is always its value, even when it begins with "-".
// "--opt=VALUE" is the same as "--opt VALUE". A later option overrides an earlier one.
ParsedOptions parseOptions(std::span<const std::string_view> args);

// The --help text.
std::string_view helpText();

}  // namespace valdrin::cli
