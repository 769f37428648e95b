#include "lineconverter.h"

#include "core/byteordermark.h"
#include "colour/colourtext.h"
#include "colour/plaincolour.h"

#include <algorithm>
#include <cstring>
#include <system_error>
#include <thread>
#include <utility>

namespace {

// Fewer lines than this are converted on the calling thread alone: a thread costs more to start
// than they take.
constexpr std::size_t smallestPart = 16 * 1024;
// The most threads one conversion uses, so that a script leaves the rest of a large machine free.
constexpr unsigned mostThreads = 4;

unsigned threadsFor(std::size_t size)
{
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    return unsigned(std::clamp<std::size_t>(size / smallestPart, 1, std::min(cores, mostThreads)));
}

// Where lines is cut into count parts of about the same size, each after a '\n'.
std::vector<std::string_view> cutInto(std::string_view lines, unsigned count)
{
    std::vector<std::string_view> parts;
    const std::size_t size = lines.size() / count;
    while (parts.size() + 1 < count && lines.size() > size) {
        const std::size_t end = lines.find('\n', size);
        if (end == std::string_view::npos || end + 1 == lines.size())
            break;
        parts.push_back(lines.substr(0, end + 1));
        lines.remove_prefix(end + 1);
    }
    parts.push_back(lines);
    return parts;
}

} // namespace

LineConverter::LineConverter(const Colour::ColourForm &form) : m_form(form) {}

void LineConverter::convert(std::string_view lines, std::string &output)
{
    const std::vector<std::string_view> pieces = cutInto(lines, threadsFor(lines.size()));
    std::vector<Part> parts(pieces.size());
    std::vector<std::thread> threads;
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        // Where no thread can be had, the calling thread converts the part itself.
        try {
            threads.emplace_back(
                [this, &pieces, &parts, i] { convertPart(pieces[i], false, parts[i]); });
        } catch (const std::system_error &) {
            convertPart(pieces[i], false, parts[i]);
        }
    }
    convertPart(pieces[0], m_lines == 0, parts[0]);
    for (std::thread &thread : threads)
        thread.join();
    for (Part &part : parts)
        append(part, output);
}

void LineConverter::convertLine(std::string_view line, bool tooLong, std::string &output)
{
    Part part;
    convertOne(line, m_lines == 0, tooLong, part);
    append(part, output);
}

std::vector<LineConverter::Refused> LineConverter::takeRefused()
{
    return std::exchange(m_refused, {});
}

void LineConverter::convertPart(std::string_view lines, bool firstOfInput, Part &part) const
{
    part.output.reserve(lines.size() + lines.size() / 2);
    while (!lines.empty()) {
        const auto *end = static_cast<const char *>(std::memchr(lines.data(), '\n', lines.size()));
        const auto length = std::size_t(end - lines.data());
        convertOne(lines.substr(0, std::min(length, longestLine)), firstOfInput,
                   length > longestLine, part);
        firstOfInput = false;
        lines.remove_prefix(length + 1);
    }
}

// Line numbers in a part count from its start until it is appended.
void LineConverter::convertOne(std::string_view line, bool firstOfInput, bool tooLong,
                               Part &part) const
{
    ++part.lines;
    if (firstOfInput)
        line = withoutByteOrderMark(line);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    if (tooLong) {
        part.refused.push_back({part.lines, std::string(line), std::nullopt});
    } else if (const std::optional<Colour::Rgb> plain = Colour::readPlainColour(line)) {
        m_form.write(*plain, part.output);
    } else if (const Colour::ColourReading reading = Colour::readColour(line); reading.colour) {
        m_form.write(*reading.colour, part.output);
    } else {
        part.refused.push_back({part.lines, std::string(line), reading.refusal});
    }
    part.output += '\n';
}

void LineConverter::append(Part &part, std::string &output)
{
    output += part.output;
    for (Refused &refused : part.refused) {
        refused.line += m_lines;
        m_refused.push_back(std::move(refused));
    }
    m_lines += part.lines;
}
