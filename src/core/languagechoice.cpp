/*
 * Picks Russian or English from locale names. The environment's names go through a lookup that may
 * find neither language, so a list can move on to its next entry and a single locale can fall back
 * to English. A UI language needs only the shared prefix test.
 */
#include "languagechoice.h"

#include <optional>
#include <string_view>

namespace Language {

namespace {

// A locale's name without its character set and modifier: "ru_RU" of "ru_RU.UTF-8@euro".
std::string_view localeName(std::string_view locale)
{
    return locale.substr(0, locale.find_first_of(".@"));
}

bool isCLocale(std::string_view locale)
{
    const std::string_view name = localeName(locale);
    return name == "C" || name == "POSIX";
}

bool startsWithLanguage(std::string_view uiLanguage, std::string_view language)
{
    // The prefix must end the name or meet a separator: "ru_RU" and "ru-RU" match "ru", "rue" does
    // not.
    return uiLanguage.starts_with(language) &&
           (uiLanguage.size() == language.size() || uiLanguage[language.size()] == '-' ||
            uiLanguage[language.size()] == '_');
}

// The language an entry of LANGUAGE or a locale names, where TINTORA has it.
std::optional<Language> had(std::string_view locale)
{
    if (isCLocale(locale) || startsWithLanguage(localeName(locale), "ru"))
        return Language::Russian;
    if (startsWithLanguage(localeName(locale), "en"))
        return Language::English;
    return std::nullopt;
}

} // namespace

Language forEnvironment(const LocaleEnvironment &environment)
{
    if (!environment.language.empty()) {
        std::string_view entries = environment.language;
        while (!entries.empty()) {
            const std::size_t colon = entries.find(':');
            if (const auto language = had(entries.substr(0, colon)))
                return *language;
            // After the last entry nothing is left, which ends the loop. An empty entry matches no
            // language: ":ru" still gives Russian.
            entries.remove_prefix(colon == std::string_view::npos ? entries.size() : colon + 1);
        }
        return Language::English;
    }
    for (const std::string *locale :
         {&environment.lcAll, &environment.lcMessages, &environment.lang}) {
        // The first variable set decides alone: "de_DE" in LC_ALL gives English even when LANG is
        // "ru_RU".
        if (!locale->empty())
            return had(*locale).value_or(Language::English);
    }
    return Language::Russian;
}

Language forUiLanguage(const std::string &uiLanguage)
{
    if (uiLanguage.empty() || startsWithLanguage(uiLanguage, "ru"))
        return Language::Russian;
    return Language::English;
}

} // namespace Language
