/*
 * Encodes every picture into a finished byte block first, then writes a directory of sizes and
 * offsets followed by the blocks. Paletted pictures are reduced by median cut to 8-bit indices
 * with a one-bit mask; the others become 32-bit bitmaps or PNG data. The encoders share one
 * transparency test and one mask layout, so colours, mask and header sizes agree. The output is
 * opened only after all the encoding, so an oversized picture leaves an existing file untouched.
 */
#include "icowriter.h"

#include <QBuffer>
#include <QDataStream>
#include <QFile>

#include <algorithm>

namespace {

constexpr int PaletteSize = 256;

// Alpha 127 is transparent and 128 opaque. Palette, indices and mask must all use this same test
// to agree on each pixel.
bool isTransparent(QRgb pixel)
{
    return qAlpha(pixel) < 128;
}

// QRgb is 0xAARRGGBB, so index 0 is blue, 1 green and 2 red.
int channel(QRgb colour, int index)
{
    return (colour >> (8 * index)) & 0xff;
}

struct Spread
{
    int channel = 0;
    int range = 0;
};

// The box must not be empty, as both iterators are dereferenced. A range of 0 means that all its
// pixels have one colour.
Spread widestChannel(const QList<QRgb> &box)
{
    Spread widest;
    for (int c = 0; c < 3; ++c) {
        const auto [low, high] = std::minmax_element(box.cbegin(), box.cend(), [c](QRgb a, QRgb b) {
            return channel(a, c) < channel(b, c);
        });
        const int range = channel(*high, c) - channel(*low, c);
        if (range > widest.range)
            widest = {c, range};
    }
    return widest;
}

// Adding n / 2 rounds to nearest: 10 and 11 give (21 + 1) / 2 = 11. Duplicates stay in the box, so
// frequent colours weigh more. An empty box would divide by zero.
QRgb average(const QList<QRgb> &box)
{
    qint64 red = 0, green = 0, blue = 0;
    for (const QRgb colour : box) {
        red += qRed(colour);
        green += qGreen(colour);
        blue += qBlue(colour);
    }
    const qint64 n = box.size();
    return qRgb(int((red + n / 2) / n), int((green + n / 2) / n), int((blue + n / 2) / n));
}

// Median cut: keep halving the box of pixels that spans the widest channel range.
QList<QRgb> medianCut(const QList<QRgb> &pixels, int colours)
{
    QList<QList<QRgb>> boxes = {pixels};
    // Each pass adds one box, so the palette never exceeds the requested number of colours.
    while (boxes.size() < colours) {
        const auto box = std::max_element(boxes.begin(), boxes.end(), [](auto &a, auto &b) {
            return widestChannel(a).range < widestChannel(b).range;
        });
        const Spread spread = widestChannel(*box);
        // If even the widest box has a single colour, no split can help and the palette stays
        // shorter. A range above 0 also guarantees two pixels, so neither half below is empty.
        if (spread.range == 0)
            break;
        std::sort(box->begin(), box->end(),
                  [c = spread.channel](QRgb a, QRgb b) { return channel(a, c) < channel(b, c); });
        // The upper half is copied out before the box shrinks: 5 pixels leave 2 here and move 3.
        // Appending comes last because it may reallocate the list and invalidate box.
        const QList<QRgb> upper = box->sliced(box->size() / 2);
        box->resize(box->size() / 2);
        boxes.append(upper);
    }
    QList<QRgb> palette;
    for (const QList<QRgb> &box : boxes)
        palette.append(average(box));
    return palette;
}

// Index 0 is black and reserved for transparent pixels, as Windows XORs them onto the screen.
QImage toIndexed(const QImage &image)
{
    QList<QRgb> opaque;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (!isTransparent(pixel))
                opaque.append(pixel | 0xff000000);
        }
    }
    // One entry is taken here, which leaves 255 for the median cut. A fully transparent picture
    // keeps black alone.
    QList<QRgb> palette = {qRgb(0, 0, 0)};
    if (!opaque.isEmpty())
        palette += medianCut(opaque, PaletteSize - 1);

    // Going through RGB32 drops the alpha, so pixels are matched to the palette by colour alone.
    QImage indexed = image.convertToFormat(QImage::Format_RGB32)
                         .convertToFormat(QImage::Format_Indexed8, palette);
    // The conversion gave transparent pixels the entry nearest to their hidden colour, so they are
    // put back to index 0 afterwards.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isTransparent(image.pixel(x, y)))
                indexed.setPixel(x, y, 0);
        }
    }
    return indexed;
}

