// libFuzzer target: any bytes through the colour reader. A text it takes must come back, in
// every form TINTORA writes, as the same colour; a text it refuses must say why, with a detail
// that fits in one line. What the converter's fast path reads, the reader reads the same.
#include "colour/colourforms.h"
#include "colour/colourtext.h"
#include "colour/plaincolour.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const Colour::ColourReading reading = Colour::readColour(text);
    if (const std::optional<Colour::Rgb> plain = Colour::readPlainColour(text);
        plain && plain != reading.colour)
        std::abort();
    if (!reading.colour) {
        if (reading.refusal.reason == Colour::Refusal::Reason::None ||
            reading.refusal.detail.find('\n') != std::string::npos)
            std::abort();
        return 0;
    }
    const Colour::Rgb rgb = *reading.colour;
    const auto inRange = [](int channel) { return channel >= 0 && channel <= 255; };
    if (!inRange(rgb.red) || !inRange(rgb.green) || !inRange(rgb.blue))
        std::abort();
    std::string written;
    for (const Colour::BuiltInForm &form : Colour::builtInForms()) {
        written.clear();
        Colour::ColourForm::writeBuiltIn(form, rgb, written);
        if (Colour::readColourText(written) != rgb)
            std::abort();
    }
    return 0;
}
