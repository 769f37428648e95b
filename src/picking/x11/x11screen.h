#pragma once

#include "picking/screensource.h"

#include <memory>

#include <xcb/xcb.h>

class MonitorLayout;
class MonitorProfiles;
class ScreenPixels;

// An X screen as the loupe reads it, through the application's xcb connection: the pointer and
// the pixels of the root window, the monitors as RandR names them, and their colour profiles.
class X11Screen : public ScreenSource
{
public:
    // applyProfiles: whether a pixel on a monitor with a colour profile is taken in sRGB; the
    // profiles are read now, as a colour manager may have set them since the last pick.
    X11Screen(xcb_connection_t *connection, xcb_screen_t *screen, bool applyProfiles);
    ~X11Screen() override;

    // Only true-colour screens keep their channels in the pixel values themselves.
    bool isReadable() const;

    QPoint pointer() const override;
    QRect monitorAt(const QPoint &point) const override;
    QImage read(const QRect &area) const override;

protected:
#ifdef TINTORA_DISPLAY_PROFILES
    const DisplayProfile *profileAt(const QPoint &point) const override;
#endif

private:
    xcb_connection_t *m_connection;
    xcb_window_t m_root;
    std::unique_ptr<ScreenPixels> m_pixels;
    std::unique_ptr<MonitorLayout> m_monitors;
#ifdef TINTORA_DISPLAY_PROFILES
    std::unique_ptr<MonitorProfiles> m_profiles;
#endif
};
