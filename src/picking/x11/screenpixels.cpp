/*
 * Turns a rectangle of an X root window into a QImage. The constructor works out once how the
 * server lays out a pixel: channel masks, bytes per pixel, row padding and byte order. read clips
 * the request to the root window's present size, fetches it and converts it pixel by pixel with
 * that layout; where the fetch fails the image stays grey.
 */
#include "screenpixels.h"

#include "xcb/xcbreply.h"

namespace {

const xcb_visualtype_t *rootVisual(const xcb_screen_t *screen)
{
    for (auto depths = xcb_screen_allowed_depths_iterator(screen); depths.rem;
         xcb_depth_next(&depths)) {
        for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem;
             xcb_visualtype_next(&visuals)) {
            if (visuals.data->visual_id == screen->root_visual)
                return visuals.data;
        }
    }
    return nullptr;
}

// Depth is not the size in memory: pixels of depth 24 are commonly stored in 32 bits, and the
// server lists which size goes with which depth.
const xcb_format_t *pixmapFormat(const xcb_setup_t *setup, int depth)
{
    for (auto formats = xcb_setup_pixmap_formats_iterator(setup); formats.rem;
         xcb_format_next(&formats)) {
        if (formats.data->depth == depth)
            return formats.data;
    }
    return nullptr;
}

} // namespace

ScreenPixels::ScreenPixels(xcb_connection_t *connection, const xcb_screen_t *screen)
    : m_connection(connection), m_root(screen->root)
{
    const xcb_setup_t *setup = xcb_get_setup(connection);
    const xcb_visualtype_t *visual = rootVisual(screen);
    const xcb_format_t *format = pixmapFormat(setup, screen->root_depth);
    // Returning early leaves m_bytesPerPixel at 0, which is what isReadable tests. Pixels must
    // fill whole bytes and fit the 32 bits that read converts from.
    if (!visual || !format || format->bits_per_pixel % 8 != 0 || format->bits_per_pixel > 32)
        return;
    if (visual->_class != XCB_VISUAL_CLASS_TRUE_COLOR &&
        visual->_class != XCB_VISUAL_CLASS_DIRECT_COLOR)
        return;
    m_format = {visual->red_mask, visual->green_mask, visual->blue_mask};
    m_bytesPerPixel = format->bits_per_pixel / 8;
    m_scanlinePad = format->scanline_pad;
    m_mostSignificantFirst = setup->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST;
}

// The screen's size in the connection's setup is the one at connecting, so it is asked afresh.
QRect ScreenPixels::bounds() const
{
    const auto reply = xcbReply(
        xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, m_root), nullptr));
    return reply ? QRect(0, 0, reply->width, reply->height) : QRect();
}

QImage ScreenPixels::read(const QRect &area) const
{
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(Qt::gray);
    // The server refuses a rectangle that reaches outside the root window, so only the part inside
    // is asked for.
    const QRect inside = area & bounds();
    if (inside.isEmpty() || !isReadable())
        return image;

    const auto reply = xcbReply(xcb_get_image_reply(
        m_connection,
        xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, inside.x(), inside.y(),
                      inside.width(), inside.height(), ~0u),
        nullptr));
    // The screen may have shrunk since bounds asked for its size, and the request then fails.
    if (!reply)
        return image;

    const int bitsPerRow = inside.width() * m_bytesPerPixel * 8;
    // Rows are padded up to a multiple of m_scanlinePad bits: 5 pixels of 3 bytes are 120 bits,
    // which a pad of 32 makes 128, or 16 bytes.
    const int bytesPerRow = (bitsPerRow + m_scanlinePad - 1) / m_scanlinePad * m_scanlinePad / 8;
    if (xcb_get_image_data_length(reply.get()) < bytesPerRow * inside.height())
        return image;

    const unsigned char *data = xcb_get_image_data(reply.get());
    // With area starting at x = -3 and inside at 0 the offset is 3, so columns 0 to 2 stay grey.
    const QPoint offset = inside.topLeft() - area.topLeft();
    for (int y = 0; y < inside.height(); ++y) {
        const unsigned char *row = data + y * bytesPerRow;
        for (int x = 0; x < inside.width(); ++x) {
            const std::uint32_t pixel = Colour::readPixel(row + x * m_bytesPerPixel,
                                                          m_bytesPerPixel, m_mostSignificantFirst);
            const Colour::Rgb colour = Colour::fromPixel(pixel, m_format);
            image.setPixel(offset.x() + x, offset.y() + y,
                           qRgb(colour.red, colour.green, colour.blue));
        }
    }
    return image;
}
