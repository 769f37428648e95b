/*
 * Decodes a picture strictly as PNG; a failed read gives a null image.
 */
#include "png.h"

#include <QImageReader>

namespace Skin {

QImage readPng(const QString &path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace Skin
