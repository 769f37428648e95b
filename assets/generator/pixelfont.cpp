/*
 * Draws text from a built-in table of 5x7 letter patterns. The text is first set into a
 * one-byte-per-pixel mask whose size comes from textSize, and drawText then walks that mask twice,
 * for the outline and for the shaded letters. Measuring and drawing share the same spacing and
 * border, so callers can place text by its measured size.
 */
#include "pixelfont.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPainter>

#include <array>

namespace {

constexpr int GlyphWidth = 5;
constexpr int GlyphHeight = 7;
constexpr int Advance = GlyphWidth + 1;

using Glyph = std::array<const char *, GlyphHeight>;

// Holds only the characters listed; letterMask ends the program on any other. Every row needs five
// characters, since it is indexed by column.
const QHash<QChar, Glyph> &glyphs()
{
    static const QHash<QChar, Glyph> table = {
        {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
        {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
        {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
        {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
        {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
        {'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
        {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
        {'N', {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},
        {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
        {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
        {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
        {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
        {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
        {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"}},
        {' ', {".....", ".....", ".....", ".....", ".....", ".....", "....."}},
    };
    return table;
}

// White where a letter is lit, with a free border for the outline.
QImage letterMask(const QString &text, int cell)
{
    QImage mask(PixelFont::textSize(text, cell), QImage::Format_Grayscale8);
    mask.fill(Qt::black);
    QPainter painter(&mask);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto glyph = glyphs().constFind(text.at(i));
        if (glyph == glyphs().cend())
            qFatal("No pixel glyph for '%s'", qPrintable(text.at(i)));
        // The leading 1 skips the outline border. With cell 2, the second letter starts at x = 1 +
        // 6 * 2 = 13.
        for (int row = 0; row < GlyphHeight; ++row) {
            for (int column = 0; column < GlyphWidth; ++column) {
                if ((*glyph)[row][column] == '#')
                    painter.fillRect(1 + (int(i) * Advance + column) * cell, 1 + row * cell, cell,
                                     cell, Qt::white);
            }
        }
    }
    return mask;
}

// Reads one byte per pixel, so the mask has to be in an 8-bit format.
template <typename Paint> void forEachLitPixel(const QImage &mask, Paint paint)
{
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            if (mask.constScanLine(y)[x])
                paint(x, y);
        }
    }
}

// A slight top-to-bottom shade makes the capitals read as raised.
QColor letterShade(int y, int height)
{
    // At height 16, row 1 gives 252 - 3 = 249 and row 14 gives 252 - 49 = 203.
    const int level = 252 - 56 * y / height;
    return QColor(level, level, level);
}

} // namespace

QSize PixelFont::textSize(const QString &text, int cell)
{
    // The gap after the last letter is left out: five letters at cell 2 are (30 - 1) * 2 + 2 = 60
    // wide and 16 high.
    const int letters = int(text.size());
    return QSize((letters * Advance - 1) * cell + 2, GlyphHeight * cell + 2);
}

void PixelFont::drawText(QPainter &painter, QPoint topLeft, const QString &text, int cell)
{
    const QImage mask = letterMask(text, cell);
    const QColor outline(34, 34, 34);
    painter.save();
    painter.translate(topLeft);
    // Each lit pixel darkens its 3x3 neighbourhood. The whole outline must be finished before the
    // letters, or it would cover neighbouring pixels already shaded.
    forEachLitPixel(mask, [&](int x, int y) { painter.fillRect(x - 1, y - 1, 3, 3, outline); });
    forEachLitPixel(
        mask, [&](int x, int y) { painter.fillRect(x, y, 1, 1, letterShade(y, mask.height())); });
    painter.restore();
}
