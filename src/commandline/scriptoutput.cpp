#include "scriptoutput.h"

#include "core/byteordermark.h"
#include "core/colourtext.h"
#include "core/quoting.h"
#include "desktop/consoletext.h"
#include "desktop/language.h"
#include "desktop/recentcolours.h"
#include "desktop/refusaltext.h"
#include "picking/colourpicker.h"
#include "standardinput.h"
#include "standardoutput.h"

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

namespace ScriptOutput {

namespace {

// Output is gathered and written in pieces of about this size.
constexpr std::size_t outputPiece = 64 * 1024;
// A line longer than this is no colour (the reader takes 256 bytes at most); the rest of it is
// not kept.
constexpr std::size_t longestLine = 4096;

void sayRefused(std::string_view text, const QString &refusal, long long line = 0)
{
    const QString quoted = QString::fromStdString(Quoting::quoted(text));
    ConsoleText::say(
        line > 0 ? Language::translate("ScriptOutput", "tintora: строка %1: «%2» — не цвет: %3.")
                       .arg(line)
                       .arg(quoted, refusal)
                 : Language::translate("ScriptOutput", "tintora: «%1» — не цвет: %2.")
                       .arg(quoted, refusal));
}

} // namespace

bool print(const Colour::Rgb &colour, const Colour::ColourForm &form)
{
    return StandardOutput::write(form.written(colour) + '\n');
}

int printRecent(const Colour::ColourForm &form)
{
    RecentColours recent;
    QString error;
    const std::vector<Colour::Rgb> colours = recent.colours(&error);
    if (!error.isEmpty()) {
        ConsoleText::say(
            Language::translate("ScriptOutput", "tintora: недавние цвета не прочитать из «%1»: %2.")
                .arg(ConsoleText::path(recent.filePath()), ConsoleText::reason(error)));
        return 1;
    }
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

int convertLines(const Colour::ColourForm &form)
{
    std::string output;
    std::string line;
    bool lineTooLong = false;
    bool refused = false;
    long long lineNumber = 0;
    const auto convertLine = [&] {
        ++lineNumber;
        if (lineNumber == 1)
            line.erase(0, line.size() - withoutByteOrderMark(line).size());
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const Colour::ColourReading reading = Colour::readColour(line);
        if (reading.colour && !lineTooLong) {
            form.write(*reading.colour, output);
        } else {
            sayRefused(line,
                       lineTooLong ? Language::translate("ScriptOutput", "строка длиннее 256 байт")
                                   : RefusalText::of(reading.refusal),
                       lineNumber);
            refused = true;
        }
        output += '\n';
        line.clear();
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
            const std::size_t room = longestLine - std::min(line.size(), longestLine);
            line.append(buffer + start, std::min(stop - start, room));
            lineTooLong = lineTooLong || stop - start > room;
            start = stop + 1;
            if (end)
                convertLine();
        }
        // Where lines come one at a time, from a person at a terminal or a program that waits for
        // each answer, each is answered at once; a file, or input that comes faster than it is
        // answered, is answered in pieces.
        if (output.size() >= outputPiece || (!output.empty() && !StandardInput::moreWaiting())) {
            if (!StandardOutput::write(output))
                return 1;
            output.clear();
        }
    }
    if (got < 0) {
        ConsoleText::say(
            Language::translate("ScriptOutput", "tintora: стандартный ввод не прочитать: %1.")
                .arg(QString::fromLocal8Bit(std::strerror(errno))));
        return 1;
    }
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
        RecentColours().keep(colour);
        QCoreApplication::exit(print(colour, form) ? 0 : 1);
    });
    QObject::connect(&picker, &ColourPicker::cancelled, [] { QCoreApplication::exit(1); });
    QObject::connect(&picker, &ColourPicker::unavailable, [](const QString &message) {
        ConsoleText::say(QStringLiteral("tintora: ") + message);
        QCoreApplication::exit(1);
    });
    picker.start();
    return QCoreApplication::exec();
}

} // namespace ScriptOutput
