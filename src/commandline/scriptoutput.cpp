#include "scriptoutput.h"

#include "core/colourtext.h"
#include "core/quoting.h"
#include "desktop/language.h"
#include "desktop/recentcolours.h"
#include "desktop/refusaltext.h"
#include "lineconverter.h"
#include "picking/colourpicker.h"
#include "standardinput.h"
#include "standardoutput.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace ScriptOutput {

namespace {

// Input is read, and output written, in pieces of about these sizes.
constexpr std::size_t inputPiece = 1024 * 1024;
constexpr std::size_t outputPiece = 64 * 1024;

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

// Standard input as far as it has come, up to inputPiece bytes: lines that come faster than
// they are converted are taken together. 0 at its end, -1 where it cannot be read.
long long readWaiting(char *buffer)
{
    long long size = StandardInput::read(buffer, inputPiece);
    while (size > 0 && std::size_t(size) < inputPiece && StandardInput::moreWaiting()) {
        const long long got = StandardInput::read(buffer + size, inputPiece - std::size_t(size));
        if (got <= 0)
            break;
        size += got;
    }
    return size;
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
        say(recent.filePath().isEmpty()
                ? Language::translate("ScriptOutput", "tintora: недавние цвета не прочитать: %1.")
                      .arg(error)
                : Language::translate("ScriptOutput",
                                      "tintora: недавние цвета не прочитать из «%1»: %2.")
                      .arg(recent.filePath(), error));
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
    LineConverter converter(form);
    std::string output;
    // The start of a line that the input has not ended yet, and whether more of it was left off.
    std::string line;
    bool lineTooLong = false;
    bool refusedAny = false;
    const auto keepStart = [&](std::string_view text) {
        const std::size_t room = LineConverter::longestLine - line.size();
        line.append(text.substr(0, room));
        lineTooLong = lineTooLong || text.size() > room;
    };
    const auto sayRefusals = [&] {
        for (const LineConverter::Refused &refused : converter.takeRefused()) {
            sayRefused(refused.text,
                       refused.refusal
                           ? RefusalText::of(*refused.refusal)
                           : Language::translate("ScriptOutput", "строка длиннее 256 байт"),
                       refused.line);
            refusedAny = true;
        }
    };

    const auto buffer = std::make_unique<char[]>(inputPiece);
    long long got = 0;
    while ((got = readWaiting(buffer.get())) > 0) {
        std::string_view text(buffer.get(), std::size_t(got));
        if (!line.empty() || lineTooLong) {
            const std::size_t end = text.find('\n');
            keepStart(text.substr(0, end));
            if (end == std::string_view::npos)
                continue;
            converter.convertLine(line, lineTooLong, output);
            line.clear();
            lineTooLong = false;
            text.remove_prefix(end + 1);
        }
        const std::size_t last = text.rfind('\n');
        if (last != std::string_view::npos) {
            converter.convert(text.substr(0, last + 1), output);
            text.remove_prefix(last + 1);
        }
        keepStart(text);
        sayRefusals();
        // Where lines come one at a time, from a person at a terminal or a program that waits for
        // each answer, each is answered at once; a file, or input that comes faster than it is
        // answered, is answered in large pieces.
        if (output.size() >= outputPiece || (!output.empty() && !StandardInput::moreWaiting())) {
            if (!StandardOutput::write(output))
                return 1;
            output.clear();
        }
    }
    if (got < 0) {
        say(Language::translate("ScriptOutput", "tintora: стандартный ввод не прочитать: %1.")
                .arg(QString::fromLocal8Bit(std::strerror(errno))));
        return 1;
    }
    if (!line.empty() || lineTooLong) {
        converter.convertLine(line, lineTooLong, output);
        sayRefusals();
    }
    if (!StandardOutput::write(output))
        return 1;
    return refusedAny ? 2 : 0;
}

int pickAndPrint(const Colour::ColourForm &form)
{
    ColourPicker picker;
    QObject::connect(&picker, &ColourPicker::picked, [&form](const Colour::Rgb &colour) {
        RecentColours().keepAtEnd(colour);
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
