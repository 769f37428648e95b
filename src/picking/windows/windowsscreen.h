#pragma once

#include "picking/screensource.h"

#include <memory>

class WindowsMonitorProfiles;

// The Windows desktop as the loupe reads it, in physical pixels (the program is per-monitor DPI
// aware): the pointer, the monitors and the pixels through GDI, and the monitors' colour profiles.
class WindowsScreen : public ScreenSource
{
public:
    WindowsScreen();
    ~WindowsScreen() override;

    // Reads the monitors' colour profiles afresh, as they may have been set since the last pick;
    // apply: whether a pixel on a monitor with one is taken in sRGB.
    void readProfiles(bool apply);

    QPoint pointer() const override;
    // The nearest monitor where none shows the point.
    QRect monitorAt(const QPoint &point) const override;
    QImage read(const QRect &area) const override;

#ifdef TINTORA_DISPLAY_PROFILES
protected:
    const DisplayProfile *profileAt(const QPoint &point) const override;

private:
    std::unique_ptr<WindowsMonitorProfiles> m_profiles;
#endif
};
