/*
 * Turns the kept text into a list of distinct colours, newest first, and back. read cuts the text
 * into lines and passes each through trimmed and code; add changes the list in memory, and write
 * gives one code a line, which read takes back in the same order.
 */
#include "recentlist.h"

#include "byteordermark.h"
#include "colour/plaincolour.h"

#include <algorithm>
#include <optional>

namespace RecentList {

namespace {

std::string_view trimmed(std::string_view line)
{
    constexpr std::string_view blanks = " \t\r";
    const std::size_t first = line.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return line.substr(first, line.find_last_not_of(blanks) - first + 1);
}

std::optional<Colour::Rgb> code(std::string_view line)
{
    if (!line.empty() && line.front() == '#')
        line.remove_prefix(1);
    return Colour::readSixHexDigits(line);
}

} // namespace

Reading read(std::string_view text)
{
    text = withoutByteOrderMark(text);
    Reading reading;
    bool anythingElse = false;
    while (!text.empty() && reading.colours.size() < capacity) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = trimmed(text.substr(0, end));
        // The last line may have no newline: end is then text.size(), and end + 1 would go past
        // the text. For "abc", end is 3 and 3 characters are removed.
        text.remove_prefix(std::min(end + 1, text.size()));
        const std::optional<Colour::Rgb> colour = code(line);
        if (!colour) {
            anythingElse = anythingElse || !line.empty();
            continue;
        }
        if (std::find(reading.colours.begin(), reading.colours.end(), *colour) ==
            reading.colours.end())
            reading.colours.push_back(*colour);
    }
    // Empty or blank text counts as a readable, empty list; RecentColours sets aside a file for
    // which this is false.
    reading.readable = !reading.colours.empty() || !anythingElse;
    return reading;
}

void add(std::vector<Colour::Rgb> &colours, Colour::Rgb colour)
{
    // Erased before it is inserted, so a repeat in a full list pushes nothing out.
    std::erase(colours, colour);
    colours.insert(colours.begin(), colour);
    if (colours.size() > capacity)
        colours.resize(capacity);
}

std::string write(const std::vector<Colour::Rgb> &colours)
{
    std::string text;
    for (const Colour::Rgb &colour : colours)
        text += Colour::webCode(colour) + '\n';
    return text;
}

} // namespace RecentList
