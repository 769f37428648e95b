#include "screenpicker.h"

#include "keyboardmap.h"
#include "picking/loupe.h"
#include "monitorlayout.h"
#include "screenpixels.h"
#include "xcb/xcbreply.h"
#ifdef TINTORA_DISPLAY_PROFILES
#include "monitorprofiles.h"
#endif

#include <QApplication>
#include <QtGui/qguiapplication_platform.h>

#include <X11/cursorfont.h>
#include <X11/keysym.h>

#include <cstdlib>

namespace {

// Another program may hold the pointer for a moment, a menu that is closing for one.
constexpr int grabRetryInterval = 50;
constexpr int grabAttempts = 40;
// Time for the window beneath to paint what the loupe uncovers as it moves away.
constexpr int repaintWaitInterval = 50;
// The screen changes under a still pointer too: the loupe reads it again this often, so that what
// it shows is what a click or Enter takes.
constexpr int refreshInterval = 100;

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
    m_repaintWait.setSingleShot(true);
    m_repaintWait.setInterval(repaintWaitInterval);
    connect(&m_repaintWait, &QTimer::timeout, this, [this] {
        showAroundPointer();
        if (m_takeWhenRepainted)
            take();
    });
    m_refresh.setInterval(refreshInterval);
    connect(&m_refresh, &QTimer::timeout, this, [this] { follow(pointerPosition()); });
}

ScreenPicker::~ScreenPicker()
{
    stop();
    if (m_crosshair != XCB_NONE)
        xcb_free_cursor(m_connection, m_crosshair);
}

void ScreenPicker::start()
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    m_connection = x11 ? x11->connection() : nullptr;
    m_screen = m_connection ? defaultScreen(m_connection) : nullptr;
    if (!m_screen) {
        emit unavailable(tr("Взять цвет с экрана здесь нельзя: нет связи с X-сервером."));
        return;
    }
    m_pixels = std::make_unique<ScreenPixels>(m_connection, m_screen);
    if (!m_pixels->isReadable()) {
        emit unavailable(tr("Взять цвет с экрана здесь нельзя: цвета этого экрана не прочесть."));
        return;
    }
    m_monitors = std::make_unique<MonitorLayout>(m_connection, m_screen->root);
#ifdef TINTORA_DISPLAY_PROFILES
    // Read afresh for each pick: a colour manager may have set them since the last.
    if (m_applyProfiles)
        m_profiles = std::make_unique<MonitorProfiles>(m_connection, m_screen, *m_monitors);
#endif
    m_keyboard = std::make_unique<KeyboardMap>(m_connection);
    createCrosshair();
    tryGrab();
}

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
        m_active = true;
        QCoreApplication::instance()->installNativeEventFilter(this);
        m_loupe = std::make_unique<Loupe>();
        follow(pointerPosition());
        m_loupe->show();
        m_refresh.start();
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

bool ScreenPicker::grab()
{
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
        follow({motion->root_x, motion->root_y});
        break;
    }
    case XCB_BUTTON_PRESS: {
        const auto *press = reinterpret_cast<const xcb_button_press_event_t *>(event);
        if (press->detail == XCB_BUTTON_INDEX_1 || press->detail == XCB_BUTTON_INDEX_3) {
            m_pressedButton = press->detail;
            m_pressedAt = {press->root_x, press->root_y};
        }
        break;
    }
    case XCB_BUTTON_RELEASE: {
        // The pick ends with the button's release, so no window is left a release without a press.
        const auto *release = reinterpret_cast<const xcb_button_release_event_t *>(event);
        if (release->detail != m_pressedButton)
            break;
        if (m_pressedButton == XCB_BUTTON_INDEX_1)
            takeAt(m_pressedAt);
        else
            cancel();
        break;
    }
    case XCB_KEY_PRESS:
        handleKey(reinterpret_cast<const xcb_key_press_event_t *>(event)->detail);
        break;
    }
}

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
    case XK_Return:
    case XK_KP_Enter:
        takeAt(pointerPosition());
        break;
    case XK_Escape:
        cancel();
        break;
    }
}

// Moves the pointer by screen pixels, from wherever it is.
void ScreenPicker::warpBy(int dx, int dy)
{
    xcb_warp_pointer(m_connection, XCB_NONE, XCB_NONE, 0, 0, 0, 0, dx, dy);
    xcb_flush(m_connection);
}

// The loupe is read from the screen like everything else, so where the pointer lands on the
// loupe's last place the pixels are read only once the window beneath has painted them again.
void ScreenPicker::follow(const QPoint &pointer)
{
    m_pointer = pointer;
    const QRect around = Loupe::nativeAreaAround(pointer);
    if (m_loupe->nativeGeometry().intersects(around))
        m_repaintWait.start();
    // The screen's layout may change during a pick, so it is asked afresh each time.
    const QRect root = m_pixels->bounds();
    const QRect monitor = m_monitors->monitorAt(pointer) & root;
    m_loupe->placeBeside(pointer, monitor.isEmpty() ? root : monitor);
    if (!m_repaintWait.isActive())
        showAroundPointer();
}

void ScreenPicker::showAroundPointer()
{
    const QImage pixels = m_pixels->read(Loupe::nativeAreaAround(m_pointer));
    m_loupe->showPixels(pixels);
    const Colour::Rgb pixel = Colour::fromPixel(pixels.pixel(Loupe::radius, Loupe::radius));
    const std::optional<Colour::Rgb> converted = profileColour(m_pointer, pixel);
    m_loupe->showCentre(converted.value_or(pixel), converted ? tr("профиль") : QString());
}

std::optional<Colour::Rgb>
ScreenPicker::profileColour([[maybe_unused]] const QPoint &at,
                            [[maybe_unused]] const Colour::Rgb &pixel) const
{
#ifdef TINTORA_DISPLAY_PROFILES
    if (const DisplayProfile *profile = m_profiles ? m_profiles->at(at) : nullptr)
        return profile->toSrgb(pixel);
#endif
    return std::nullopt;
}

QPoint ScreenPicker::pointerPosition() const
{
    const auto reply = xcbReply(xcb_query_pointer_reply(
        m_connection, xcb_query_pointer(m_connection, m_screen->root), nullptr));
    return reply ? QPoint(reply->root_x, reply->root_y) : QPoint();
}

void ScreenPicker::takeAt(const QPoint &pointer)
{
    m_takeAt = pointer;
    if (m_repaintWait.isActive())
        m_takeWhenRepainted = true;
    else
        take();
}

void ScreenPicker::take()
{
    const Colour::Rgb pixel = m_pixels->colourAt(m_takeAt);
    const Colour::Rgb colour = profileColour(m_takeAt, pixel).value_or(pixel);
    stop();
    emit picked(colour);
}

void ScreenPicker::cancel()
{
    stop();
    emit cancelled();
}

void ScreenPicker::stop()
{
    m_grabRetry.stop();
    m_repaintWait.stop();
    m_refresh.stop();
    if (!m_active)
        return;
    m_active = false;
    QCoreApplication::instance()->removeNativeEventFilter(this);
    xcb_ungrab_pointer(m_connection, XCB_CURRENT_TIME);
    xcb_ungrab_keyboard(m_connection, XCB_CURRENT_TIME);
    xcb_flush(m_connection);
    m_loupe.reset();
}
