#include "pixels.h"

#include <QResource>

#include <array>
#include <cstring>

namespace Skin {

QImage readPixels(const QString &path)
{
    // Width, height and QImage format, as tintora-pixels writes them.
    std::array<quint32, 3> header;
    const QResource resource(path);
    if (resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() < qint64(sizeof header))
        return {};
    std::memcpy(header.data(), resource.data(), sizeof header);
    const auto [width, height, format] = header;
    if (resource.size() != qint64(sizeof header) + qint64(width) * height * 4)
        return {};
    const uchar *pixels = resource.data() + sizeof header;
    const QImage image(pixels, int(width), int(height), QImage::Format(format));
    // QImage wants its rows on 32-bit boundaries. They are there: every picture's size is a
    // multiple of four, and rcc's data array is aligned as the x86-64 ABI asks. Elsewhere they
    // may not be, and are copied.
    if (reinterpret_cast<quintptr>(pixels) % alignof(quint32) != 0)
        return image.copy();
    return image;
}

} // namespace Skin
