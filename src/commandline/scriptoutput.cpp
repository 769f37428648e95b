#include "scriptoutput.h"

#include "colour/colourtext.h"
#include "colour/contrastpair.h"
#include "core/byteordermark.h"
#include "core/quoting.h"
#include "desktop/consoletext.h"
#include "desktop/recentcolours.h"
#include "language/contrasttext.h"
#include "language/language.h"
#include "language/refusaltext.h"
#include "lineconverter.h"
#include "picking/colourpicker.h"
#include "standardinput.h"
#include "standardoutput.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

namespace ScriptOutput {

namespace {

// Input is read, and output written, in pieces of about these sizes.
constexpr std::size_t inputPiece = 1024 * 1024;
constexpr std::size_t outputPiece = 64 * 1024;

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

void sayInputUnreadable()
{
    ConsoleText::say(
        Language::translate("ScriptOutput", "tintora: стандартный ввод не прочитать: %1.")
            .arg(QString::fromLocal8Bit(std::strerror(errno))));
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

// Reads standard input a line at a time, without its line end (nor, on the first, a byte-order
// mark), and gives each to answer with its number; answer says why where it refuses one. A line
// too long to read is said here and given as none. After each piece read, piece says whether to
// go on. Returns the exit status so far: 0; 1 where the input could not be read or piece said
// stop; 2 where a line was refused or too long.
template <typename Answer, typename Piece> int readLines(Answer answer, Piece pieceRead)
{
    std::string line;
    bool lineTooLong = false;
    bool refused = false;
    long long lineNumber = 0;
    const auto answerLine = [&] {
        ++lineNumber;
        if (lineNumber == 1)
            line.erase(0, line.size() - withoutByteOrderMark(line).size());
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (lineTooLong) {
            sayRefused(line, Language::translate("ScriptOutput", "строка длиннее 256 байт"),
                       lineNumber);
            answer(std::nullopt, lineNumber);
            refused = true;
        } else if (!answer(std::string_view(line), lineNumber)) {
            refused = true;
        }
        line.clear();
        lineTooLong = false;
    };

    const auto piece = std::make_unique<char[]>(inputPiece);
    const char *buffer = piece.get();
    long long got = 0;
    while ((got = readWaiting(piece.get())) > 0) {
        const auto size = std::size_t(got);
        for (std::size_t start = 0; start < size;) {
            const char *end =
                static_cast<const char *>(std::memchr(buffer + start, '\n', size - start));
            const std::size_t stop = end ? std::size_t(end - buffer) : size;
            const std::size_t room =
                LineConverter::longestLine - std::min(line.size(), LineConverter::longestLine);
            line.append(buffer + start, std::min(stop - start, room));
            lineTooLong = lineTooLong || stop - start > room;
            start = stop + 1;
            if (end)
                answerLine();
        }
        if (!pieceRead())
            return 1;
    }
    if (got < 0) {
        sayInputUnreadable();
        return 1;
    }
    if (!line.empty())
        answerLine();
    return refused ? 2 : 0;
}

// Writes output where it has grown large, or where no more input waits: where lines come one at
// a time, from a person at a terminal or a program that waits for each answer, each is answered
// at once; a file, or input that comes faster than it is answered, in large pieces. False where
// it cannot be written.
bool flushWhenDue(std::string &output)
{
    if (output.size() < outputPiece && (output.empty() || StandardInput::moreWaiting()))
        return true;
    if (!StandardOutput::write(output))
        return false;
    output.clear();
    return true;
}

// What became of one pair of --contrast.
enum class PairAnswer { Meets, Falls, Unread };

// Writes a pair's figures into output, as --format has them or in one line for a person, or
// says on standard error why the pair cannot be read. A pair meets what --require asks, or
// anything when nothing is asked.
PairAnswer writeContrast(std::string_view text, std::string_view background,
                         const CommandLine::Options &options, std::string &output,
                         long long lineNumber = 0)
{
    const Colour::ContrastPairReading reading = Colour::readContrastPair(text, background);
    if (!reading.pair) {
        const QString refusal = RefusalText::of(reading.refusal);
        if (!reading.backgroundRefused)
            sayRefused(text, refusal, lineNumber);
        else if (lineNumber > 0)
            ConsoleText::say(
                Language::translate("ScriptOutput", "tintora: строка %1: фон «%2» не подходит: %3.")
                    .arg(lineNumber)
                    .arg(QString::fromStdString(Quoting::quoted(background)), refusal));
        else
            ConsoleText::say(
                Language::translate("ScriptOutput", "tintora: фон «%1» не подходит: %2.")
                    .arg(QString::fromStdString(Quoting::quoted(background)), refusal));
        return PairAnswer::Unread;
    }
    const Colour::ContrastFigures figures =
        Colour::contrastOf(reading.pair->text, reading.pair->background);
    if (options.contrastFormat)
        options.contrastFormat->write(figures, output);
    else
        output += ContrastText::summary(figures).toStdString();
    const bool meets = !options.requirement || Colour::meets(figures.ratio, *options.requirement);
    return meets ? PairAnswer::Meets : PairAnswer::Falls;
}

// One line of --contrast -: the text's colour and the background's, separated by a tab.
PairAnswer contrastOfLine(std::string_view line, long long lineNumber,
                          const CommandLine::Options &options, std::string &output)
{
    const auto tab = line.find('\t');
    if (tab == std::string_view::npos) {
        ConsoleText::say(Language::translate(
                             "ScriptOutput",
                             "tintora: строка %1: нужны цвет текста и цвет фона через табуляцию.")
                             .arg(lineNumber));
        return PairAnswer::Unread;
    }
    return writeContrast(line.substr(0, tab), line.substr(tab + 1), options, output, lineNumber);
}

// The recent colours, or false where they cannot be read, which is said.
bool readRecent(std::vector<Colour::Rgb> &colours)
{
    RecentColours recent;
    QString error;
    colours = recent.colours(&error);
    if (error.isEmpty())
        return true;
    ConsoleText::say(
        recent.filePath().isEmpty()
            ? Language::translate("ScriptOutput", "tintora: недавние цвета не прочитать: %1.")
                  .arg(ConsoleText::reason(error))
            : Language::translate("ScriptOutput",
                                  "tintora: недавние цвета не прочитать из «%1»: %2.")
                  .arg(ConsoleText::path(recent.filePath()), ConsoleText::reason(error)));
    return false;
}

bool writePalette(const std::vector<Colour::Rgb> &colours, Palette::Format format,
                  const std::string &name)
{
    const std::string written = Palette::written(format, colours, name);
    return format == Palette::Format::Ase ? StandardOutput::writeBytes(written)
                                          : StandardOutput::write(written);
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
        if (!flushWhenDue(output))
            return 1;
    }
    if (got < 0) {
        sayInputUnreadable();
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

int contrast(std::string_view text, std::string_view background,
             const CommandLine::Options &options)
{
    std::string output;
    const PairAnswer answer = writeContrast(text, background, options, output);
    if (answer == PairAnswer::Unread)
        return 2;
    output += '\n';
    if (!StandardOutput::write(output))
        return 1;
    return answer == PairAnswer::Falls ? 1 : 0;
}

int contrastLines(const CommandLine::Options &options)
{
    std::string output;
    bool falls = false;
    const auto answer = [&](std::optional<std::string_view> line, long long lineNumber) {
        const PairAnswer pair =
            line ? contrastOfLine(*line, lineNumber, options, output) : PairAnswer::Unread;
        output += '\n';
        falls = falls || pair == PairAnswer::Falls;
        return pair != PairAnswer::Unread;
    };
    const int status = readLines(answer, [&] { return flushWhenDue(output); });
    if (status == 1 || !StandardOutput::write(output))
        return 1;
    return status == 0 && falls ? 1 : status;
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
    const auto answer = [&](std::optional<std::string_view> line, long long lineNumber) {
        if (!line)
            return false;
        const Colour::ColourReading reading = Colour::readColour(*line);
        if (!reading.colour) {
            sayRefused(*line, RefusalText::of(reading.refusal), lineNumber);
            return false;
        }
        colours.push_back(*reading.colour);
        return true;
    };
    const int status = readLines(answer, [] { return true; });
    if (status == 1 || !writePalette(colours, format, name))
        return 1;
    return status;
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
        ConsoleText::say(QStringLiteral("tintora: ") + message);
        QCoreApplication::exit(1);
    });
    picker.start();
    return QCoreApplication::exec();
}

} // namespace ScriptOutput
