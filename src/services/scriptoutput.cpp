/*
 * Turns colours from an argument, standard input, the recent list or the screen into text in the
 * given form. Each way ends in an exit status: 0 for success, 1 for output that could not be
 * written or a pick that gave no colour, 2 for text refused as a colour. Refusals go to standard
 * error through sayRefused(), so standard output carries only converted colours and line ends.
 */
#include "scriptoutput.h"

#include "core/colourtext.h"
#include "core/quoting.h"
#include "picking/colourpicker.h"
#include "recentcolours.h"
#include "refusaltext.h"
#include "standardoutput.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace ScriptOutput {

namespace {

// Output is gathered and written in pieces of about this size.
constexpr std::size_t outputPiece = 64 * 1024;
// A line longer than this is no colour (the reader takes 256 bytes at most); the rest of it is
// not kept.
constexpr std::size_t longestLine = 4096;

// A line number of 0, the default, means the text came from no numbered line, and the message then
// names none.
void sayRefused(std::string_view text, const std::string &refusal, long long line = 0)
{
    const std::string where = line > 0 ? "строка " + std::to_string(line) + ": " : std::string();
    std::fprintf(stderr, "tintora: %s«%s» — не цвет: %s.\n", where.c_str(),
                 Quoting::quoted(text).c_str(), refusal.c_str());
}

} // namespace

bool print(const Colour::Rgb &colour, const Colour::ColourForm &form)
{
    return StandardOutput::write(form.written(colour) + '\n');
}

int printRecent(const Colour::ColourForm &form)
{
    std::string text;
    for (const Colour::Rgb &colour : RecentColours().colours()) {
        form.write(colour, text);
        text += '\n';
    }
    return StandardOutput::write(text) ? 0 : 1;
}

int convert(std::string_view text, const Colour::ColourForm &form)
{
    const Colour::ColourReading reading = Colour::readColour(text);
    if (!reading.colour) {
        sayRefused(text, RefusalText::of(reading.refusal).toStdString());
        return 2;
    }
    return print(*reading.colour, form) ? 0 : 1;
}

// Reads standard input in blocks, joining a line that spans several. A refused line does not stop
// the run: it is reported, and the status becomes 2 once everything else has been written.
int convertLines(const Colour::ColourForm &form)
{
    std::string output;
    std::string line;
    bool lineTooLong = false;
    bool refused = false;
    long long lineNumber = 0;
    const auto convertLine = [&] {
        ++lineNumber;
        // Drops the carriage return of a CRLF ending. Done on the joined line, so it works even
        // where a block ends between the two characters.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const Colour::ColourReading reading = Colour::readColour(line);
        // A cut line is refused even if the part that was kept would read as a colour.
        if (reading.colour && !lineTooLong) {
            form.write(*reading.colour, output);
        } else {
            sayRefused(line,
                       lineTooLong ? "строка длиннее 256 байт"
                                   : RefusalText::of(reading.refusal).toStdString(),
                       lineNumber);
            refused = true;
        }
        // Written for a refused line too, so that output line n always answers input line n.
        output += '\n';
        line.clear();
        lineTooLong = false;
    };

    char buffer[outputPiece];
    std::size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, stdin)) > 0) {
        for (std::size_t start = 0; start < read;) {
            const char *end =
                static_cast<const char *>(std::memchr(buffer + start, '\n', read - start));
            const std::size_t stop = end ? std::size_t(end - buffer) : read;
            // With 4000 bytes held and 200 more to come, room is 96: those are kept, the other 104
            // dropped and the line marked too long.
            const std::size_t room = longestLine - std::min(line.size(), longestLine);
            line.append(buffer + start, std::min(stop - start, room));
            lineTooLong = lineTooLong || stop - start > room;
            // Steps over the newline; without one, stop equals read and the inner loop ends with
            // the line still open for the next block.
            start = stop + 1;
            if (end)
                convertLine();
        }
        if (output.size() >= outputPiece) {
            if (!StandardOutput::write(output))
                return 1;
            output.clear();
        }
    }
    // A last line without a newline still counts, while input that ends in a newline adds no empty
    // line.
    if (!line.empty())
        convertLine();
    if (!StandardOutput::write(output))
        return 1;
    return refused ? 2 : 0;
}

int pickAndPrint(const Colour::ColourForm &form)
{
    ColourPicker picker;
    QObject::connect(&picker, &ColourPicker::picked, [&form](const Colour::Rgb &colour) {
        // Kept before printing, so the colour stays among the recent ones even if the output
        // fails.
        RecentColours().keep(colour);
        QCoreApplication::exit(print(colour, form) ? 0 : 1);
    });
    QObject::connect(&picker, &ColourPicker::cancelled, [] { QCoreApplication::exit(1); });
    QObject::connect(&picker, &ColourPicker::unavailable, [](const QString &message) {
        std::fprintf(stderr, "tintora: %s\n", qUtf8Printable(message));
        QCoreApplication::exit(1);
    });
    picker.start();
    return QCoreApplication::exec();
}

} // namespace ScriptOutput
