#pragma once

#include "colour/colourforms.h"
#include "colour/refusal.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Lines of colours converted to a form, as --convert - reads them from standard input: each
// line's colour and a newline, or only the newline where the line is no colour. Many lines at
// once are shared out among the processor's cores, in order.
class LineConverter
{
public:
    // A line longer than this is no colour (the reader takes 256 bytes at most); only this much
    // of it is kept.
    static constexpr std::size_t longestLine = 4096;

    // A line that was no colour: its number from the first line on, its text (up to
    // longestLine), and why; no refusal where the line was longer than longestLine.
    struct Refused
    {
        long long line = 0;
        std::string text;
        std::optional<Colour::Refusal> refusal;

        bool operator==(const Refused &) const = default;
    };

    explicit LineConverter(const Colour::ColourForm &form);

    // Converts each line of lines, every one ended by '\n', onto output.
    void convert(std::string_view lines, std::string &output);

    // Converts one line, without its '\n', onto output; tooLong where more of it was left off.
    void convertLine(std::string_view line, bool tooLong, std::string &output);

    // The lines refused since the last call, in order.
    std::vector<Refused> takeRefused();

private:
    struct Part
    {
        std::string output;
        std::vector<Refused> refused;
        long long lines = 0;
    };

    void convertPart(std::string_view lines, bool firstOfInput, Part &part) const;
    void convertOne(std::string_view line, bool firstOfInput, bool tooLong, Part &part) const;
    void append(Part &part, std::string &output);

    const Colour::ColourForm &m_form;
    long long m_lines = 0;
    std::vector<Refused> m_refused;
};
