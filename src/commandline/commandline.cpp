#include "commandline.h"

#include "buildsettings.h"
#include "colour/colourtext.h"
#include "colour/samplearea.h"
#include "core/quoting.h"
#include "desktop/consoletext.h"
#include "desktop/language.h"
#include "desktop/refusaltext.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <span>
#include <vector>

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

// Options that would be dropped without a word: beside all of `given`, each of `dropped` does
// nothing, for the reason `why` says.
struct Conflict
{
    std::vector<const QCommandLineOption *> given;
    std::vector<const QCommandLineOption *> dropped;
    const char *why;
};

QString spelt(const std::vector<const QCommandLineOption *> &options)
{
    QStringList names;
    for (const QCommandLineOption *option : options)
        names.append(QStringLiteral("--") + option->names().constLast());
    return names.join(u' ');
}

// The sentence for the first conflict among the options given; empty where there is none.
QString firstConflict(const QCommandLineParser &parser, std::span<const Conflict> conflicts)
{
    const auto isSet = [&](const QCommandLineOption *option) { return parser.isSet(*option); };
    for (const Conflict &conflict : conflicts) {
        if (!std::ranges::all_of(conflict.given, isSet))
            continue;
        const auto dropped = std::ranges::find_if(conflict.dropped, isSet);
        if (dropped != conflict.dropped.end())
            return QCoreApplication::translate("CommandLine", "%1 не сочетается с %2: %3.")
                .arg(spelt({*dropped}), spelt(conflict.given),
                     QCoreApplication::translate("CommandLine", conflict.why));
    }
    return {};
}

Request mistake(const QString &what)
{
    ConsoleText::say(
        QStringLiteral("tintora: %1 %2")
            .arg(what, QCoreApplication::translate("CommandLine", "Справка: tintora --help")));
    return {Action::Refuse, {}, {}};
}

