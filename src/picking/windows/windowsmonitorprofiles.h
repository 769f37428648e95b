#pragma once

#include "picking/displayprofile.h"

#include <QPoint>
#include <QRect>

#include <optional>
#include <vector>

// The colour profiles of the desktop's monitors, as Windows' colour management sets them: each
// monitor's display device's ICC profile. The system's own sRGB profile, every monitor's where
// none is set, is left out, as are profiles that cannot be read: their pixels are sRGB as they
// are. All are read once, when made.
class WindowsMonitorProfiles
{
public:
    WindowsMonitorProfiles();

    // The profile of the monitor at a point in physical pixels; null where it has none.
    const DisplayProfile *at(const QPoint &point) const;

private:
    struct Monitor
    {
        QRect area;
        std::optional<DisplayProfile> profile;
    };

    std::vector<Monitor> m_monitors;
};
