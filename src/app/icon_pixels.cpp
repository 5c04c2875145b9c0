#include "icon_pixels.h"

#include <cstring>

namespace valdrin::app {

namespace {
constexpr qint64 kHeader = 4 * sizeof(qint32);
}

QByteArray iconPixels(const QImage& image)
{
    const qint32 header[4] = {image.width(), image.height(), qint32(image.bytesPerLine()), qint32(image.format())};
    QByteArray bytes(reinterpret_cast<const char*>(header), kHeader);
    bytes.append(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    return bytes;
}

QImage iconImage(const uchar* bytes, qint64 size)
{
    if (size < kHeader)
        return {};
    qint32 header[4];
    std::memcpy(header, bytes, kHeader);
    const auto [width, height, bytesPerLine, format] = header;
    if (width <= 0 || height <= 0 || format <= QImage::Format_Invalid || format >= QImage::NImageFormats ||
        size != kHeader + qint64(bytesPerLine) * height)
        return {};
    return QImage(bytes + kHeader, width, height, bytesPerLine, QImage::Format(format));
}

}  // namespace valdrin::app
