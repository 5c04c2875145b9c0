#pragma once
// Writing a file whole or not at all (the report files of the window and of the command
// line).

#include <string>
#include <string_view>

namespace valdrin::report {

// Writes the bytes into a temporary file in the target's folder, flushes it to the disk
// and only then puts it in place: a reader never sees a half-written file, and a failure
// leaves neither the target changed nor the temporary file behind. With replace false an
// existing file is kept and the write fails. Throws Failure(FileNotWritten) with the
// path and the reason.
void writeFileAtomically(const std::string& path, std::string_view bytes, bool replace);

}  // namespace valdrin::report
