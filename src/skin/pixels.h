#pragma once

#include <QImage>
#include <QString>

namespace Skin {

// One of the program's pictures, e.g. ":/skin/main.pixels". The resources hold them as the
// pixels the screen takes, made from the PNGs in assets/ when the program is built: the image
// returned reads them in place, with nothing decoded or copied. A PNG would be decoded and
// converted at start-up, and through QImageReader Qt would first list every image-format plugin
// on disk and read each one's metadata.
QImage readPixels(const QString &path);

} // namespace Skin
