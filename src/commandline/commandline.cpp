/*
 * Turns the arguments into one Request, or says the first mistake found and returns a refusal.
 * read() goes from the general to the particular: parser errors, stray arguments, help and
 * version, conflicting options, and then the values themselves. --contrast branches off to
 * contrastRequest, while --recent and --convert return before the window's options are read.
 * Forms, sizes and the starting colour are checked here and stored parsed; the colours of
 * --convert and --contrast are passed on as text.
 */
#include "commandline.h"

#include "buildsettings.h"
#include "colour/colourtext.h"
#include "colour/samplearea.h"
#include "core/quoting.h"
#include "desktop/consoletext.h"
#include "language/language.h"
#include "language/refusaltext.h"
#include "optiondeclarations.h"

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
    // The pointers are borrowed from the OptionDeclarations the rows were made from, which must
    // outlive them. A rule applies when all of these are set.
    std::vector<const QCommandLineOption *> given;
    // One of these being set is enough for a conflict.
    std::vector<const QCommandLineOption *> dropped;
    // Marked for translation in the table and translated only when the sentence is made.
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
    // Rows are tried in order, and the first that applies is the one named. --pick with --color
    // passes, as the row that drops --color needs --print as well.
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

// The options that would do nothing beside others, one row a rule; a new option adds its row.
std::vector<Conflict> conflictsAmong(const OptionDeclarations &option)
{
    // What prints and ends leaves no use for what starts or feeds the window, and the first of
    // two such options would silently win.
    return {
        {{&option.contrast},
         {&option.colour, &option.print, &option.pick, &option.rawPixel, &option.average,
          &option.recent, &option.convert, &option.palette},
         QT_TRANSLATE_NOOP("CommandLine", "выводится только контраст, без окна")},
        {{&option.recent},
         {&option.convert, &option.pick, &option.print, &option.colour, &option.rawPixel,
          &option.average},
         QT_TRANSLATE_NOOP("CommandLine", "выводятся только недавние цвета, без окна")},
        {{&option.convert},
         {&option.pick, &option.print, &option.colour, &option.rawPixel, &option.average},
         QT_TRANSLATE_NOOP("CommandLine", "выводится только преобразованный цвет, без окна")},
        {{&option.pick, &option.print},
         {&option.colour},
         QT_TRANSLATE_NOOP("CommandLine", "цвет берётся с экрана, без окна")},
        {{&option.palette},
         {&option.format},
         QT_TRANSLATE_NOOP("CommandLine", "палитра пишет цвета по-своему")},
    };
}

