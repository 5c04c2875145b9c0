#pragma once
// The icon's pixels as the build stores them: each rendered PNG decoded once, when the
// program is built, by the same Qt reader the program would use, so that start-up only
// points an image at them. Decoding the seven PNGs took about a tenth of the window's
// start-up, and X11 needs every size before the window first shows.
//
// Layout: four 32-bit integers in the machine's byte order (width, height, bytes per
// line, QImage::Format), then the rows.

#include <QImage>
#include <QByteArray>

namespace valdrin::app {

QByteArray iconPixels(const QImage& image);

// An image over the stored bytes (no copy): they must outlive it. A null image when the
// bytes are not laid out as iconPixels writes them.
QImage iconImage(const uchar* bytes, qint64 size);

}  // namespace valdrin::app
