#include "application_icon.h"

namespace valdrin::app {

QIcon applicationIcon()
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/valdrin-%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace valdrin::app
