/*
 * Turns the program's arguments into either Options, with which the program goes on, or an exit
 * code, with which it ends. Syntax errors and stray arguments are dealt with first, then help and
 * version. The format is read before --recent and --convert, because both print in it and end the
 * run with the code their printing returns. Only then are the remaining options gathered for the
 * caller. A mistake in the arguments ends with 2, help or version that could not be written with
 * 1.
 */
#include "commandline.h"

#include "buildsettings.h"
#include "core/colourtext.h"
#include "core/quoting.h"
#include "refusaltext.h"
#include "scriptoutput.h"
#include "standardoutput.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTranslator>

#include <cstdio>

namespace CommandLine {

namespace {

// The few texts of the parser itself that --help and its messages show.
class ParserTexts : public QTranslator
{
public:
    // Qt asks an installed translator for texts of any context. A null string means that it has
    // none, and Qt goes on to its other translators or the source text.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "QCommandLineParser") != 0)
            return {};
        // The sources must match the parser's own strings to the letter, or the text stays
        // untranslated. The %1 is kept in both columns for the parser to fill in.
        static const struct
        {
            const char *source;
            const char *russian;
        } texts[] = {
            {"Usage: %1", "Запуск: %1"},
            {"[options]", "[параметры]"},
            {"Options:", "Параметры:"},
            {"Arguments:", "Аргументы:"},
            {"Missing value after '%1'.", "Нет значения после «%1»."},
            {"Unexpected value after '%1'.", "Лишнее значение после «%1»."},
        };
        for (const auto &text : texts) {
            if (qstrcmp(sourceText, text.source) == 0)
                return QString::fromUtf8(text.russian);
        }
        return {};
    }
};

// Help and the version are written for a person or a script: where they cannot be, that fails.
int writeOut(const QString &text)
{
    return StandardOutput::write(text.toLocal8Bit().toStdString()) ? 0 : 1;
}

// What the person gave, in a message: their text may hold anything a terminal acts on.
QString quoted(const QString &given)
{
    return QStringLiteral("«%1»").arg(QString::fromStdString(Quoting::quoted(given.toStdString())));
}

// The argument is a whole sentence with its full stop, since the pointer to --help is put straight
// after it. The code 2 tells a wrong command line from output that failed, which is 1.
int mistake(const QString &what)
{
    std::fputs(
        QStringLiteral("tintora: %1 Справка: tintora --help\n").arg(what).toLocal8Bit().constData(),
        stderr);
    return 2;
}

} // namespace

