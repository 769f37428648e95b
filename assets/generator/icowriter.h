#ifndef ICOWRITER_H
#define ICOWRITER_H

#include <QImage>
#include <QString>

namespace IcoWriter {

// Writes a single-image 256-colour .ico; pixels with alpha below one half become transparent.
bool write(const QImage &image, const QString &fileName);

} // namespace IcoWriter

#endif
