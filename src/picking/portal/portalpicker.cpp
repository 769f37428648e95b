/*
 * Asks the desktop portal for a colour over the session bus and turns its answer into one of the
 * picker's signals. start() works out the request's path, subscribes to its Response signal and
 * only then makes the call. The call's own reply merely confirms or corrects that path, in
 * handleReply(); the colour arrives separately, in handleResponse(). m_requestPath is the state
 * they share: it is set while a subscription stands and empty once the request has been answered.
 */
#include "portalpicker.h"

#include "colour/pickedcolour.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QRandomGenerator>

#include <optional>

namespace {

constexpr QLatin1String portalService("org.freedesktop.portal.Desktop");
constexpr QLatin1String portalPath("/org/freedesktop/portal/desktop");
constexpr QLatin1String requestInterface("org.freedesktop.portal.Request");

// Any other code counts as a failure.
enum Response : uint { Success = 0, Cancelled = 1 };

QString notAvailable()
{
    return PortalPicker::tr("Взять цвет с экрана здесь нельзя: нет портала рабочего стола, "
                            "который умеет выбирать цвет.");
}

QString failed()
{
    return PortalPicker::tr("Взять цвет с экрана не удалось: портал рабочего стола ответил "
                            "ошибкой.");
}

// The path the portal gives the request: the caller's unique bus name without its colon and
// with its dots as underscores, then the token the caller chose.
QString requestPath(const QDBusConnection &bus, const QString &token)
{
    // For example, the bus name ":1.42" and the token "tintora7" give a path ending in
    // "request/1_42/tintora7".
    QString sender = bus.baseService().mid(1);
    sender.replace(u'.', u'_');
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
}

// The "color" result: a structure of three doubles.
std::optional<Colour::Rgb> readColour(const QVariant &value)
{
    // QtDBus hands over a structure still packed as a QDBusArgument. A missing result is an
    // invalid QVariant, so it stops here too.
    if (value.userType() != qMetaTypeId<QDBusArgument>())
        return std::nullopt;
    const auto argument = value.value<QDBusArgument>();
    // Checked before reading, because the extraction below takes exactly three doubles.
    if (argument.currentSignature() != QLatin1String("(ddd)"))
        return std::nullopt;
    double red = 0;
    double green = 0;
    double blue = 0;
    argument.beginStructure();
    argument >> red >> green >> blue;
    argument.endStructure();
    return Colour::fromUnitChannels(red, green, blue);
}

} // namespace

PortalPicker::PortalPicker(QObject *parent) : Picker(parent) {}

PortalPicker::~PortalPicker()
{
    // A picker destroyed in the middle of a pick drops its subscription as well.
    unsubscribe();
}

void PortalPicker::start()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        emit unavailable(notAvailable());
        return;
    }

    // The answer may come as soon as the call is made, so listen before making it.
    const QString token = QStringLiteral("tintora%1").arg(QRandomGenerator::global()->generate());
    if (!subscribe(requestPath(bus, token))) {
        emit unavailable(notAvailable());
        return;
    }

    QDBusMessage call = QDBusMessage::createMethodCall(
        portalService, portalPath, QStringLiteral("org.freedesktop.portal.Screenshot"),
        QStringLiteral("PickColor"));
    // The token sent must be the one used in requestPath() above, or the answer would come on a
    // path nobody listens to until handleReply() corrects it.
    call << QString() << QVariantMap{{QStringLiteral("handle_token"), token}};
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &PortalPicker::handleReply);
}

void PortalPicker::handleReply(QDBusPendingCallWatcher *watcher)
{
    watcher->deleteLater();
    // The reply and the Response may come in either order. handleResponse() clears the path, so
    // going on here would subscribe again to a finished request or send a second ending.
    if (m_requestPath.isEmpty())
        return; // answered already
    const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
    if (reply.isError()) {
        unsubscribe();
        emit unavailable(notAvailable());
        return;
    }
    // Portals older than the handle_token option choose the path themselves.
    const QString path = reply.value().path();
    if (path != m_requestPath) {
        unsubscribe();
        subscribe(path);
    }
}

void PortalPicker::handleResponse(uint response, const QVariantMap &results)
{
    // Done first, so that a late handleReply() sees the empty path and a receiver of the signals
    // below finds no subscription left.
    unsubscribe();
    const std::optional<Colour::Rgb> colour = readColour(results.value(QStringLiteral("color")));
    // A success whose colour cannot be read is neither picked nor cancelled, so it falls through
    // to the failure message.
    if (response == Success && colour)
        emit picked(*colour);
    else if (response == Cancelled)
        emit cancelled();
    else
        emit unavailable(failed());
}

bool PortalPicker::subscribe(const QString &requestPath)
{
    m_requestPath = requestPath;
    // SLOT() matches by text at run time, so this signature has to stay in step with the
    // declaration among the private slots.
    return QDBusConnection::sessionBus().connect(portalService, requestPath, requestInterface,
                                                 QStringLiteral("Response"), this,
                                                 SLOT(handleResponse(uint, QVariantMap)));
}

void PortalPicker::unsubscribe()
{
    if (m_requestPath.isEmpty())
        return;
    // The arguments have to be the same as in subscribe() for the connection to be found, which is
    // why the path is cleared only afterwards.
    QDBusConnection::sessionBus().disconnect(portalService, m_requestPath, requestInterface,
                                             QStringLiteral("Response"), this,
                                             SLOT(handleResponse(uint, QVariantMap)));
    m_requestPath.clear();
}
