#pragma once

#include "monitorlayout.h"
#include "picking/displayprofile.h"

#include <QByteArray>
#include <QPoint>
#include <QRect>

#include <optional>
#include <string>
#include <vector>

#include <xcb/xcb.h>

// The colour profiles of an X screen's monitors, as a colour manager such as colord sets them:
// the RandR output's _ICC_PROFILE property, or else the root window's _ICC_PROFILE for the first
// monitor and _ICC_PROFILE_n for the n-th, numbered as Xinerama numbers them (the primary first).
// All are read once, when made; a profile that cannot be read is left out with one line on
// standard error.
class MonitorProfiles
{
public:
    MonitorProfiles(xcb_connection_t *connection, const xcb_screen_t *screen,
                    const MonitorLayout &layout);

    // The profile of the monitor at a point in the screen's own pixels; null where it has none.
    const DisplayProfile *at(const QPoint &nativePoint) const;

private:
    struct Monitor
    {
        QRect area;
        std::optional<DisplayProfile> profile;
    };

    void readMonitors(xcb_window_t root, const MonitorLayout &layout);
    QByteArray rootProfile(xcb_window_t root, int index) const;
    QByteArray outputProfile(const std::vector<xcb_randr_output_t> &outputs) const;
    // whose: the monitor, as the line on standard error names it.
    static std::optional<DisplayProfile> readProfile(const QByteArray &bytes,
                                                     const std::string &whose);

    xcb_connection_t *m_connection;
    xcb_atom_t m_profileAtom = XCB_NONE;
    std::vector<Monitor> m_monitors;
};
