#pragma once

#include "colour/colour.h"

#include <memory>
#include <optional>
#include <string_view>

// A monitor's ICC profile as lcms2 reads it: the colour of one of its pixels, which is in the
// monitor's own colour space, turned into sRGB's, relative colorimetric.
class DisplayProfile
{
public:
    // The profile in iccBytes; none where they are no RGB profile lcms2 can turn into sRGB, or
    // where lcms2 is not installed.
    static std::optional<DisplayProfile> fromIcc(std::string_view iccBytes);

    // The sRGB colour that looks as the pixel does on the monitor, each channel rounded.
    Colour::Rgb toSrgb(const Colour::Rgb &pixel) const;

private:
    using Transform = std::unique_ptr<void, void (*)(void *)>;
    explicit DisplayProfile(Transform transform);

    Transform m_transform;
};
