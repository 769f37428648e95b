/*
 * Converts a pixel through the profile that profileAt() finds for its point; without one, or
 * without TINTORA_DISPLAY_PROFILES, it returns nothing.
 */
#include "screensource.h"

#ifdef TINTORA_DISPLAY_PROFILES
#include "displayprofile.h"
#endif

std::optional<Colour::Rgb>
ScreenSource::profileColour([[maybe_unused]] const QPoint &point,
                            [[maybe_unused]] const Colour::Rgb &pixel) const
{
#ifdef TINTORA_DISPLAY_PROFILES
    if (const DisplayProfile *profile = profileAt(point))
        return profile->toSrgb(pixel);
#endif
    return std::nullopt;
}
