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

// TINTORA's language for the environment, read as gettext reads it: the first entry of LANGUAGE
// that TINTORA has, Russian or English (C or POSIX there asks for the texts as written, which
// are Russian); English where LANGUAGE lists only others. Without LANGUAGE, the first of LC_ALL,
// LC_MESSAGES and LANG that is set: Russian for Russian, C or POSIX, English for any other; and
// Russian where none is set. Unlike gettext, LANGUAGE counts under the C locale too: gettext
// ignores it there because C's character set is ASCII, while TINTORA writes UTF-8 in every
// locale.
Language forEnvironment(const LocaleEnvironment &environment);

// TINTORA's language for a UI language ("ru", "ru-RU", "de-DE", as QLocale::uiLanguages() gives
// them): Russian for Russian and for none, English for any other.
Language forUiLanguage(const std::string &uiLanguage);

} // namespace Language
