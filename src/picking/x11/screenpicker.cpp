/*
 * Runs a colour pick on an X screen. start sets up the screen source, the loupe follower, the key
 * map and the cursor, then tryGrab repeats until pointer and keyboard are both held or the
 * attempts run out. From then on the native event filter takes the input events and turns them
 * into calls on the follower: follow, resize, take or cancel. stop undoes the grabs and the
 * filter, and m_active tells whether there is anything to undo.
 */
#include "screenpicker.h"

#include "keyboardmap.h"
#include "picking/loupefollower.h"
#include "x11screen.h"
#include "xcb/xcbreply.h"

#include <QApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <X11/cursorfont.h>
#include <X11/keysym.h>

#include <cstdlib>

namespace {

// Another program may hold the pointer for a moment, a menu that is closing for one.
constexpr int grabRetryInterval = 50;
// The first attempt comes at once and up to 39 waits of 50 ms follow, so the pick gives up after
// about two seconds.
constexpr int grabAttempts = 40;

// The screen that DISPLAY names: for :0.1 the loop steps once, to the second screen. Null where
// the server has no screen of that number.
xcb_screen_t *defaultScreen(xcb_connection_t *connection)
{
    int number = 0;
    char *host = nullptr;
    int display = 0;
    if (xcb_parse_display(nullptr, &host, &display, &number))
        free(host);
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (; screens.rem && number > 0; --number)
        xcb_screen_next(&screens);
    return screens.rem ? screens.data : nullptr;
}

} // namespace

ScreenPicker::ScreenPicker(bool applyProfiles, QObject *parent)
    : Picker(parent), m_applyProfiles(applyProfiles)
{
    m_grabRetry.setInterval(grabRetryInterval);
    connect(&m_grabRetry, &QTimer::timeout, this, &ScreenPicker::tryGrab);
}

ScreenPicker::~ScreenPicker()
{
    stop();
    // XCB_NONE means start never got as far as making the cursor, and m_connection may then be
    // null.
    if (m_crosshair != XCB_NONE)
        xcb_free_cursor(m_connection, m_crosshair);
}

void ScreenPicker::start()
{
    // Null when Qt runs on another platform plugin, such as Wayland; the pick is then reported
    // unavailable.
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    m_connection = x11 ? x11->connection() : nullptr;
    m_screen = m_connection ? defaultScreen(m_connection) : nullptr;
    if (!m_screen) {
        emit unavailable(tr("Взять цвет с экрана здесь нельзя: нет связи с X-сервером."));
        return;
    }
    m_source = std::make_unique<X11Screen>(m_connection, m_screen, m_applyProfiles);
    if (!m_source->isReadable()) {
        emit unavailable(tr("Взять цвет с экрана здесь нельзя: цвета этого экрана не прочесть."));
        return;
    }
    m_follower = std::make_unique<LoupeFollower>(*m_source);
    m_follower->endPickOf(this, [this] { stop(); });
    m_keyboard = std::make_unique<KeyboardMap>(m_connection);
    createCrosshair();
    tryGrab();
}

// In the X cursor font each shape is followed by its mask, hence XC_crosshair + 1; the colours
// give a black cross with a white edge. The cursor outlives the font it was made from, so the font
// is closed at once.
void ScreenPicker::createCrosshair()
{
    const xcb_font_t font = xcb_generate_id(m_connection);
    xcb_open_font(m_connection, font, 6, "cursor");
    m_crosshair = xcb_generate_id(m_connection);
    xcb_create_glyph_cursor(m_connection, m_crosshair, font, font, XC_crosshair, XC_crosshair + 1,
                            0, 0, 0, 0xFFFF, 0xFFFF, 0xFFFF);
    xcb_close_font(m_connection, font);
}

void ScreenPicker::tryGrab()
{
    closePopups();
    if (grab()) {
        m_grabRetry.stop();
        // Set before the follower begins, since nativeEventFilter lets everything pass while it is
        // false.
        m_active = true;
        QCoreApplication::instance()->installNativeEventFilter(this);
        m_follower->begin(sampleSize());
        return;
    }
    if (++m_grabAttempts < grabAttempts) {
        m_grabRetry.start();
        return;
    }
    m_grabRetry.stop();
    emit unavailable(tr("Взять цвет с экрана сейчас нельзя: мышь или клавиатуру держит "
                        "другая программа."));
}

// A menu holds grabs of its own on the same connection to the X server, and closing it lets go of
// them: of the pick's, had they been taken first. So an open menu closes before the pick grabs.
void ScreenPicker::closePopups()
{
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
}

