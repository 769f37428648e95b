#include "colourpicker.h"

#include "portal/portalpicker.h"
#ifdef TINTORA_X11_PICKING
#include "x11/screenpicker.h"
#endif

#include <QGuiApplication>

#ifdef TINTORA_X11_PICKING
namespace {

// Inside a Wayland session an X11 program sees only its own windows and XWayland's black
// elsewhere: the compositor alone can read the screen there.
bool inWaylandSession()
{
    return qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
           qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
}

} // namespace
#endif

bool ColourPicker::s_displayProfilesApplied = true;

ColourPicker::ColourPicker(QObject *parent) : QObject(parent) {}

void ColourPicker::setDisplayProfilesApplied(bool applied)
{
    s_displayProfilesApplied = applied;
}

void ColourPicker::start()
{
    if (m_picking)
        return;
    m_picking = true;
#ifdef TINTORA_X11_PICKING
    if (QGuiApplication::platformName() == QLatin1String("xcb") && !inWaylandSession()) {
        run(new ScreenPicker(s_displayProfilesApplied, this));
        return;
    }
#endif
    run(new PortalPicker(this));
}

template <typename Picker> void ColourPicker::run(Picker *picker)
{
    const auto finish = [this, picker] {
        m_picking = false;
        picker->deleteLater();
    };
    connect(picker, &Picker::picked, this, [this, finish](Colour::Rgb colour) {
        finish();
        emit picked(colour);
    });
    connect(picker, &Picker::cancelled, this, [this, finish] {
        finish();
        emit cancelled();
    });
    connect(picker, &Picker::unavailable, this, [this, finish](const QString &message) {
        finish();
        emit unavailable(message);
    });
    // Even a refusal comes from the event loop, never from inside start().
    QMetaObject::invokeMethod(
        picker, [picker] { picker->start(); }, Qt::QueuedConnection);
}
