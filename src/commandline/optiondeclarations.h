/*
 * Builds the vocabulary of the command line as one object: option names, help texts and, where an
 * option takes a value, a placeholder for it. The default member initialisers do the work, so
 * constructing the struct looks up the translations, and a language installed later does not
 * change an object already made. To Qt an option with no value name is a plain switch, and one
 * with a value name takes exactly one value. Values stay unchecked text here, and rules between
 * options appear only in the help texts.
 */
#pragma once

#include "colour/colourforms.h"

#include <QCommandLineOption>
#include <QCoreApplication>
#include <QList>

namespace CommandLine {

// Every option TINTORA takes, with its help, declared once; read() decides what they ask for.
// Their texts are translated as they are made, so they are made once the language is installed.
struct OptionDeclarations
{
    // What --help says of the program before its options.
    const QString description = QCoreApplication::translate(
        "CommandLine",
        "TINTORA: красный, зелёный и синий (0–255) => шестизначный Web-цвет.\n\n"
        "Где рабочий стол определён неверно, переменные среды выбирают:\n"
        "  TINTORA_PICKER=x11|portal|windows|none — как брать цвет с экрана;\n"
        "  TINTORA_CLIPBOARD_KEEPER=x11|wayland|none — как скопированное переживает TINTORA.");

    // Names are given without dashes, which Qt adds itself: one letter becomes -h, a longer name
    // --help.
    const QCommandLineOption help{
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("CommandLine", "Показать эту справку и выйти.")};
    const QCommandLineOption version{
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("CommandLine", "Показать версию и выйти.")};
    const QCommandLineOption colour{
        QStringLiteral("color"),
        QCoreApplication::translate(
            "CommandLine", "Начать с этого цвета: любой непрозрачный цвет CSS (#FF8000, #FDC, "
                           "rgb(255 128 0), hsl(30 100% 50%), oklch(70% 0.19 48), coral…), "
                           "FF8000 или 0xFF8000."),
        QCoreApplication::translate("CommandLine", "цвет")};
    // A switch without a value: the form of the printed colour comes from --format, so --print
    // never consumes the argument after it.
    const QCommandLineOption print{
        QStringLiteral("print"),
        QCoreApplication::translate("CommandLine",
                                    "При выходе вывести цвет в стандартный вывод (по умолчанию "
                                    "шестизначный код).")};
    const QCommandLineOption pick{
        QStringLiteral("pick"),
        QCoreApplication::translate(
            "CommandLine",
            "Взять цвет с экрана. Вместе с --print только вывести его код, без окна; "
            "при отмене ничего не выводить и выйти с кодом 1.")};
    const QCommandLineOption rawPixel{
        QStringLiteral("raw-pixel"),
        QCoreApplication::translate(
            "CommandLine", "Брать с экрана (--pick, Ctrl+P) значение пикселя как есть, не переводя "
                           "его из цветового профиля монитора в sRGB.")};
    // The value is the side of the square, so 5 averages 25 pixels. The placeholder stays
    // untranslated because the help text refers to it as N.
    const QCommandLineOption average{
        QStringLiteral("average"),
        QCoreApplication::translate(
            "CommandLine",
            "Брать с экрана средний цвет квадрата N × N пикселей (1, 3, 5, 7, 9, 11, "
            "15, 21 или 31); во время выбора его меняют + и - или Shift с колесом."),
        QStringLiteral("N")};
    const QCommandLineOption recent{
        QStringLiteral("recent"),
        QCoreApplication::translate(
            "CommandLine",
            "Вывести недавние цвета, сначала самый новый, по одному коду в строке, и "
            "выйти.")};
    const QCommandLineOption convert{
        QStringLiteral("convert"),
        QCoreApplication::translate(
            "CommandLine", "Вывести этот цвет в форме --format и выйти, без окна; «-» — каждую "
                           "строку стандартного ввода."),
        QCoreApplication::translate("CommandLine", "цвет")};
    // Qt gives an option one value, so in "--contrast A B" A is this option's value and B arrives
    // as a positional argument.
    const QCommandLineOption contrast{
        QStringLiteral("contrast"),
        QCoreApplication::translate(
            "CommandLine",
            "--contrast ТЕКСТ ФОН: вывести контраст текста цвета ТЕКСТ на фоне цвета ФОН — "
            "отношение WCAG 2.2, выполненные уровни и APCA Lc — и выйти, без окна; «-» — пару "
            "через табуляцию в каждой строке стандартного ввода. Поля --format: {ratio}, "
            "{ratio:full}, {lc}, {lc:full}, {level}."),
        QCoreApplication::translate("CommandLine", "текст")};
    // Status 1 for a pair that falls short yields to 2 for one that cannot be read: with both in
    // the input, the exit status is 2.
    const QCommandLineOption require{
        QStringLiteral("require"),
        QCoreApplication::translate(
            "CommandLine",
            "С --contrast: выйти с кодом 0, если каждая пара выполняет уровень "
            "aa, aaa, aa-large, aaa-large или ui (3:1, 1.4.11), с кодом 1, если нет."),
        QCoreApplication::translate("CommandLine", "уровень")};
    // The names are filled in after translation, since the lookup needs the source text with its
    // %1 intact; a translation has to keep %1 or the list of forms disappears from the help.
    const QCommandLineOption format{
        QStringLiteral("format"),
        QCoreApplication::translate(
            "CommandLine", "Форма цвета для --print, --pick --print, --convert и --recent: %1 или "
                           "шаблон с {r} {g} {b}, {r:X} {r:x} {r:f}, {имя формы}, {{ и }}.")
            .arg(QString::fromStdString(Colour::ColourForm::builtInNamesListed())),
        QCoreApplication::translate("CommandLine", "форма")};
    // The formats are written as text except ase, which goes out as raw bytes.
    const QCommandLineOption palette{
        QStringLiteral("palette"),
        QCoreApplication::translate(
            "CommandLine", "Вывести цвета --recent или --convert - палитрой: gpl (GIMP, Inkscape, "
                           "Krita), ase (Adobe), css, scss, tailwind или json."),
        QCoreApplication::translate("CommandLine", "формат")};
    // The default is mentioned only in the help text, not passed to the option, so Qt returns an
    // empty value when it is absent and the fallback has to come from the code that reads it.
    const QCommandLineOption paletteName{
        QStringLiteral("palette-name"),
        QCoreApplication::translate("CommandLine", "Имя палитры (по умолчанию TINTORA)."),
        QCoreApplication::translate("CommandLine", "имя")};

    // In the order --help lists them.
    QList<QCommandLineOption> all() const
    {
        // A new option has to be added here as well as declared above: a parser filled from this
        // list rejects an option it lacks as unknown.
        return {help,   version, colour,   print,   pick,   rawPixel, average,
                recent, convert, contrast, require, format, palette,  paletteName};
    }
};

} // namespace CommandLine
