#pragma once

#include "colour/pickedcolour.h"

#include <QImage>
#include <QRect>

#include <xcb/xcb.h>

// The pixels of an X screen, read from its root window in the screen's own pixels, so that
// no display scale stands between a point and the pixel at it.
class ScreenPixels
{
public:
    ScreenPixels(xcb_connection_t *connection, const xcb_screen_t *screen);

    // Only true-colour screens keep their channels in the pixel values themselves.
    bool isReadable() const { return m_bytesPerPixel > 0; }

    // The root window as it is now: its size follows the screen's layout, which may change
    // while a pick lasts (a monitor added, turned off or given another mode).
    QRect bounds() const;

    // The pixels of area as 0xFFRRGGBB; those outside the screen are left grey.
    QImage read(const QRect &area) const;

private:
    xcb_connection_t *m_connection;
    xcb_window_t m_root;
    Colour::PixelFormat m_format;
    int m_bytesPerPixel = 0;
    int m_scanlinePad = 32;
    bool m_mostSignificantFirst = false;
};
