#pragma once

#include "colour/colour.h"

#include <QObject>
#include <QString>

class Picker;
class QWidget;

// Takes one colour from anywhere on the screen, through the back end PickerLoader chooses for
// the session. Nothing is connected, grabbed or shown before start().
class ColourPicker : public QObject
{
    Q_OBJECT

public:
    explicit ColourPicker(QObject *parent = nullptr);

    // A picker of the window's that says, in a message box over it, where picking is not
    // available.
    static ColourPicker *forWindow(QWidget *window);

    // Whether a pixel on a monitor with a colour profile is taken as its colour in sRGB (the
    // default) or as the pixel's own value; for every pick from then on. Only X11 picking reads
    // the profiles: the portal's colour is the compositor's.
    static void setDisplayProfilesApplied(bool applied);
    // The side of the square of screen pixels a pick starts with (1, 3, 5 … 31; see
    // Colour::sampleSizes); a person may change it during a pick, and the next pick starts with
    // the size chosen last.
    static void setSampleSize(int size);
    static int sampleSize();

    // Begins one pick and returns at once; one of the signals ends it, always from the event
    // loop. While a pick is going on, another start() does nothing.
    void start();

signals:
    void picked(Colour::Rgb colour);
    void cancelled();
    // message: one sentence, for a person, saying why picking is not available here.
    void unavailable(const QString &message);

private:
    void run(Picker *picker);

    bool m_picking = false;
    static bool s_displayProfilesApplied;
    static int s_sampleSize;
};
