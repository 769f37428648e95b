#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace Language {

namespace {

// Qt's own texts (the code field's menu, the command-line parser) and TINTORA's: in Russian,
// the few of the parser's that TINTORA says its own way; in English, all of TINTORA's.
struct Translations
{
    QTranslator qt;
    QTranslator tintora;
};

Translations &translations()
{
    static Translations loaded;
    return loaded;
}

void uninstall()
{
    QCoreApplication::removeTranslator(&translations().qt);
    QCoreApplication::removeTranslator(&translations().tintora);
}

} // namespace

Language fromSystem()
{
#ifdef Q_OS_UNIX
    // Read as gettext reads it: Qt's UI languages take only the first entry of LANGUAGE, and
    // report "en-US" or the like under the C locale.
    return forEnvironment({qEnvironmentVariable("LANGUAGE").toStdString(),
                           qEnvironmentVariable("LC_ALL").toStdString(),
                           qEnvironmentVariable("LC_MESSAGES").toStdString(),
                           qEnvironmentVariable("LANG").toStdString()});
#else
    return forUiLanguage(QLocale::system().uiLanguages().value(0).toStdString());
#endif
}

void choose(Language language)
{
    if (QCoreApplication::instance())
        uninstall();
    Translations &loaded = translations();
    // A failed load leaves a translator empty: Qt's texts stay English where Qt's Russian is not
    // installed.
    if (language == Language::Russian) {
        (void)loaded.qt.load(QStringLiteral("qtbase_ru"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        (void)loaded.tintora.load(QStringLiteral(":/i18n/tintora_ru.qm"));
    } else {
        (void)loaded.qt.load(QString());
        (void)loaded.tintora.load(QStringLiteral(":/i18n/tintora_en.qm"));
    }
    if (QCoreApplication::instance())
        install();
}

QString translate(const char *context, const char *sourceText)
{
    const QString translated = translations().tintora.translate(context, sourceText);
    return translated.isEmpty() ? QString::fromUtf8(sourceText) : translated;
}

void install()
{
    uninstall();
    // The one installed last is asked first: TINTORA's Russian for the parser before Qt's.
    QCoreApplication::installTranslator(&translations().qt);
    QCoreApplication::installTranslator(&translations().tintora);
}

} // namespace Language
