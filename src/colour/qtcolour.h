#pragma once

#include "colour.h"

#include <QColor>

// The one bridge between a colour's channels and Qt's QColor. Header-only, so the core itself
// stays plain C++ and only what already uses Qt includes this.
namespace Colour {

// Through the 32-bit colour value, so each channel is truncated to its low eight bits.
inline QColor toQColor(Rgb rgb)
{
    const std::uint32_t value = colourValue(rgb);
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int(value >> 16));
}

inline Rgb fromQColor(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return {rgb.red(), rgb.green(), rgb.blue()};
}

} // namespace Colour
