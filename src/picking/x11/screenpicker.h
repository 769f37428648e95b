#pragma once

#include "picking/picker.h"

#include <QAbstractNativeEventFilter>

#include <QPoint>
#include <QTimer>

#include <memory>

#include <xcb/xcb.h>

class KeyboardMap;
class LoupeFollower;
class X11Screen;

// Picking on X11: the pointer and the keyboard of the whole screen are grabbed, the pointer
// becomes a crosshair and the loupe follows it. The pointer is read and moved and the pixel read in
// the screen's own pixels, through the application's xcb connection, so that every pixel is
// reachable whatever the display scale.
class ScreenPicker : public Picker, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    // applyProfiles: whether a pixel on a monitor with a colour profile is taken in sRGB.
    explicit ScreenPicker(bool applyProfiles, QObject *parent = nullptr);
    ~ScreenPicker() override;

    void start() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    void tryGrab();
    void closePopups();
    bool grab();
    void createCrosshair();
    void handleInput(const xcb_generic_event_t *event);
    void handleButtonPress(const xcb_button_press_event_t *press);
    void handleKey(xcb_keycode_t keycode);
    void warpBy(int dx, int dy);
    void stop();

    xcb_connection_t *m_connection = nullptr;
    xcb_screen_t *m_screen = nullptr;
    xcb_cursor_t m_crosshair = XCB_NONE;
    std::unique_ptr<X11Screen> m_source;
    std::unique_ptr<LoupeFollower> m_follower;
    std::unique_ptr<KeyboardMap> m_keyboard;
    bool m_applyProfiles;
    QTimer m_grabRetry;
    int m_grabAttempts = 0;
    bool m_active = false;
    xcb_button_t m_pressedButton = 0;
    QPoint m_pressedAt;
};
