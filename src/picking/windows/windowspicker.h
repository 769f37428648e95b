#pragma once

#include "picking/picker.h"

#include <QPoint>

#include <memory>

class LoupeFollower;
class WindowsScreen;

// Picking on Windows: while a pick lasts, low-level mouse and keyboard hooks take every click
// and key of the desktop, as a grab does on X11, and the loupe follows the pointer. The pointer and
// the screen are read in physical pixels (the program is per-monitor DPI aware), so that every
// pixel of every monitor is reachable whatever its scale.
class WindowsPicker : public Picker
{
    Q_OBJECT

public:
    // applyProfiles: whether a pixel on a monitor with a colour profile is taken in sRGB.
    explicit WindowsPicker(bool applyProfiles, QObject *parent = nullptr);
    ~WindowsPicker() override;

    void start() override;

    // From the hooks, on the program's own thread; true where the event is the pick's alone.
    // wheelDelta: the wheel's turn, for a wheel message.
    bool mouseEvent(unsigned message, const QPoint &at, int wheelDelta);
    bool keyEvent(unsigned message, unsigned virtualKey);

private:
    void closePopups();
    void warpBy(int dx, int dy);
    void stop();

    bool m_applyProfiles;
    std::unique_ptr<WindowsScreen> m_screen;
    std::unique_ptr<LoupeFollower> m_follower;
    void *m_mouseHook = nullptr;
    void *m_keyboardHook = nullptr;
    unsigned m_pressedButton = 0;
    QPoint m_pressedAt;
    // The hooks take the keys before Windows keeps their state, so Shift is followed here.
    bool m_shiftHeld = false;
};
