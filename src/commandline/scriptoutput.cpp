#include "scriptoutput.h"

#include "core/byteordermark.h"
#include "core/colourtext.h"
#include "core/quoting.h"
#include "desktop/language.h"
#include "desktop/recentcolours.h"
#include "desktop/refusaltext.h"
#include "picking/colourpicker.h"
#include "standardinput.h"
#include "standardoutput.h"

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

namespace ScriptOutput {

namespace {

// Output is gathered and written in pieces of about this size.
constexpr std::size_t outputPiece = 64 * 1024;
// A line longer than this is no colour (the reader takes 256 bytes at most); the rest of it is
// not kept.
constexpr std::size_t longestLine = 4096;

// One line on standard error.
void say(const QString &line)
{
    std::fprintf(stderr, "%s\n", qUtf8Printable(line));
}

void sayRefused(std::string_view text, const QString &refusal, long long line = 0)
{
    const QString quoted = QString::fromStdString(Quoting::quoted(text));
    say(line > 0 ? Language::translate("ScriptOutput", "tintora: строка %1: «%2» — не цвет: %3.")
                       .arg(line)
                       .arg(quoted, refusal)
                 : Language::translate("ScriptOutput", "tintora: «%1» — не цвет: %2.")
                       .arg(quoted, refusal));
}

// The recent colours, or false where they cannot be read, which is said.
bool readRecent(std::vector<Colour::Rgb> &colours)
{
    RecentColours recent;
    QString error;
    colours = recent.colours(&error);
    if (!error.isEmpty())
        say(Language::translate("ScriptOutput", "tintora: недавние цвета не прочитать из «%1»: %2.")
                .arg(recent.filePath(), error));
    return error.isEmpty();
}

} // namespace

bool print(const Colour::Rgb &colour, const Colour::ColourForm &form)
{
    return StandardOutput::write(form.written(colour) + '\n');
}

int printRecent(const Colour::ColourForm &form)
{
    std::vector<Colour::Rgb> colours;
    if (!readRecent(colours))
        return 1;
    std::string text;
    for (const Colour::Rgb &colour : colours) {
        form.write(colour, text);
        text += '\n';
    }
    return StandardOutput::write(text) ? 0 : 1;
}

int convert(std::string_view text, const Colour::ColourForm &form)
{
    const Colour::ColourReading reading = Colour::readColour(text);
    if (!reading.colour) {
        sayRefused(text, RefusalText::of(reading.refusal));
        return 2;
    }
    return print(*reading.colour, form) ? 0 : 1;
}

namespace {

// Reads standard input a line at a time, each given to line with its number, where it is a
// colour, or said on standard error; after each piece read, piece says whether to go on.
// Returns the exit status so far: 0, 1 where input could not be read or piece said stop, 2 where
// a line was no colour.
int readColourLines(const std::function<void(std::optional<Colour::Rgb>)> &line,
                    const std::function<bool()> &piece)
{
    std::string text;
    bool lineTooLong = false;
    bool refused = false;
    long long lineNumber = 0;
    const auto readLine = [&] {
        ++lineNumber;
        if (lineNumber == 1)
            text.erase(0, text.size() - withoutByteOrderMark(text).size());
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        const Colour::ColourReading reading = Colour::readColour(text);
        if (reading.colour && !lineTooLong) {
            line(reading.colour);
        } else {
            sayRefused(text,
                       lineTooLong ? Language::translate("ScriptOutput", "строка длиннее 256 байт")
                                   : RefusalText::of(reading.refusal),
                       lineNumber);
            refused = true;
            line(std::nullopt);
        }
        text.clear();
        lineTooLong = false;
    };

    char buffer[outputPiece];
    long long got = 0;
    while ((got = StandardInput::read(buffer, sizeof buffer)) > 0) {
        const auto size = std::size_t(got);
        for (std::size_t start = 0; start < size;) {
            const char *end =
                static_cast<const char *>(std::memchr(buffer + start, '\n', size - start));
            const std::size_t stop = end ? std::size_t(end - buffer) : size;
            const std::size_t room = longestLine - std::min(text.size(), longestLine);
            text.append(buffer + start, std::min(stop - start, room));
            lineTooLong = lineTooLong || stop - start > room;
            start = stop + 1;
            if (end)
                readLine();
        }
        if (!piece())
            return 1;
    }
    if (got < 0) {
        say(Language::translate("ScriptOutput", "tintora: стандартный ввод не прочитать: %1.")
                .arg(QString::fromLocal8Bit(std::strerror(errno))));
        return 1;
    }
    if (!text.empty())
        readLine();
    return refused ? 2 : 0;
}

bool writePalette(const std::vector<Colour::Rgb> &colours, Palette::Format format,
                  const std::string &name)
{
    const std::string written = Palette::written(format, colours, name);
    return format == Palette::Format::Ase ? StandardOutput::writeBytes(written)
                                          : StandardOutput::write(written);
}

} // namespace

int convertLines(const Colour::ColourForm &form)
{
    std::string output;
    const auto line = [&](std::optional<Colour::Rgb> colour) {
        if (colour)
            form.write(*colour, output);
        output += '\n';
    };
    // Where lines come one at a time, from a person at a terminal or a program that waits for
    // each answer, each is answered at once; a file, or input that comes faster than it is
    // answered, is answered in pieces.
    const auto piece = [&] {
        if (output.size() >= outputPiece || (!output.empty() && !StandardInput::moreWaiting())) {
            if (!StandardOutput::write(output))
                return false;
            output.clear();
        }
        return true;
    };
    const int status = readColourLines(line, piece);
    if (status == 1 || !StandardOutput::write(output))
        return 1;
    return status;
}

int printRecentPalette(Palette::Format format, const std::string &name)
{
    std::vector<Colour::Rgb> colours;
    if (!readRecent(colours))
        return 1;
    return writePalette(colours, format, name) ? 0 : 1;
}

int convertLinesToPalette(Palette::Format format, const std::string &name)
{
    std::vector<Colour::Rgb> colours;
    const auto line = [&](std::optional<Colour::Rgb> colour) {
        if (colour)
            colours.push_back(*colour);
    };
    const int status = readColourLines(line, [] { return true; });
    if (status == 1 || !writePalette(colours, format, name))
        return 1;
    return status;
}

int pickAndPrint(const Colour::ColourForm &form)
{
    ColourPicker picker;
    QObject::connect(&picker, &ColourPicker::picked, [&form](const Colour::Rgb &colour) {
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
