/*
 * Holds back Qt's messages between expectConnection() and connected(), so that a fatal one ends
 * the program with a single plain line and status 1. Where the connection succeeds, connected()
 * puts the earlier handler back and replays what was held, in order of arrival.
 */
#include "displayconnection.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace DisplayConnection {

namespace {

struct HeldMessage
{
    QtMsgType type;
    QString category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
QList<HeldMessage> heldMessages;

void holdOrGiveUp(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        std::fputs("tintora: нет дисплея: не удалось подключиться ни к X11, ни к Wayland "
                   "(проверьте DISPLAY или WAYLAND_DISPLAY).\n",
                   stderr);
        std::_Exit(1);
    }
    // The category is copied because the context's pointer need not outlive this call.
    heldMessages.append({type, QString::fromUtf8(context.category), text});
}

} // namespace

void expectConnection()
{
    previousHandler = qInstallMessageHandler(holdOrGiveUp);
}

void connected()
{
    // Restored before the replay: qt_message_output() calls the installed handler, which would
    // otherwise append to the list being walked.
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage &message : std::as_const(heldMessages)) {
        const QByteArray category = message.category.toUtf8();
        const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
        qt_message_output(message.type, context, message.text);
    }
    heldMessages.clear();
}

} // namespace DisplayConnection
