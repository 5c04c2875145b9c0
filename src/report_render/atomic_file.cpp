#include "atomic_file.h"

#include <QSaveFile>

#include "failure/failure.h"

namespace valdrin::report_render {

namespace {

[[noreturn]] void notWritten(const QString& path, const QString& reason)
{
    throw Failure(FailureKind::FileNotWritten, (path + QStringLiteral(": ") + reason).toStdString());
}

}  // namespace

void writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        notWritten(path, file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        notWritten(path, reason);
    }
    if (!file.commit())
        notWritten(path, file.errorString());
}

}  // namespace valdrin::report_render
