#pragma once

#include "core/refusal.h"

#include <QCoreApplication>
#include <QString>

// The one line a person reads for why a text is no colour or no form: on the screen, in a tool
// tip, and on the command line alike.
class RefusalText
{
    Q_DECLARE_TR_FUNCTIONS(RefusalText)

public:
    static QString of(const Colour::Refusal &refusal);
};
