/*
 * Decides from plain strings whether the environment names a language and which of the two
 * languages a UI language leads to.
 */
#include "languagechoice.h"

namespace Language {

namespace {

bool isCLocale(const std::string &locale)
{
    // Drops the character set and modifier, so C.UTF-8 counts as C.
    const std::string name = locale.substr(0, locale.find_first_of(".@"));
    return name == "C" || name == "POSIX";
}

bool startsWithLanguage(const std::string &uiLanguage, const std::string &language)
{
    // The language must end there or at a separator: ru-RU matches ru, but run does not.
    return uiLanguage.compare(0, language.size(), language) == 0 &&
           (uiLanguage.size() == language.size() || uiLanguage[language.size()] == '-' ||
            uiLanguage[language.size()] == '_');
}

} // namespace

bool noLanguageSet(const LocaleEnvironment &environment)
{
    if (!environment.language.empty())
        return false;
    for (const std::string *locale :
         {&environment.lcAll, &environment.lcMessages, &environment.lang}) {
        // The first variable that is set decides alone; later ones are not consulted.
        if (!locale->empty())
            return isCLocale(*locale);
    }
    return true;
}

Language forUiLanguage(const std::string &uiLanguage)
{
    if (uiLanguage.empty() || startsWithLanguage(uiLanguage, "ru"))
        return Language::Russian;
    return Language::English;
}

} // namespace Language
