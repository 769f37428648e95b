/*
 * Maps a refusal's reason to one line of text in the chosen language. of() quotes the refusal's
 * detail, picks a Russian source text by the reason, has tr() look up its translation, and only
 * then puts the detail in with arg(). The order matters: the lookup needs the literal text with
 * its %1 still in place, and a text already filled in would find no translation. Nothing is kept
 * between calls, so a refusal put into words after the language changes reads in the new one.
 */
#include "refusaltext.h"

#include "colour/colourforms.h"
#include "core/quoting.h"
#include "language.h"

namespace RefusalText {

namespace {

// The context given here has to match the one the translations are filed under. Where no
// translation is found, translate() returns the Russian source text, so the person still gets a
// line.
QString tr(const char *sourceText)
{
    return Language::translate("RefusalText", sourceText);
}

} // namespace

QString of(const Colour::Refusal &refusal)
{
    using Reason = Colour::Refusal::Reason;
    // The detail may be a person's text: escaped and cut as every message has it.
    const QString detail = QString::fromStdString(Quoting::quoted(refusal.detail));
    switch (refusal.reason) {
    case Reason::None:
        return {};
    case Reason::TooLong:
        // The limit stands in the text itself, so changing it means a new source text and a new
        // translation. It is in bytes, not letters: 256 bytes of UTF-8 hold only 128 Cyrillic
        // letters.
        return tr("текст длиннее 256 байт: цвет столько не занимает");
    case Reason::ControlCharacter:
        return tr("в тексте управляющий символ");
    case Reason::UnpairedBrackets:
        return tr("скобки не парные");
    case Reason::NoColour:
        return tr("в тексте нет цвета");
    case Reason::TwoColours:
        return tr("в тексте два цвета, а нужен один");
    case Reason::TextAfterColour:
        return tr("после цвета лишний текст");
    case Reason::NotCss:
        return tr("не цвет CSS");
    case Reason::HexDigits:
        return tr("после # нужны 3, 4, 6 или 8 шестнадцатеричных цифр");
    case Reason::Translucent:
        return tr("полупрозрачный цвет: у TINTORA нет прозрачности");
    case Reason::Transparent:
        return tr("transparent — прозрачный цвет: у TINTORA нет прозрачности");
    case Reason::CurrentColor:
        return tr("currentcolor — цвет текста страницы, сам по себе он не цвет");
    case Reason::UnknownName:
        return tr("неизвестное имя цвета «%1»").arg(detail);
    case Reason::UnknownFunction:
        // The text supplies the brackets, so the detail has to be the bare function name: foo
        // reads «foo()».
        return tr("неизвестная функция «%1()»").arg(detail);
    case Reason::UnknownSpace:
        return tr("неизвестное цветовое пространство «%1»").arg(detail);
    case Reason::NoSpace:
        return tr("color() ждёт цветовое пространство и три значения");
    case Reason::UnknownUnit:
        return tr("неизвестная единица «%1»").arg(detail);
    case Reason::NumberExpected:
        return tr("в скобках ожидалось число");
    case Reason::NotANumber:
        return tr("«%1» — не число").arg(detail);
    case Reason::TooManyValues:
        return tr("%1(): слишком много значений").arg(detail);
    case Reason::AfterAlpha:
        return tr("%1(): после альфы лишнее").arg(detail);
    case Reason::MixedSeparators:
        return tr("%1(): запятые и пробелы вперемешку").arg(detail);
    case Reason::SlashWithCommas:
        return tr("%1(): «/» в записи с запятыми").arg(detail);
    case Reason::CommasNotTaken:
        return tr("%1(): значения разделяются пробелами, не запятыми").arg(detail);
    case Reason::ThreeValues:
        return tr("%1() ждёт три значения").arg(detail);
    case Reason::BadValue:
        return tr("неверное значение в %1()").arg(detail);
    case Reason::AlphaAngle:
        return tr("альфа — не угол");
    case Reason::BadCalc:
        // An empty detail would leave a bare «()» in the line, so calc takes its place.
        return tr("неверное выражение в %1()")
            .arg(detail.isEmpty() ? QStringLiteral("calc") : detail);
    case Reason::Length:
        return tr("«%1» — единица длины: в число её переводит только страница").arg(detail);
    case Reason::CustomProperty:
        return tr("%1() берёт значение со страницы: вне страницы его нет").arg(detail);
    case Reason::ColourScheme:
        return tr("light-dark() выбирает цвет по теме страницы: вне страницы выбирать не из чего");
    case Reason::BadMix:
        return tr("color-mix() ждёт «in» с пространством и цвета через запятую");
    case Reason::MixPercentage:
        return tr("color-mix(): доля цвета — процент от 0% до 100%");
    case Reason::TooDeep:
        return tr("цвета вложены друг в друга слишком глубоко");
    case Reason::UnknownForm:
        // Both values go into one arg() call, which fills the places in a single pass. Chained
        // calls would search the person's text too: a form named %2 would be replaced by the list
        // of names.
        return tr("неизвестный формат «%1»: есть %2 или шаблон с {r} {g} {b}")
            .arg(detail, QString::fromStdString(Colour::ColourForm::builtInNamesListed()));
    case Reason::LoneClosingBrace:
        return tr("в шаблоне «}» без «{»: саму скобку пишут как }}");
    case Reason::UnclosedBrace:
        return tr("в шаблоне «{» без «}»: саму скобку пишут как {{");
    case Reason::UnknownField:
        return tr("в шаблоне неизвестное поле «{%1}»: есть {r} {g} {b}, {r:X}, {r:x}, {r:f} и "
                  "имена форматов")
            .arg(detail);
    case Reason::NoContrastField:
        return tr("в шаблоне для --contrast нет полей: есть {ratio}, {ratio:full}, {lc}, "
                  "{lc:full} и {level}");
    case Reason::UnknownContrastField:
        return tr("в шаблоне неизвестное поле «{%1}»: для --contrast есть {ratio}, {ratio:full}, "
                  "{lc}, {lc:full} и {level}")
            .arg(detail);
    case Reason::TranslucentBackground:
        return tr("полупрозрачный фон: что под ним, неизвестно");
    }
    // Reached only by a value that no case names. With no default, a compiler can warn of a reason
    // left out of the switch.
    return {};
}

} // namespace RefusalText
