/*
 * Draws the window buttons' glyphs from text masks: glyphImage() looks up the mask and enlarges it
 * by a whole factor, in whatever ink the caller passes. glyphInk() supplies the grey separately,
 * so the same mask serves other inks.
 */
#include "glyph.h"

namespace Skin {

namespace {

using Mask = const char *[glyphSize];

// Top row first; X is ink, a dot is transparent.
constexpr Mask closeMask = {
    ".X.....X.", "XXX...XXX", ".XXX.XXX.", "..XXXXX..", "...XXX...",
    "..XXXXX..", ".XXX.XXX.", "XXX...XXX", ".X.....X.",
};
constexpr Mask minimiseMask = {
    ".........", ".........", ".........", ".........", ".........",
    ".........", ".........", "XXXXXXXXX", "XXXXXXXXX",
};
constexpr Mask aboutMask = {
    ".XXXXXXX.", ".XXXXXXX.", ".XX...XX.", ".XX...XX.", ".XXXXXXX.",
    ".XXXXXXX.", ".XX...XX.", ".XX...XX.", ".........",
};

// The reference stays valid after the call, as the masks are static.
const Mask &maskOf(Glyph glyph)
{
    switch (glyph) {
    case Glyph::Close:
        return closeMask;
    case Glyph::Minimise:
        return minimiseMask;
    case Glyph::About:
        break;
    }
    return aboutMask;
}

} // namespace

QColor glyphInk(Glyph glyph)
{
    switch (glyph) {
    case Glyph::Close:
        return {98, 98, 98};
    case Glyph::Minimise:
        return {103, 102, 102};
    case Glyph::About:
        break;
    }
    return {108, 108, 108};
}

QImage glyphImage(Glyph glyph, const QColor &ink, int scale)
{
    QImage image(glyphSize * scale, glyphSize * scale, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, and the loop sets only the inked ones.
    image.fill(Qt::transparent);
    const Mask &mask = maskOf(glyph);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Integer division repeats each mask pixel: at scale 2 the image is 18 x 18, and x = 4
            // and x = 5 both read column 2.
            if (mask[y / scale][x / scale] == 'X')
                image.setPixelColor(x, y, ink);
        }
    }
    return image;
}

} // namespace Skin
