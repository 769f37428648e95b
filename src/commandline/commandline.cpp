#include "commandline.h"

#include "buildsettings.h"
#include "core/colourtext.h"
#include "core/quoting.h"
#include "desktop/consoletext.h"
#include "desktop/language.h"
#include "desktop/refusaltext.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace CommandLine {

namespace {

Request writing(const QString &text)
{
    return {Action::WriteText, {}, text.toStdString()};
}

// What the person gave, in a message: their text may hold anything a terminal acts on.
QString quoted(const QString &given)
{
    return QCoreApplication::translate("CommandLine", "«%1»")
        .arg(QString::fromStdString(Quoting::quoted(given.toStdString())));
}

Request mistake(const QString &what)
{
    ConsoleText::say(
        QStringLiteral("tintora: %1 %2")
            .arg(what, QCoreApplication::translate("CommandLine", "Справка: tintora --help")));
    return {Action::Refuse, {}, {}};
}

} // namespace

Request read(int argc, char *argv[])
{
    if (argc < 2)
        return {};

    // The parser's messages and help need an application object; the windows come later, and
    // only if the command line asks for them.
    QCoreApplication application(argc, argv);
    Language::install();

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine",
        "TINTORA: красный, зелёный и синий (0–255) => шестизначный Web-цвет.\n\n"
        "Где рабочий стол определён неверно, переменные среды выбирают:\n"
        "  TINTORA_PICKER=x11|portal|windows|none — как брать цвет с экрана;\n"
        "  TINTORA_CLIPBOARD_KEEPER=x11|wayland|none — как скопированное переживает TINTORA."));
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("CommandLine", "Показать эту справку и выйти."));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("CommandLine", "Показать версию и выйти."));
    const QCommandLineOption colour(
        QStringLiteral("color"),
        QCoreApplication::translate(
            "CommandLine", "Начать с этого цвета: любой непрозрачный цвет CSS (#FF8000, #FDC, "
                           "rgb(255 128 0), hsl(30 100% 50%), oklch(70% 0.19 48), coral…), "
                           "FF8000 или 0xFF8000."),
        QCoreApplication::translate("CommandLine", "цвет"));
    const QCommandLineOption print(
        QStringLiteral("print"),
        QCoreApplication::translate("CommandLine",
                                    "При выходе вывести цвет в стандартный вывод (по умолчанию "
                                    "шестизначный код)."));
    const QCommandLineOption convert(
        QStringLiteral("convert"),
        QCoreApplication::translate(
            "CommandLine", "Вывести этот цвет в форме --format и выйти, без окна; «-» — каждую "
                           "строку стандартного ввода."),
        QCoreApplication::translate("CommandLine", "цвет"));
    const QCommandLineOption format(
        QStringLiteral("format"),
        QCoreApplication::translate(
            "CommandLine", "Форма цвета для --print, --convert и --recent: code (FF8000), hex, 0x, "
                           "rgb, hsl, hwb, lab, lch, oklab, oklch или шаблон с {r} {g} {b}, "
                           "{r:X} {r:x} {r:f}, {имя формы}, {{ и }}."),
        QCoreApplication::translate("CommandLine", "форма"));
    const QCommandLineOption pick(
        QStringLiteral("pick"),
        QCoreApplication::translate(
            "CommandLine",
            "Взять цвет с экрана. Вместе с --print только вывести его код, без окна; "
            "при отмене ничего не выводить и выйти с кодом 1."));
    const QCommandLineOption rawPixel(
        QStringLiteral("raw-pixel"),
        QCoreApplication::translate(
            "CommandLine", "Брать с экрана (--pick, Ctrl+P) значение пикселя как есть, не переводя "
                           "его из цветового профиля монитора в sRGB."));
    const QCommandLineOption recent(
        QStringLiteral("recent"),
        QCoreApplication::translate(
            "CommandLine",
            "Вывести недавние цвета, сначала самый новый, по одному коду в строке, и "
            "выйти."));
    parser.addOptions({help, version, colour, print, pick, rawPixel, recent, convert, format});

    if (!parser.parse(QCoreApplication::arguments())) {
        // The parser's own message would repeat unknown options as they were given.
        const QStringList unknown = parser.unknownOptionNames();
        if (unknown.size() == 1)
            return mistake(QCoreApplication::translate("CommandLine", "Неизвестный параметр %1.")
                               .arg(quoted(unknown.first())));
        if (!unknown.isEmpty())
            return mistake(QCoreApplication::translate("CommandLine", "Неизвестные параметры: %1.")
                               .arg(quoted(unknown.join(u", "))));
        return mistake(parser.errorText());
    }
    if (!parser.positionalArguments().isEmpty())
        return mistake(QCoreApplication::translate("CommandLine", "Лишний аргумент %1.")
                           .arg(quoted(parser.positionalArguments().constFirst())));
    if (parser.isSet(help))
        return writing(parser.helpText());
    if (parser.isSet(version))
        return writing(
            QStringLiteral("TINTORA %1\n").arg(QString::fromLatin1(BuildSettings::version)));

    Request request;
    Options &options = request.options;
    if (parser.isSet(format)) {
        const QString text = parser.value(format);
        Colour::ColourFormReading reading = Colour::ColourForm::read(text.toStdString());
        if (!reading.form)
            return mistake(QCoreApplication::translate("CommandLine", "Форма %1 не подходит: %2.")
                               .arg(quoted(text), RefusalText::of(reading.refusal)));
        options.format = std::move(*reading.form);
    }
    if (parser.isSet(recent)) {
        request.action = Action::PrintRecent;
        return request;
    }
    if (parser.isSet(convert)) {
        request.text = parser.value(convert).toStdString();
        request.action = request.text == "-" ? Action::ConvertLines : Action::Convert;
        return request;
    }

    options.print = parser.isSet(print);
    options.pick = parser.isSet(pick);
    options.rawPixels = parser.isSet(rawPixel);
    // A colour to start with, where no window starts, would be dropped without a word.
    if (options.pick && options.print && parser.isSet(colour))
        return mistake(QCoreApplication::translate(
            "CommandLine",
            "--color не сочетается с --pick --print: цвет берётся с экрана, без окна."));
    if (parser.isSet(colour)) {
        const QString text = parser.value(colour);
        const Colour::ColourReading reading = Colour::readColour(text.toStdString());
        if (!reading.colour)
            return mistake(QCoreApplication::translate("CommandLine", "%1 — не цвет: %2.")
                               .arg(quoted(text), RefusalText::of(reading.refusal)));
        options.colour = reading.colour;
    }
    return request;
}

} // namespace CommandLine
