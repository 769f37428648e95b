#pragma once

#include "colour/colour.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <optional>

class DisplayProfile;

// What a back end that reads the screen itself gives the loupe: the pointer, the monitors and
// the pixels, all in the screen's own pixels.
class ScreenSource
{
public:
    virtual ~ScreenSource() = default;

    virtual QPoint pointer() const = 0;
    // The monitor showing point, within the screen, asked afresh each time: the layout may change
    // while a pick lasts.
    virtual QRect monitorAt(const QPoint &point) const = 0;
    // The pixels of area as 0xFFRRGGBB; those outside the screen are left grey.
    virtual QImage read(const QRect &area) const = 0;
    // The sRGB colour a pixel at point stands for where its monitor has a colour profile; none
    // where the pixel is taken as it is.
    virtual std::optional<Colour::Rgb> profileColour(const QPoint &point,
                                                     const Colour::Rgb &pixel) const;

protected:
    // The colour profile of the monitor at point, where profiles are applied; null where none is.
    virtual const DisplayProfile *profileAt(const QPoint &) const { return nullptr; }
};