std::variant<Options, int> read(int argc, char *argv[])
{
    // Without arguments there is nothing to parse, so the defaults go back before any application
    // object is made.
    if (argc < 2)
        return Options{};

    // The parser's messages and help need an application object; the windows come later, and
    // only if the command line asks for them.
    QCoreApplication application(argc, argv);
    // Declared after the application, so it is destroyed first and can still take itself off the
    // list of translators. Both are gone when this function returns, which leaves the caller free
    // to make an application object of its own.
    ParserTexts texts;
    QCoreApplication::installTranslator(&texts);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("TINTORA: красный, зелёный и синий (0–255) => шестизначный Web-цвет."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Показать эту справку и выйти."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Показать версию и выйти."));
    const QCommandLineOption colour(
        QStringLiteral("color"),
        QStringLiteral("Начать с этого цвета: любой непрозрачный цвет CSS (#FF8000, #FDC, "
                       "rgb(255 128 0), hsl(30 100% 50%), oklch(70% 0.19 48), coral…), "
                       "FF8000 или 0xFF8000."),
        QStringLiteral("цвет"));
    const QCommandLineOption print(
        QStringLiteral("print"),
        QStringLiteral("При выходе вывести цвет в стандартный вывод (по умолчанию "
                       "шестизначный код)."));
    const QCommandLineOption convert(
        QStringLiteral("convert"),
        QStringLiteral("Вывести этот цвет в форме --format и выйти, без окна; «-» — каждую "
                       "строку стандартного ввода."),
        QStringLiteral("цвет"));
    const QCommandLineOption format(
        QStringLiteral("format"),
        QStringLiteral("Форма цвета для --print, --convert и --recent: code (FF8000), hex, 0x, "
                       "rgb, hsl, hwb, lab, lch, oklab, oklch или шаблон с {r} {g} {b}, "
                       "{r:X} {r:x} {r:f}, {имя формы}, {{ и }}."),
        QStringLiteral("форма"));
    const QCommandLineOption pick(
        QStringLiteral("pick"),
        QStringLiteral("Взять цвет с экрана. Вместе с --print только вывести его код, без окна; "
                       "при отмене ничего не выводить и выйти с кодом 1."));
    const QCommandLineOption rawPixel(
        QStringLiteral("raw-pixel"),
        QStringLiteral("Брать с экрана (--pick, Ctrl+P) значение пикселя как есть, не переводя "
                       "его из цветового профиля монитора в sRGB."));
    const QCommandLineOption recent(
        QStringLiteral("recent"),
        QStringLiteral("Вывести недавние цвета, сначала самый новый, по одному коду в строке, и "
                       "выйти."));
    // Help lists the options in this order.
    parser.addOptions({help, version, colour, print, pick, rawPixel, recent, convert, format});

    // Unlike process(), parse() neither prints nor exits by itself, so the wording and the exit
    // code are decided here.
    if (!parser.parse(QCoreApplication::arguments())) {
        // The parser's own message would repeat unknown options as they were given.
        const QStringList unknown = parser.unknownOptionNames();
        if (unknown.size() == 1)
            return mistake(QStringLiteral("Неизвестный параметр %1.").arg(quoted(unknown.first())));
        // Several names are joined and quoted as one text: --foo --bar are named as foo, bar
        // within a single pair of quotes.
        if (!unknown.isEmpty())
            return mistake(
                QStringLiteral("Неизвестные параметры: %1.").arg(quoted(unknown.join(u", "))));
        // No option is unknown here, so what is left is a missing value, as in --color at the very
        // end, or one too many, as in --print=1.
        return mistake(parser.errorText());
    }
    // A colour has to come with its option: a bare FF8000 ends here. The check stands before help
    // and version, so a stray argument is a mistake beside those too.
    if (!parser.positionalArguments().isEmpty())
        return mistake(QStringLiteral("Лишний аргумент %1.")
                           .arg(quoted(parser.positionalArguments().constFirst())));
    if (parser.isSet(help))
        return writeOut(parser.helpText());
    if (parser.isSet(version))
        return writeOut(
            QStringLiteral("TINTORA %1\n").arg(QString::fromLatin1(BuildSettings::version)));

    Options options;
    // Read whether or not anything will be printed, so an unusable format is refused even beside
    // --pick alone. Where the option is repeated, value() gives the last one.
    if (parser.isSet(format)) {
        const QString text = parser.value(format);
        Colour::ColourFormReading reading = Colour::ColourForm::read(text.toStdString());
        if (!reading.form)
            return mistake(QStringLiteral("Форма %1 не подходит: %2.")
                               .arg(quoted(text), RefusalText::of(reading.refusal)));
        // Without --format the field keeps the default it has in Options.
        options.format = std::move(*reading.form);
    }
    // Given together with --convert, --recent wins, and the colour to convert is not looked at.
    if (parser.isSet(recent))
        return ScriptOutput::printRecent(options.format);
    if (parser.isSet(convert)) {
        const QString text = parser.value(convert);
        // A lone dash stands for standard input, so it must be told apart before the text is read
        // as a colour.
        return text == QLatin1String("-")
                   ? ScriptOutput::convertLines(options.format)
                   : ScriptOutput::convert(text.toStdString(), options.format);
    }

    options.print = parser.isSet(print);
    options.pick = parser.isSet(pick);
    options.rawPixels = parser.isSet(rawPixel);
    // The colour is checked here, before the caller opens anything, so a wrong one ends the run
    // with a message. Left out, options.colour keeps its default.
    if (parser.isSet(colour)) {
        const QString text = parser.value(colour);
        const Colour::ColourReading reading = Colour::readColour(text.toStdString());
        if (!reading.colour)
            return mistake(QStringLiteral("%1 — не цвет: %2.")
                               .arg(quoted(text), RefusalText::of(reading.refusal)));
        options.colour = reading.colour;
    }
    return options;
}

} // namespace CommandLine
