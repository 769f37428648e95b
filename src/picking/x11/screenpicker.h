#pragma once

#include "picking/picker.h"

#include <QAbstractNativeEventFilter>

#include <QPoint>
#include <QTimer>

#include <memory>
#include <optional>

#include <xcb/xcb.h>

class KeyboardMap;
class Loupe;
class MonitorLayout;
class MonitorProfiles;
class ScreenPixels;

// Picking on X11: the pointer and the keyboard of the whole screen are grabbed, the pointer
// becomes a crosshair and a loupe follows it. The pointer is read and moved and the pixel read in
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
    void handleKey(xcb_keycode_t keycode);
    void warpBy(int dx, int dy);
    void follow(const QPoint &pointer);
    void showAroundPointer();
    QPoint pointerPosition() const;
    // On a monitor with a colour profile, the colour the pixel there stands for, in sRGB.
    std::optional<Colour::Rgb> profileColour(const QPoint &at, const Colour::Rgb &pixel) const;
    void takeAt(const QPoint &pointer);
    void take();
    void cancel();
    void stop();

    xcb_connection_t *m_connection = nullptr;
    xcb_screen_t *m_screen = nullptr;
    xcb_cursor_t m_crosshair = XCB_NONE;
    std::unique_ptr<ScreenPixels> m_pixels;
    std::unique_ptr<MonitorLayout> m_monitors;
    std::unique_ptr<KeyboardMap> m_keyboard;
    std::unique_ptr<Loupe> m_loupe;
    bool m_applyProfiles;
#ifdef TINTORA_DISPLAY_PROFILES
    std::unique_ptr<MonitorProfiles> m_profiles;
#endif
    QTimer m_grabRetry;
    int m_grabAttempts = 0;
    bool m_active = false;
    QPoint m_pointer;
    QTimer m_repaintWait;
    QTimer m_refresh;
    bool m_takeWhenRepainted = false;
    QPoint m_takeAt;
    xcb_button_t m_pressedButton = 0;
    QPoint m_pressedAt;
};
