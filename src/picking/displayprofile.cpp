#include "displayprofile.h"

#include "colour/pickedcolour.h"
#include "lcms2library.h"

#include <lcms2.h>

namespace {

// lcms2 is loaded with the first profile, not with the program: a library loaded at start-up
// costs every start its page faults, and most starts never pick on a monitor with a profile.
struct Lcms2
{
    decltype(&cmsOpenProfileFromMem) openProfileFromMem;
    decltype(&cmsCloseProfile) closeProfile;
    decltype(&cmsGetColorSpace) getColorSpace;
    decltype(&cmsCreate_sRGBProfile) createSrgbProfile;
    decltype(&cmsCreateTransform) createTransform;
    decltype(&cmsDoTransform) doTransform;
    decltype(&cmsDeleteTransform) deleteTransform;
};

template <typename Function> bool resolve(void *library, const char *name, Function &function)
{
    function = reinterpret_cast<Function>(Lcms2Library::symbol(library, name));
    return function != nullptr;
}

std::optional<Lcms2> loadLcms2()
{
    void *library = Lcms2Library::open();
    if (!library)
        return std::nullopt;
    Lcms2 lcms2{};
    if (resolve(library, "cmsOpenProfileFromMem", lcms2.openProfileFromMem) &&
        resolve(library, "cmsCloseProfile", lcms2.closeProfile) &&
        resolve(library, "cmsGetColorSpace", lcms2.getColorSpace) &&
        resolve(library, "cmsCreate_sRGBProfile", lcms2.createSrgbProfile) &&
        resolve(library, "cmsCreateTransform", lcms2.createTransform) &&
        resolve(library, "cmsDoTransform", lcms2.doTransform) &&
        resolve(library, "cmsDeleteTransform", lcms2.deleteTransform))
        return lcms2;
    Lcms2Library::close(library);
    return std::nullopt;
}

// Null where lcms2 is not installed.
const Lcms2 *lcms2()
{
    static const std::optional<Lcms2> library = loadLcms2();
    return library ? &*library : nullptr;
}

void closeProfile(void *profile)
{
    lcms2()->closeProfile(profile);
}

void deleteTransform(void *transform)
{
    lcms2()->deleteTransform(transform);
}

using Profile = std::unique_ptr<void, void (*)(void *)>;

} // namespace

DisplayProfile::DisplayProfile(Transform transform) : m_transform(std::move(transform)) {}

std::optional<DisplayProfile> DisplayProfile::fromIcc(std::string_view iccBytes)
{
    const Lcms2 *lcms = lcms2();
    if (!lcms)
        return std::nullopt;
    const Profile monitor(lcms->openProfileFromMem(iccBytes.data(), iccBytes.size()),
                          &closeProfile);
    if (!monitor || lcms->getColorSpace(monitor.get()) != cmsSigRgbData)
        return std::nullopt;
    const Profile srgb(lcms->createSrgbProfile(), &closeProfile);
    // In floating point, so that each channel is rounded once, at the end, as lcms2's own tools
    // round it; the transform keeps what it needs of the profiles.
    Transform transform(lcms->createTransform(monitor.get(), TYPE_RGB_DBL, srgb.get(), TYPE_RGB_DBL,
                                              INTENT_RELATIVE_COLORIMETRIC, 0),
                        &deleteTransform);
    if (!transform)
        return std::nullopt;
    return DisplayProfile(std::move(transform));
}

Colour::Rgb DisplayProfile::toSrgb(const Colour::Rgb &pixel) const
{
    const double device[3] = {pixel.red / 255.0, pixel.green / 255.0, pixel.blue / 255.0};
    double srgb[3] = {};
    lcms2()->doTransform(m_transform.get(), device, srgb, 1);
    return Colour::fromUnitChannels(srgb[0], srgb[1], srgb[2]);
}
