// A desktop portal backend for the tests: the portal service hands it PickColor, and it
// answers with what the file named on its command line says at that moment:
//   "colour R G B"  the colour, each channel from 0 to 1, as the compositor's picker would;
//   "cancel"        the person cancelled;
//   "nothing"       success, but without a colour;
//   "error"         the call fails.
// The portal service exports its Screenshot interface only when the backend also implements
// Access, so that is here too, always granting.

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QFile>
#include <QTextStream>

#include <cstdio>

namespace {

const QString busName = QStringLiteral("org.freedesktop.impl.portal.desktop.tintoratest");
const QString objectPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString screenshotInterface = QStringLiteral("org.freedesktop.impl.portal.Screenshot");
const QString accessInterface = QStringLiteral("org.freedesktop.impl.portal.Access");

class PortalBackend : public QDBusVirtualObject
{
public:
    explicit PortalBackend(const QString &answerFile) : m_answerFile(answerFile) {}

    QString introspect(const QString &) const override
    {
        return QStringLiteral(
            "<interface name=\"org.freedesktop.impl.portal.Screenshot\">"
            "<method name=\"PickColor\"><arg type=\"o\" direction=\"in\"/>"
            "<arg type=\"s\" direction=\"in\"/><arg type=\"s\" direction=\"in\"/>"
            "<arg type=\"a{sv}\" direction=\"in\"/><arg type=\"u\" direction=\"out\"/>"
            "<arg type=\"a{sv}\" direction=\"out\"/></method></interface>"
            "<interface name=\"org.freedesktop.impl.portal.Access\">"
            "<method name=\"AccessDialog\"><arg type=\"o\" direction=\"in\"/>"
            "<arg type=\"s\" direction=\"in\"/><arg type=\"s\" direction=\"in\"/>"
            "<arg type=\"s\" direction=\"in\"/><arg type=\"s\" direction=\"in\"/>"
            "<arg type=\"s\" direction=\"in\"/><arg type=\"a{sv}\" direction=\"in\"/>"
            "<arg type=\"u\" direction=\"out\"/><arg type=\"a{sv}\" direction=\"out\"/>"
            "</method></interface>");
    }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        if (message.interface() == screenshotInterface && message.member() == "PickColor")
            connection.send(pickColour(message));
        else if (message.interface() == accessInterface && message.member() == "AccessDialog")
            connection.send(message.createReply({0u, QVariantMap()}));
        else
            return false;
        return true;
    }

private:
    QDBusMessage pickColour(const QDBusMessage &message) const
    {
        QFile file(m_answerFile);
        if (!file.open(QIODevice::ReadOnly))
            return message.createErrorReply(QDBusError::Failed, "no answer file");
        QTextStream answer(&file);
        QString kind;
        answer >> kind;
        if (kind == "cancel")
            return message.createReply({1u, QVariantMap()});
        if (kind == "nothing")
            return message.createReply({0u, QVariantMap()});
        if (kind != "colour")
            return message.createErrorReply(QDBusError::Failed, "the picker failed");

        double red = 0;
        double green = 0;
        double blue = 0;
        answer >> red >> green >> blue;
        QDBusArgument colour;
        colour.beginStructure();
        colour << red << green << blue;
        colour.endStructure();
        const QVariantMap results{{QStringLiteral("color"), QVariant::fromValue(colour)}};
        return message.createReply({0u, results});
    }

    QString m_answerFile;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: portalbackend ANSWER-FILE\n");
        return 2;
    }
    PortalBackend backend(QString::fromLocal8Bit(argv[1]));
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerVirtualObject(objectPath, &backend) || !bus.registerService(busName)) {
        std::fprintf(stderr, "portalbackend: %s\n", qUtf8Printable(bus.lastError().message()));
        return 1;
    }
    return app.exec();
}