// The fields follow the stream's byte order, so callers set little-endian first.
void writeBitmapHeader(QDataStream &out, QSize size, quint16 bitCount, quint32 colours,
                       quint32 pixelBytes)
{
    out << quint32(40);               // biSize
    out << qint32(size.width());      // biWidth
    out << qint32(size.height() * 2); // biHeight: the colour bitmap and the mask together
    out << quint16(1) << bitCount;    // biPlanes, biBitCount
    out << quint32(0) << pixelBytes;  // biCompression (BI_RGB), biSizeImage
    out << qint32(0) << qint32(0);    // biXPelsPerMeter, biYPelsPerMeter
    out << colours << quint32(0);     // biClrUsed, biClrImportant
}

// Stored bottom-up, as bitmaps are; a set bit marks a transparent pixel.
void writeMask(QDataStream &out, const QImage &image)
{
    // One bit per pixel, padded to whole 32-bit words: a width of 48 gives 79 / 32 * 4 = 8 bytes,
    // 6 of them used.
    const int maskStride = (image.width() + 31) / 32 * 4;
    for (int y = image.height() - 1; y >= 0; --y) {
        QByteArray row(maskStride, '\0');
        for (int x = 0; x < image.width(); ++x) {
            // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1.
            if (isTransparent(image.pixel(x, y)))
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        }
        out.writeRawData(row.constData(), row.size());
    }
}

// Has to match what writeMask emits, since the header announces the size beforehand: 8 * 48 = 384
// bytes for 48x48.
int maskBytes(const QImage &image)
{
    return (image.width() + 31) / 32 * 4 * image.height();
}

// A 48x48 picture takes 40 bytes of header, 1024 of palette, 2304 of indices and 384 of mask. The
// mask is made from the original image because the indexed one has lost its alpha.
QByteArray paletted(const QImage &image)
{
    const QImage indexed = toIndexed(image);
    // Bitmap rows are padded to whole 32-bit words.
    const int colourStride = (image.width() + 3) / 4 * 4;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    writeBitmapHeader(out, image.size(), 8, PaletteSize,
                      quint32(colourStride * image.height() + maskBytes(image)));
    // Unused entries are filled with black, as the header promises the full 256.
    for (int i = 0; i < PaletteSize; ++i) {
        const QRgb colour = i < indexed.colorCount() ? indexed.color(i) : 0;
        out << quint8(qBlue(colour)) << quint8(qGreen(colour)) << quint8(qRed(colour)) << quint8(0);
    }
    for (int y = image.height() - 1; y >= 0; --y) {
        QByteArray row(colourStride, '\0');
        std::copy_n(indexed.constScanLine(y), image.width(), row.begin());
        out.writeRawData(row.constData(), row.size());
    }
    writeMask(out, image);
    return bytes;
}

// Blue, green, red and alpha, bottom-up; the mask still follows, for programs that read it.
QByteArray trueColour(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const int rowBytes = argb.width() * 4;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    writeBitmapHeader(out, argb.size(), 32, 0, quint32(rowBytes * argb.height() + maskBytes(argb)));
    // A little-endian 0xAARRGGBB word comes out as blue, green, red, alpha. Four bytes per pixel
    // need no row padding.
    for (int y = argb.height() - 1; y >= 0; --y) {
        for (int x = 0; x < argb.width(); ++x)
            out << quint32(argb.pixel(x, y));
    }
    writeMask(out, argb);
    return bytes;
}

QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
    return bytes;
}

// The paletted flag wins over size, so a paletted picture is never stored as PNG. For the rest the
// width alone decides.
QByteArray encoded(const IcoWriter::Picture &picture)
{
    if (picture.paletted)
        return paletted(picture.image);
    return picture.image.width() >= 256 ? png(picture.image) : trueColour(picture.image);
}

} // namespace

bool IcoWriter::write(const QList<Picture> &pictures, const QString &fileName)
{
    QList<QByteArray> images;
    for (const Picture &picture : pictures) {
        // The directory has one byte per side, with 256 wrapping to 0, so anything larger could
        // not be described.
        if (picture.image.width() > 256 || picture.image.height() > 256)
            return false;
        images.append(encoded(picture));
    }

    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(pictures.size()); // ICONDIR: reserved, icon, count
    // The first block follows the 6-byte header and 16 bytes per entry: nine pictures start at
    // 150.
    auto offset = quint32(6 + 16 * pictures.size());
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        const QImage &image = pictures[i].image;
        // ICONDIRENTRY: 0 stands for 256 pixels, and for 256 colours or more.
        out << quint8(image.width() & 0xff) << quint8(image.height() & 0xff);
        out << quint8(0) << quint8(0);                               // bColorCount, bReserved
        out << quint16(1) << quint16(pictures[i].paletted ? 8 : 32); // wPlanes, wBitCount
        out << quint32(images[i].size()) << offset;                  // dwBytesInRes, offset
        offset += quint32(images[i].size());
    }
    // The offsets assume this order and no gaps between blocks.
    for (const QByteArray &image : images)
        out.writeRawData(image.constData(), image.size());
    // Flushing brings out errors in data that was still buffered.
    return out.status() == QDataStream::Ok && file.flush();
}
