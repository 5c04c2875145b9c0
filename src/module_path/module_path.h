#pragma once
// Where the Valdrin programs find the modules they load on first use: the module folder
// (VALDRIN_MODULE_DIR in CMake) relative to the running program's own folder, the
// same in the build tree as in an installation.

#include <string>

namespace valdrin {

// The path of the module file named fileName, e.g. "valdrin-window-extras.so".
std::string modulePath(const std::string& fileName);

}  // namespace valdrin
