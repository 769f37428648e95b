#pragma once

#include "colour/colour.h"
#include "recentcolours.h"

#include <QString>

// The contrast window's background, kept across runs beside the recent colours: one six-digit
// code in a file of its own, replaced whole at each change.
class KeptBackground
{
public:
    explicit KeptBackground(const QString &folder = RecentColours::defaultFolder());

    // White where none is kept, or where the file cannot be read.
    Colour::Rgb colour() const;

    // Whether the file now holds the colour; where it cannot be written, the program goes on
    // without, and says so in one line on standard error the first time.
    bool keep(Colour::Rgb colour);

private:
    QString m_folder;
    bool m_said = false;
};
