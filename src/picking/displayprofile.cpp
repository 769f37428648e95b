#include "displayprofile.h"

#include "core/pickedcolour.h"

#include <lcms2.h>

namespace {

using Profile = std::unique_ptr<void, decltype(&cmsCloseProfile)>;

} // namespace

DisplayProfile::DisplayProfile(Transform transform) : m_transform(std::move(transform)) {}

std::optional<DisplayProfile> DisplayProfile::fromIcc(std::string_view iccBytes)
{
    const Profile monitor(cmsOpenProfileFromMem(iccBytes.data(), iccBytes.size()),
                          &cmsCloseProfile);
    if (!monitor || cmsGetColorSpace(monitor.get()) != cmsSigRgbData)
        return std::nullopt;
    const Profile srgb(cmsCreate_sRGBProfile(), &cmsCloseProfile);
    // In floating point, so that each channel is rounded once, at the end, as lcms2's own tools
    // round it; the transform keeps what it needs of the profiles.
    Transform transform(cmsCreateTransform(monitor.get(), TYPE_RGB_DBL, srgb.get(), TYPE_RGB_DBL,
                                           INTENT_RELATIVE_COLORIMETRIC, 0),
                        &cmsDeleteTransform);
    if (!transform)
        return std::nullopt;
    return DisplayProfile(std::move(transform));
}

Colour::Rgb DisplayProfile::toSrgb(const Colour::Rgb &pixel) const
{
    const double device[3] = {pixel.red / 255.0, pixel.green / 255.0, pixel.blue / 255.0};
    double srgb[3] = {};
    cmsDoTransform(m_transform.get(), device, srgb, 1);
    return Colour::fromUnitChannels(srgb[0], srgb[1], srgb[2]);
}