// Holds both grabs or neither, and waits for the server's answers, so the outcome is known on
// return.
bool ScreenPicker::grab()
{
    // The wheel needs no mask of its own: X reports its turns as presses of buttons 4 and 5.
    constexpr uint16_t pointerEvents =
        XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE | XCB_EVENT_MASK_POINTER_MOTION;
    const auto pointer = xcbReply(xcb_grab_pointer_reply(
        m_connection,
        xcb_grab_pointer(m_connection, false, m_screen->root, pointerEvents, XCB_GRAB_MODE_ASYNC,
                         XCB_GRAB_MODE_ASYNC, XCB_NONE, m_crosshair, XCB_CURRENT_TIME),
        nullptr));
    const auto keyboard = xcbReply(xcb_grab_keyboard_reply(
        m_connection,
        xcb_grab_keyboard(m_connection, false, m_screen->root, XCB_CURRENT_TIME,
                          XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
        nullptr));
    if (pointer && pointer->status == XCB_GRAB_STATUS_SUCCESS && keyboard &&
        keyboard->status == XCB_GRAB_STATUS_SUCCESS)
        return true;
    // One of the two may have been granted, so both are let go; otherwise other programs would be
    // cut off from it between attempts. The flush sends this now rather than with some later
    // request.
    xcb_ungrab_pointer(m_connection, XCB_CURRENT_TIME);
    xcb_ungrab_keyboard(m_connection, XCB_CURRENT_TIME);
    xcb_flush(m_connection);
    return false;
}

bool ScreenPicker::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (!m_active || eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit only marks an event sent by a client with SendEvent, so it is masked off before
    // comparing.
    switch (event->response_type & ~0x80) {
    case XCB_MOTION_NOTIFY:
    case XCB_BUTTON_PRESS:
    case XCB_BUTTON_RELEASE:
    case XCB_KEY_PRESS:
    case XCB_KEY_RELEASE:
        // While the grab lasts every input event is the picker's; none reaches a window.
        handleInput(event);
        return true;
    default:
        return false;
    }
}

void ScreenPicker::handleInput(const xcb_generic_event_t *event)
{
    switch (event->response_type & ~0x80) {
    case XCB_MOTION_NOTIFY: {
        const auto *motion = reinterpret_cast<const xcb_motion_notify_event_t *>(event);
        m_follower->follow({motion->root_x, motion->root_y});
        break;
    }
    case XCB_BUTTON_PRESS:
        handleButtonPress(reinterpret_cast<const xcb_button_press_event_t *>(event));
        break;
    case XCB_BUTTON_RELEASE: {
        // The pick ends with the button's release, so no window is left a release without a press.
        const auto *release = reinterpret_cast<const xcb_button_release_event_t *>(event);
        // A wheel notch also ends in a release, of button 4 or 5; it never matches, and the pick
        // goes on. If the right button is pressed while the left is down, only the right one's
        // release counts, as the later press replaced the earlier.
        if (release->detail != m_pressedButton)
            break;
        if (m_pressedButton == XCB_BUTTON_INDEX_1)
            m_follower->takeAt(m_pressedAt);
        else
            m_follower->cancel();
        break;
    }
    case XCB_KEY_PRESS:
        handleKey(reinterpret_cast<const xcb_key_press_event_t *>(event)->detail);
        break;
    }
}

// The wheel with Shift held sizes the square taken; the wheel alone does nothing.
void ScreenPicker::handleButtonPress(const xcb_button_press_event_t *press)
{
    switch (press->detail) {
    case XCB_BUTTON_INDEX_1:
    case XCB_BUTTON_INDEX_3:
        m_pressedButton = press->detail;
        m_pressedAt = {press->root_x, press->root_y};
        break;
    case XCB_BUTTON_INDEX_4:
    case XCB_BUTTON_INDEX_5:
        if (press->state & XCB_MOD_MASK_SHIFT)
            m_follower->resizeSample(press->detail == XCB_BUTTON_INDEX_4 ? 1 : -1);
        break;
    }
}

// Keys by the symbol they give without modifiers: + is on the = key of most layouts.
void ScreenPicker::handleKey(xcb_keycode_t keycode)
{
    switch (m_keyboard->keysym(keycode)) {
    case XK_Left:
    case XK_KP_Left:
        warpBy(-1, 0);
        break;
    case XK_Right:
    case XK_KP_Right:
        warpBy(1, 0);
        break;
    case XK_Up:
    case XK_KP_Up:
        warpBy(0, -1);
        break;
    case XK_Down:
    case XK_KP_Down:
        warpBy(0, 1);
        break;
    case XK_plus:
    case XK_equal:
    case XK_KP_Add:
        m_follower->resizeSample(1);
        break;
    case XK_minus:
    case XK_KP_Subtract:
        m_follower->resizeSample(-1);
        break;
    case XK_Return:
    case XK_KP_Enter:
        // A key press is handed on as a key code alone, so the pointer's place is asked of the
        // server.
        m_follower->takeAt(m_source->pointer());
        break;
    case XK_Escape:
        m_follower->cancel();
        break;
    }
}

// Moves the pointer by screen pixels, from wherever it is.
void ScreenPicker::warpBy(int dx, int dy)
{
    // With no destination window the server takes dx and dy as an offset from the pointer's
    // present place. The move comes back as a motion event, through which the follower learns of
    // it.
    xcb_warp_pointer(m_connection, XCB_NONE, XCB_NONE, 0, 0, 0, 0, dx, dy);
    xcb_flush(m_connection);
}

void ScreenPicker::stop()
{
    // A retry still pending would otherwise grab the screen after the pick is over.
    m_grabRetry.stop();
    if (m_follower)
        m_follower->stop();
    m_pressedButton = 0;
    // m_active is false when no grab succeeded, or when stop runs again from the destructor. There
    // is then no grab or filter to remove, and m_connection may be null.
    if (!m_active)
        return;
    m_active = false;
    QCoreApplication::instance()->removeNativeEventFilter(this);
    xcb_ungrab_pointer(m_connection, XCB_CURRENT_TIME);
    xcb_ungrab_keyboard(m_connection, XCB_CURRENT_TIME);
    xcb_flush(m_connection);
}
