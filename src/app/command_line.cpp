#include "command_line.h"

#include <string_view>

#include "version/version.h"

namespace valdrin::app {

namespace {

constexpr const char* kHelp =
    "Usage: valdrin [--version] [--help]\n"
    "\n"
    "Opens the Valdrin calculator window: sizes the steel tube of a concrete-filled\n"
    "circular steel tube column. For batch work and scripting use valdrin-cli.\n"
    "\n"
    "  --version  print the version and exit\n"
    "  --help     print this text and exit\n";

}  // namespace

std::optional<int> answerCommandLine(int argc, char** argv, std::FILE* out)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--version" || arg == "--help" || arg == "-h") {
            const bool written = arg == "--version" ? std::fprintf(out, "valdrin %s\n", kVersion) > 0
                                                    : std::fputs(kHelp, out) >= 0;
            return written && std::fflush(out) == 0 ? 0 : 1;
        }
    }
    return std::nullopt;
}

}  // namespace valdrin::app
