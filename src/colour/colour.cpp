/*
 * Packs the three channels into hex text or one integer, both keeping only each channel's low
 * eight bits.
 */
#include "colour.h"

namespace Colour {

std::string webCode(Rgb rgb)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string code;
    for (const int channel : {rgb.red, rgb.green, rgb.blue}) {
        // 200 gives 12 and 8, written as C8.
        code += digits[(channel >> 4) & 0xF];
        code += digits[channel & 0xF];
    }
    return code;
}

std::uint32_t colourValue(Rgb rgb)
{
    return (static_cast<std::uint32_t>(rgb.red) & 0xFF) |
           ((static_cast<std::uint32_t>(rgb.green) & 0xFF) << 8) |
           ((static_cast<std::uint32_t>(rgb.blue) & 0xFF) << 16);
}

} // namespace Colour
