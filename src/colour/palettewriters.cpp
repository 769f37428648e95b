/*
 * Turns a list of colours into the complete text or bytes of one palette format, keeping the
 * colours in the order given. written() picks the writer for a Format, which formatNamed() finds
 * from its name. The text writers join strings, with the palette's name passed through oneLine()
 * or cssComment() first. The swatch writer ase() builds each payload with the put functions, which
 * append big-endian values, and then wraps it with putBlock(), because a block's length has to
 * stand before its contents.
 */
#include "palettewriters.h"

#include "namedcolours.h"

#include <cstdint>
#include <cstring>
#include <map>

namespace Palette {

namespace {

std::string nearestName(const Colour::Rgb &colour)
{
    return std::string(Colour::nearestNamedColour(colour).name);
}

// The name on one line: control characters (a line break, a tab) become spaces.
std::string oneLine(std::string_view name)
{
    std::string line(name);
    for (char &c : line) {
        // Where char is signed, the bytes of a UTF-8 character are negative and would pass for
        // control characters without the cast.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = ' ';
    }
    return line;
}

// A comment of a stylesheet ends at the first */, so none is left inside.
std::string cssComment(std::string_view name)
{
    std::string text = oneLine(name);
    for (std::size_t at = text.find("*/"); at != std::string::npos; at = text.find("*/", at))
        text.insert(at + 1, 1, ' ');
    return "/* " + text + " */\n";
}

std::string hexCode(const Colour::Rgb &colour)
{
    return '#' + Colour::webCode(colour);
}

// UTF-8 as UTF-16 code units; a byte that does not belong to a character becomes U+FFFD.
std::u16string utf16(std::string_view text)
{
    std::u16string units;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The high bits of the first byte give the length: 110 for two bytes, 1110 for three,
        // 11110 for four. A continuation byte on its own, or anything higher, gets 0.
        const int length = lead < 0x80       ? 1
                           : lead >> 5 == 6  ? 2
                           : lead >> 4 == 14 ? 3
                           : lead >> 3 == 30 ? 4
                                             : 0;
        // The mask keeps the payload bits of the first byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four.
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        // False from the start for a sequence cut off by the end of the text, so the loop below
        // never reads past it.
        bool whole = length > 0 && at + std::size_t(length) <= text.size();
        for (int i = 1; whole && i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + std::size_t(i)]);
            whole = next >> 6 == 2;
            point = point << 6 | (next & 0x3F);
        }
        // The smallest code point for each length, to turn down overlong forms: C0 AF would decode
        // to 0x2F, which is under 0x80 and belongs in one byte.
        constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        whole = whole && point >= smallest[length] && point <= 0x10FFFF &&
                (point < 0xD800 || point > 0xDFFF);
        if (!whole) {
            units += u'\uFFFD';
            // Moves on by one byte, not by the announced length, so a good character right after a
            // broken one is still read.
            ++at;
            continue;
        }
        // Beyond 16 bits a character takes a surrogate pair: U+1F600 leaves 0xF600, whose upper
        // bits give D83D and lower ten bits DE00.
        if (point >= 0x10000) {
            units += char16_t(0xD800 + ((point - 0x10000) >> 10));
            units += char16_t(0xDC00 + ((point - 0x10000) & 0x3FF));
        } else {
            units += char16_t(point);
        }
        at += std::size_t(length);
    }
    return units;
}

void putUint16(std::string &bytes, std::uint16_t value)
{
    // Shifting puts the high byte first whatever the machine's own byte order: 0xC001 goes out as
    // C0, 01.
    bytes += char(value >> 8);
    bytes += char(value & 0xFF);
}

void putUint32(std::string &bytes, std::uint32_t value)
{
    putUint16(bytes, std::uint16_t(value >> 16));
    putUint16(bytes, std::uint16_t(value & 0xFFFF));
}

void putFloat(std::string &bytes, float value)
{
    std::uint32_t bits = 0;
    // Copies the bit pattern instead of converting the value, so 1.0 is written as 3F800000.
    std::memcpy(&bits, &value, sizeof bits);
    putUint32(bytes, bits);
}

// A name as the swatches keep it: its length in UTF-16 units with the closing zero, then the units
// and the zero. A longer name than the length can count is cut.
void putName(std::string &bytes, std::string_view name)
{
    std::u16string units = utf16(name);
    // With the closing zero the count reaches 0xFFFF at most, the largest that 16 bits hold.
    if (units.size() > 0xFFFE)
        units.resize(0xFFFE);
    // The count includes the zero: "#FF8000" is written as 8, an empty name as 1.
    putUint16(bytes, std::uint16_t(units.size() + 1));
    for (const char16_t unit : units)
        putUint16(bytes, unit);
    putUint16(bytes, 0);
}