// --contrast TEXT BACKGROUND, or --contrast - with the pairs on standard input.
Request contrastRequest(const QString &text, QStringList positional, const QString &format,
                        const QString &required)
{
    Request request{
        text == u"-" ? Action::ContrastLines : Action::Contrast, {}, text.toStdString()};
    if (request.action == Action::Contrast) {
        if (positional.isEmpty())
            return mistake(QCoreApplication::translate(
                "CommandLine", "--contrast ждёт два цвета: цвет текста и цвет фона."));
        request.background = positional.takeFirst().toStdString();
    }
    if (!positional.isEmpty())
        return mistake(QCoreApplication::translate("CommandLine", "Лишний аргумент %1.")
                           .arg(quoted(positional.constFirst())));
    Options &options = request.options;
    if (!format.isNull()) {
        Colour::ContrastFormReading reading = Colour::ContrastForm::read(format.toStdString());
        if (!reading.form)
            return mistake(QCoreApplication::translate("CommandLine", "Форма %1 не подходит: %2.")
                               .arg(quoted(format), RefusalText::of(reading.refusal)));
        options.contrastFormat = std::move(reading.form);
    }
    if (!required.isNull()) {
        options.requirement = Colour::contrastRequirement(required.toStdString());
        if (!options.requirement)
            return mistake(QCoreApplication::translate(
                               "CommandLine",
                               "Уровень %1 не подходит: есть aa, aaa, aa-large, aaa-large и ui.")
                               .arg(quoted(required)));
    }
    return request;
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
            "CommandLine", "Форма цвета для --print, --pick --print, --convert и --recent: %1 или "
                           "шаблон с {r} {g} {b}, {r:X} {r:x} {r:f}, {имя формы}, {{ и }}.")
            .arg(QString::fromStdString(Colour::ColourForm::builtInNamesListed())),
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
    const QCommandLineOption average(
        QStringLiteral("average"),
        QCoreApplication::translate(
            "CommandLine",
            "Брать с экрана средний цвет квадрата N × N пикселей (1, 3, 5, 7, 9, 11, "
            "15, 21 или 31); во время выбора его меняют + и - или Shift с колесом."),
        QStringLiteral("N"));
    const QCommandLineOption palette(
        QStringLiteral("palette"),
        QCoreApplication::translate(
            "CommandLine", "Вывести цвета --recent или --convert - палитрой: gpl (GIMP, Inkscape, "
                           "Krita), ase (Adobe), css, scss, tailwind или json."),
        QCoreApplication::translate("CommandLine", "формат"));
    const QCommandLineOption paletteName(
        QStringLiteral("palette-name"),
        QCoreApplication::translate("CommandLine", "Имя палитры (по умолчанию TINTORA)."),
        QCoreApplication::translate("CommandLine", "имя"));
    const QCommandLineOption recent(
        QStringLiteral("recent"),
        QCoreApplication::translate(
            "CommandLine",
            "Вывести недавние цвета, сначала самый новый, по одному коду в строке, и "
            "выйти."));
    const QCommandLineOption contrast(
        QStringLiteral("contrast"),
        QCoreApplication::translate(
            "CommandLine",
            "--contrast ТЕКСТ ФОН: вывести контраст текста цвета ТЕКСТ на фоне цвета ФОН — "
            "отношение WCAG 2.2, выполненные уровни и APCA Lc — и выйти, без окна; «-» — пару "
            "через табуляцию в каждой строке стандартного ввода. Поля --format: {ratio}, "
            "{ratio:full}, {lc}, {lc:full}, {level}."),
        QCoreApplication::translate("CommandLine", "текст"));
    const QCommandLineOption require(
        QStringLiteral("require"),
        QCoreApplication::translate(
            "CommandLine",
            "С --contrast: выйти с кодом 0, если каждая пара выполняет уровень "
            "aa, aaa, aa-large, aaa-large или ui (3:1, 1.4.11), с кодом 1, если нет."),
        QCoreApplication::translate("CommandLine", "уровень"));
    parser.addOptions({help, version, colour, print, pick, rawPixel, average, recent, convert,
                       contrast, require, format, palette, paletteName});
    // What prints and ends leaves no use for what starts or feeds the window, and the first of
    // two such options would silently win.
    const Conflict conflicts[] = {
        {{&contrast},
         {&colour, &print, &pick, &rawPixel, &average, &recent, &convert, &palette},
         QT_TRANSLATE_NOOP("CommandLine", "выводится только контраст, без окна")},
        {{&recent},
         {&convert, &pick, &print, &colour, &rawPixel, &average},
         QT_TRANSLATE_NOOP("CommandLine", "выводятся только недавние цвета, без окна")},
        {{&convert},
         {&pick, &print, &colour, &rawPixel, &average},
         QT_TRANSLATE_NOOP("CommandLine", "выводится только преобразованный цвет, без окна")},
        {{&pick, &print},
         {&colour},
         QT_TRANSLATE_NOOP("CommandLine", "цвет берётся с экрана, без окна")},
        {{&palette}, {&format}, QT_TRANSLATE_NOOP("CommandLine", "палитра пишет цвета по-своему")},
    };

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
    // --contrast's background is the one argument of its own.
    if (!parser.isSet(contrast) && !parser.positionalArguments().isEmpty())
        return mistake(QCoreApplication::translate("CommandLine", "Лишний аргумент %1.")
                           .arg(quoted(parser.positionalArguments().constFirst())));
    if (parser.isSet(help))
        return writing(parser.helpText());
    if (parser.isSet(version))
        return writing(
            QStringLiteral("TINTORA %1\n").arg(QString::fromLatin1(BuildSettings::version)));
    if (const QString conflict = firstConflict(parser, conflicts); !conflict.isEmpty())
        return mistake(conflict);

    if (parser.isSet(contrast))
        return contrastRequest(parser.value(contrast), parser.positionalArguments(),
                               parser.isSet(format) ? parser.value(format) : QString(),
                               parser.isSet(require) ? parser.value(require) : QString());
    if (parser.isSet(require))
        return mistake(
            QCoreApplication::translate("CommandLine", "--require — только вместе с --contrast."));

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
    if (parser.isSet(palette)) {
        const QString text = parser.value(palette);
        options.palette = Palette::formatNamed(text.toStdString());
        if (!options.palette)
            return mistake(QCoreApplication::translate(
                               "CommandLine", "Формат палитры %1 не подходит: нужен gpl, ase, "
                                              "css, scss, tailwind или json.")
                               .arg(quoted(text)));
        const bool fromLines =
            parser.isSet(convert) && parser.value(convert) == QStringLiteral("-");
        if (!parser.isSet(recent) && !fromLines)
            return mistake(QCoreApplication::translate(
                "CommandLine", "--palette пишет цвета --recent или --convert -."));
    }
    if (parser.isSet(paletteName)) {
        if (!options.palette)
            return mistake(QCoreApplication::translate(
                "CommandLine", "--palette-name — имя палитры, нужен и --palette."));
        options.paletteName = parser.value(paletteName).toStdString();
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
    if (parser.isSet(average)) {
        const QString text = parser.value(average);
        bool isNumber = false;
        const int size = text.toInt(&isNumber);
        if (!isNumber || !Colour::isSampleSize(size))
            return mistake(QCoreApplication::translate(
                               "CommandLine", "Размер квадрата %1 не подходит: нужен один из 1, "
                                              "3, 5, 7, 9, 11, 15, 21, 31.")
                               .arg(quoted(text)));
        options.sampleSize = size;
    }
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
