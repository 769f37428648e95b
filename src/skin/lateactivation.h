#pragma once

#include <QObject>

class QApplication;

// Under Wayland a key goes only to the window the compositor has made active, but Qt 6.4 may
// deliver it before it takes in that activation (which waits for a round trip to the compositor):
// KWin gives the keyboard back to a window whose menu has closed only with the next key. The key
// would reach an inactive window, its shortcuts not tried. The window is made active first, then
// given the key.
class LateActivation : public QObject
{
    Q_OBJECT

public:
    static void install(QApplication &app);
    // Whether a window is being made active for the key it was given: the person never left it.
    static bool forKey();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
