// valdrin-cli: the column designer on the command line. See --help.

#include <cstdio>
#include <string_view>
#include <vector>

#include "cli.h"
#include "exit_status.h"

int main(int argc, char** argv)
{
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    int status;
    {
        valdrin::cli::OutputBuffer out(stdout);
        valdrin::cli::OutputBuffer errors(stderr);
        status = valdrin::cli::runCli(args, out, errors, stdin);
    }
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? status : valdrin::cli::kExitError;
}
