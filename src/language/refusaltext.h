#pragma once

#include "colour/refusal.h"

#include <QString>

namespace RefusalText {

// The one line a person reads for why a text is no colour or no form: on the screen, in a tool
// tip, and on the command line alike, in the language TINTORA speaks, with an application
// running or not.
QString of(const Colour::Refusal &refusal);

} // namespace RefusalText
