#include "application_icon.h"

#include <QPixmap>
#include <QResource>

#include "icon_pixels.h"

namespace valdrin::app {

QIcon applicationIcon()
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        // Stored uncompressed, so these are the resource's own bytes, not a copy.
        const QByteArray pixels = QResource(QStringLiteral(":/icons/valdrin-%1.pixels").arg(size)).uncompressedData();
        icon.addPixmap(QPixmap::fromImage(iconImage(reinterpret_cast<const uchar*>(pixels.constData()), pixels.size())));
    }
    return icon;
}

}  // namespace valdrin::app
