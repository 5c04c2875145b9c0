#pragma once
// Writing a file whole or not at all.

#include <QByteArray>
#include <QString>

namespace valdrin::report_render {

// Writes the bytes into a temporary file next to path and renames it over path only
// when all of them are written: a reader never sees a half-written file, and a failure
// leaves neither the target changed nor the temporary file behind. A failure (missing
// folder, no permission, disk full) throws Failure(FileNotWritten) with the path and
// the system's reason.
void writeFileAtomically(const QString& path, const QByteArray& bytes);

}  // namespace valdrin::report_render
