#pragma once
// Runs valdrin-cli in-process and keeps what it printed.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli.h"

struct CliResult {
    int status;
    std::string out;
    std::string err;
};

inline CliResult runCliInProcess(const std::vector<std::string>& args, std::FILE* input = nullptr)
{
    const std::vector<std::string_view> views(args.begin(), args.end());
    valdrin::cli::OutputBuffer out, err;
    const int status = valdrin::cli::runCli(views, out, err, input);
    return {status, out.text(), err.text()};
}
