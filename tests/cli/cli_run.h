#pragma once
// Runs valdrin-cli, in-process or as the real program, and keeps what it printed.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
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

inline std::string readFile(const std::string& path)
{
    std::ostringstream s;
    s << std::ifstream(path, std::ios::binary).rdbuf();
    return s.str();
}

// The real program through the shell: arguments as shell words, input on standard input.
inline CliResult runProgram(const std::string& arguments, const std::string& input = "")
{
    const std::string dir = testing::TempDir() + std::to_string(getpid()) + "_";
    const std::string in = dir + "valdrin_cli_in", out = dir + "valdrin_cli_out", err = dir + "valdrin_cli_err";
    std::ofstream(in, std::ios::binary) << input;
    const std::string command =
        std::string("'") + VALDRIN_CLI_PATH + "' " + arguments + " <'" + in + "' >'" + out + "' 2>'" + err + "'";
    const int raw = std::system(command.c_str());
    CliResult r{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readFile(out), readFile(err)};
    for (const std::string& f : {in, out, err})
        std::remove(f.c_str());
    return r;
}

// The lines of a text, each one argument (a golden case's arguments).
inline std::vector<std::string> argumentLines(const std::string& text)
{
    std::vector<std::string> args;
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        args.push_back(text.substr(start, end - start));
    return args;
}
