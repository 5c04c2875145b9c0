// Build step: decodes one rendered icon PNG and writes its pixels for the program's
// resources (icon_pixels.h).
//
//   valdrin_icon_pixels IN.png OUT.pixels

#include <QFile>
#include <QImageReader>
#include <cstdio>

#include "icon_pixels.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: valdrin_icon_pixels IN.png OUT.pixels\n", stderr);
        return 2;
    }
    // Read as the program read the PNGs before: PNG outright, no other format tried.
    QImageReader reader(QString::fromLocal8Bit(argv[1]), "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (image.isNull()) {
        std::fprintf(stderr, "valdrin_icon_pixels: %s: %s\n", argv[1], qPrintable(reader.errorString()));
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(valdrin::app::iconPixels(image)) < 0 || !out.flush()) {
        std::fprintf(stderr, "valdrin_icon_pixels: %s: %s\n", argv[2], qPrintable(out.errorString()));
        return 1;
    }
    return 0;
}
