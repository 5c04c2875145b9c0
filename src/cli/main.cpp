// valdrin-cli: the column designer on the command line. See --help.

#include <cstdio>
#include <string_view>
#include <vector>

#include "cli.h"

int main(int argc, char** argv)
{
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    valdrin::cli::OutputBuffer out(stdout);
    valdrin::cli::OutputBuffer errors(stderr);
    return valdrin::cli::runCli(args, out, errors, stdin);
}
