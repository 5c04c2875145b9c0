#include "application_icon.h"

#include <QImageReader>
#include <QPixmap>

namespace valdrin::app {

QIcon applicationIcon()
{
    // Read as PNG outright: an icon given by file name has Qt ask every image-format
    // plugin whether it reads the file, which loads them all (and the SVG library with
    // them) before the window can be shown.
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        QImageReader reader(QStringLiteral(":/icons/valdrin-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

}  // namespace valdrin::app
