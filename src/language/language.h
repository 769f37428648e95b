#pragma once

#include "core/languagechoice.h"

#include <QString>

// The language TINTORA speaks: Russian, its own, where the person's UI language is Russian or
// none is set; English for any other. Qt's own texts follow: Russian from Qt's translations where
// they are installed, else Qt's English.
namespace Language {

// The language the system asks for: its UI language, or none where the environment sets none.
Language fromSystem();

// Loads the language's translations, TINTORA's and Qt's, and installs them into the application
// if one is running, in place of those chosen before.
void choose(Language language);

// Installs the chosen translations into the application now running. The command line's
// application ends before the windows' begins, so each installs them.
void install();

// A text of TINTORA's in the chosen language, with or without an application: what is said
// before the windows' application begins or after it ends. lupdate reads these calls as it
// reads QCoreApplication::translate.
QString translate(const char *context, const char *sourceText);

} // namespace Language
