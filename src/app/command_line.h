#pragma once
// What the desktop program does with its own arguments: --version and --help answer on
// standard output without opening a window; every other argument (Qt's own, such as
// -platform) is left to Qt.

#include <cstdio>
#include <optional>

namespace valdrin::app {

// The exit status when an argument was answered, nothing when the window is to open.
std::optional<int> answerCommandLine(int argc, char** argv, std::FILE* out);

}  // namespace valdrin::app