void putBlock(std::string &bytes, std::uint16_t type, const std::string &payload)
{
    putUint16(bytes, type);
    // The length covers the payload alone, not the six bytes of type and length before it.
    putUint32(bytes, std::uint32_t(payload.size()));
    bytes += payload;
}

} // namespace

std::optional<Format> formatNamed(std::string_view name)
{
    static const std::map<std::string_view, Format> formats{
        {"gpl", Format::Gpl},   {"ase", Format::Ase},           {"css", Format::Css},
        {"scss", Format::Scss}, {"tailwind", Format::Tailwind}, {"json", Format::Json}};
    // The match is exact, so "CSS" finds nothing.
    const auto found = formats.find(name);
    return found == formats.end() ? std::nullopt : std::optional(found->second);
}

std::string gpl(const std::vector<Colour::Rgb> &colours, std::string_view name)
{
    std::string text = "GIMP Palette\nName: " + oneLine(name) + "\nColumns: 8\n#\n";
    for (const Colour::Rgb &colour : colours) {
        // Channels up to 255 take 12 characters with the tab, and one more for the closing zero.
        char channels[16];
        std::snprintf(channels, sizeof channels, "%3d %3d %3d\t", colour.red, colour.green,
                      colour.blue);
        text += channels + nearestName(colour) + '\n';
    }
    return text;
}

std::string ase(const std::vector<Colour::Rgb> &colours, std::string_view name)
{
    constexpr std::uint16_t groupStart = 0xC001, groupEnd = 0xC002, colourEntry = 0x0001;
    constexpr std::uint16_t global = 0;
    std::string bytes = "ASEF";
    putUint16(bytes, 1);
    putUint16(bytes, 0);
    // The group's start and end count as blocks too: three colours make 5.
    putUint32(bytes, std::uint32_t(colours.size() + 2));
    std::string group;
    putName(group, name);
    putBlock(bytes, groupStart, group);
    for (const Colour::Rgb &colour : colours) {
        std::string entry;
        putName(entry, hexCode(colour));
        // The space is part of the tag, which is four bytes long.
        entry += "RGB ";
        for (const int channel : {colour.red, colour.green, colour.blue})
            putFloat(entry, float(channel) / 255.0f);
        putUint16(entry, global);
        putBlock(bytes, colourEntry, entry);
    }
    putBlock(bytes, groupEnd, {});
    return bytes;
}

std::string css(const std::vector<Colour::Rgb> &colours, std::string_view name)
{
    std::string text = cssComment(name) + ":root {\n";
    for (std::size_t i = 0; i < colours.size(); ++i)
        text += "  --colour-" + std::to_string(i + 1) + ": " + hexCode(colours[i]) + ";\n";
    return text + "}\n";
}

std::string scss(const std::vector<Colour::Rgb> &colours, std::string_view name)
{
    // This comment ends with its line, so taking out line breaks is enough here.
    std::string text = "// " + oneLine(name) + '\n';
    for (std::size_t i = 0; i < colours.size(); ++i)
        text += "$colour-" + std::to_string(i + 1) + ": " + hexCode(colours[i]) + ";\n";
    return text;
}

std::string tailwind(const std::vector<Colour::Rgb> &colours, std::string_view name)
{
    std::string text = cssComment(name) + "@theme {\n";
    std::map<std::string, int> uses;
    for (const Colour::Rgb &colour : colours) {
        const std::string base = nearestName(colour);
        // Counts how often each name has come up, so two colours nearest to coral become coral and
        // coral-2. Under one name the later declaration would override the earlier.
        const int use = ++uses[base];
        const std::string variable = use == 1 ? base : base + '-' + std::to_string(use);
        text += "  --color-" + variable + ": " + hexCode(colour) + ";\n";
    }
    return text + "}\n";
}

// The names are CSS's, plain letters, and the codes hex digits: nothing to escape.
std::string json(const std::vector<Colour::Rgb> &colours)
{
    std::string text = "[";
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // The comma goes before each entry but the first, so none is left after the last.
        text += i == 0 ? "\n" : ",\n";
        text += "  {\"code\": \"" + Colour::webCode(colours[i]) + "\", \"name\": \"" +
                nearestName(colours[i]) + "\"}";
    }
    return text + (colours.empty() ? "]\n" : "\n]\n");
}

std::string written(Format format, const std::vector<Colour::Rgb> &colours, std::string_view name)
{
    switch (format) {
    case Format::Gpl:
        return gpl(colours, name);
    case Format::Ase:
        return ase(colours, name);
    case Format::Css:
        return css(colours, name);
    case Format::Scss:
        return scss(colours, name);
    case Format::Tailwind:
        return tailwind(colours, name);
    case Format::Json:
        return json(colours);
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

} // namespace Palette
