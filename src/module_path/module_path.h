#pragma once
// The modules the Valdrin programs load on first use: where they are, the module folder
// (VALDRIN_MODULE_DIR in CMake) relative to the running program's own folder, the
// same in the build tree as in an installation, and their loading.

#include <string>

namespace valdrin {

// The path of the module file named fileName, e.g. "valdrin-window-extras.so".
std::string modulePath(const std::string& fileName);

// Loads the module at path (it stays loaded until the process ends: Qt keeps pointers
// into the libraries it brings) and gives its exported function entryName. Nothing when
// it cannot: loaderError then holds the loader's reason when the module did not load,
// and is empty when it loaded without that function.
void* moduleEntry(const std::string& path, const char* entryName, std::string& loaderError);

}  // namespace valdrin
