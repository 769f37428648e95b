#ifndef ICOWRITER_H
#define ICOWRITER_H

#include <QImage>
#include <QList>
#include <QString>

namespace IcoWriter {

// One picture of an icon: in 256 colours with a transparency mask, where pixels with alpha below
// one half are transparent; or in 32-bit colour with its alpha, PNG-compressed from 256 pixels.
struct Picture
{
    QImage image;
    bool paletted = false;
};

// Writes the pictures, in their order, into one .ico.
bool write(const QList<Picture> &pictures, const QString &fileName);

} // namespace IcoWriter

#endif
