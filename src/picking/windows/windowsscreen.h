#pragma once

#include "picking/screensource.h"

// The Windows desktop as the loupe reads it, in physical pixels (the program is per-monitor DPI
// aware): the pointer, the monitors and the pixels through GDI. Monitors' colour profiles are not
// read.
class WindowsScreen : public ScreenSource
{
public:
    QPoint pointer() const override;
    // The nearest monitor where none shows the point.
    QRect monitorAt(const QPoint &point) const override;
    QImage read(const QRect &area) const override;
};