// Returns the refusal as well as saying the mistake, so that a check can end with a single return.
Request mistake(const QString &what)
{
    // Both values go into one arg() call, which fills the places in a single pass. With two calls,
    // a "%2" inside what the person gave would be taken for a place.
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
    // The background is taken off the list, so whatever is still there is one argument too many.
    // With "-" nothing is taken, and a colour after it is refused.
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
    // Null stands for an option that was not given, which is why the test is not for an empty
    // text.
    if (!format.isNull()) {
        Colour::ContrastFormReading reading = Colour::ContrastForm::read(format.toStdString());
        if (!reading.form)
            return mistake(QCoreApplication::translate("CommandLine", "Форма %1 не подходит: %2.")
                               .arg(quoted(format), RefusalText::of(reading.refusal)));
        options.contrastFormat = std::move(reading.form);
    }
    if (!required.isNull()) {
        // No value back means the name is unknown.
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
    // Without arguments the default request starts the window, and no application object is made
    // here.
    if (argc < 2)
        return {};

    // The parser's messages and help need an application object; the windows come later, and
    // only if the command line asks for them.
    QCoreApplication application(argc, argv);
    // Comes before the messages are looked up, since a translated text does not change once it has
    // been fetched.
    Language::install();

    QCommandLineParser parser;
    const OptionDeclarations option;
    parser.setApplicationDescription(option.description);
    parser.addOptions(option.all());

    // parse() only reports failure, where process() would print and exit by itself; this way
    // errors, help and version all leave through a Request.
    if (!parser.parse(QCoreApplication::arguments())) {
        // The parser's own message would repeat unknown options as they were given.
        const QStringList unknown = parser.unknownOptionNames();
        // One name and several need different sentences; several are joined first and quoted as
        // one text.
        if (unknown.size() == 1)
            return mistake(QCoreApplication::translate("CommandLine", "Неизвестный параметр %1.")
                               .arg(quoted(unknown.first())));
        if (!unknown.isEmpty())
            return mistake(QCoreApplication::translate("CommandLine", "Неизвестные параметры: %1.")
                               .arg(quoted(unknown.join(u", "))));
        // Reached for errors other than unknown options, such as an option without its value.
        return mistake(parser.errorText());
    }
    // --contrast's background is the one argument of its own.
    if (!parser.isSet(option.contrast) && !parser.positionalArguments().isEmpty())
        return mistake(QCoreApplication::translate("CommandLine", "Лишний аргумент %1.")
                           .arg(quoted(parser.positionalArguments().constFirst())));
    // Help and version are answered ahead of the conflicts, so --help still works beside options
    // that do not go together.
    if (parser.isSet(option.help))
        return writing(parser.helpText());
    if (parser.isSet(option.version))
        return writing(
            QStringLiteral("TINTORA %1\n").arg(QString::fromLatin1(BuildSettings::version)));
    // Comes before the values are read, so a conflict is named even where one of the values is
    // wrong too.
    if (const QString conflict = firstConflict(parser, conflictsAmong(option)); !conflict.isEmpty())
        return mistake(conflict);

    // Options that were not given go in as null strings, which contrastRequest relies on.
    if (parser.isSet(option.contrast))
        return contrastRequest(
            parser.value(option.contrast), parser.positionalArguments(),
            parser.isSet(option.format) ? parser.value(option.format) : QString(),
            parser.isSet(option.require) ? parser.value(option.require) : QString());
    // Reached only without --contrast, so the option has nothing to require.
    if (parser.isSet(option.require))
        return mistake(
            QCoreApplication::translate("CommandLine", "--require — только вместе с --contrast."));

    // Starts as StartWindow, and stays so unless --recent or --convert changes it below.
    Request request;
    Options &options = request.options;
    // Read before the branches, since it serves --recent and --convert as well as --print. Without
    // the option, the first built-in form stays.
    if (parser.isSet(option.format)) {
        const QString text = parser.value(option.format);
        Colour::ColourFormReading reading = Colour::ColourForm::read(text.toStdString());
        if (!reading.form)
            return mistake(QCoreApplication::translate("CommandLine", "Форма %1 не подходит: %2.")
                               .arg(quoted(text), RefusalText::of(reading.refusal)));
        options.format = std::move(*reading.form);
    }
    if (parser.isSet(option.palette)) {
        const QString text = parser.value(option.palette);
        options.palette = Palette::formatNamed(text.toStdString());
        if (!options.palette)
            return mistake(QCoreApplication::translate(
                               "CommandLine", "Формат палитры %1 не подходит: нужен gpl, ase, "
                                              "css, scss, tailwind или json.")
                               .arg(quoted(text)));
        // A palette needs a source of many colours: --convert - will do, but --convert with a
        // single colour is refused.
        const bool fromLines =
            parser.isSet(option.convert) && parser.value(option.convert) == QStringLiteral("-");
        if (!parser.isSet(option.recent) && !fromLines)
            return mistake(QCoreApplication::translate(
                "CommandLine", "--palette пишет цвета --recent или --convert -."));
    }
    // Relies on options.palette being filled in above, so this check has to stay after it.
    if (parser.isSet(option.paletteName)) {
        if (!options.palette)
            return mistake(QCoreApplication::translate(
                "CommandLine", "--palette-name — имя палитры, нужен и --palette."));
        options.paletteName = parser.value(option.paletteName).toStdString();
    }
    // This return and the one for --convert skip the window's options. Nothing is lost by it, as
    // the conflict rows have already refused those options beside either.
    if (parser.isSet(option.recent)) {
        request.action = Action::PrintRecent;
        return request;
    }
    if (parser.isSet(option.convert)) {
        // The text is not read as a colour here, so a bad one does not make this a refusal.
        request.text = parser.value(option.convert).toStdString();
        request.action = request.text == "-" ? Action::ConvertLines : Action::Convert;
        return request;
    }

    options.print = parser.isSet(option.print);
    options.pick = parser.isSet(option.pick);
    options.rawPixels = parser.isSet(option.rawPixel);
    if (parser.isSet(option.average)) {
        const QString text = parser.value(option.average);
        bool isNumber = false;
        const int size = text.toInt(&isNumber);
        // A number outside the table is refused, not rounded: 7 passes and 8 does not. The message
        // spells the sizes out, so it must change along with sampleSizes.
        if (!isNumber || !Colour::isSampleSize(size))
            return mistake(QCoreApplication::translate(
                               "CommandLine", "Размер квадрата %1 не подходит: нужен один из 1, "
                                              "3, 5, 7, 9, 11, 15, 21, 31.")
                               .arg(quoted(text)));
        options.sampleSize = size;
    }
    if (parser.isSet(option.colour)) {
        const QString text = parser.value(option.colour);
        // The general reader takes whatever form of colour it knows; its refusal supplies the
        // reason in the message.
        const Colour::ColourReading reading = Colour::readColour(text.toStdString());
        if (!reading.colour)
            return mistake(QCoreApplication::translate("CommandLine", "%1 — не цвет: %2.")
                               .arg(quoted(text), RefusalText::of(reading.refusal)));
        options.colour = reading.colour;
    }
    return request;
}

} // namespace CommandLine
