#pragma once

#include <string>

namespace Language {

enum class Language { Russian, English };

// The variables that name the language of messages, as the C library reads them.
struct LocaleEnvironment
{
    std::string language; // LANGUAGE, a colon-separated list of preferences
    std::string lcAll;
    std::string lcMessages;
    std::string lang;
};

// True where no language is set: LANGUAGE is empty and the first of LC_ALL, LC_MESSAGES and LANG
// that is set (gettext's order) is C or POSIX, or none is set. Unlike gettext, a LANGUAGE given
// with the C locale counts: gettext ignores it there because C's character set is ASCII, while
// TINTORA writes UTF-8 in every locale.
bool noLanguageSet(const LocaleEnvironment &environment);

// TINTORA's language for a UI language ("ru", "ru-RU", "de-DE", as QLocale::uiLanguages() gives
// them): Russian for Russian and for none, English for any other.
Language forUiLanguage(const std::string &uiLanguage);

} // namespace Language
