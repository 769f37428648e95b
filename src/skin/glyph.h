#pragma once

#include <QColor>
#include <QImage>

namespace Skin {

// The 9 x 9 pictures of the window buttons.
enum class Glyph { Close, Minimise, About };

constexpr int glyphSize = 9;

// The grey a glyph is drawn in while its button is up; pressed, every glyph is black.
QColor glyphInk(Glyph glyph);

// The glyph in the given ink, transparent around it, each mask pixel a scale x scale block.
QImage glyphImage(Glyph glyph, const QColor &ink, int scale);

} // namespace Skin
