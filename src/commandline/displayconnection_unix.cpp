/*
 * Holds back Qt's messages and raw writes to standard error while the application object is made.
 * expectConnection() must come first and connected() after it, since they share the state below.
 * On success connected() puts both channels back and replays what was held; a fatal message
 * instead drops it, says noDisplay and ends the program.
 */
#include "displayconnection.h"

#include "core/quoting.h"
#include "language/language.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace DisplayConnection {

namespace {

struct HeldMessage
{
    QtMsgType type;
    // A copy, since the context's pointer need not outlast the handler's call.
    QString category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
QList<HeldMessage> heldMessages;
int standardError = -1; // standard error itself while what is written to it is held
int heldStandardError = -1;
QByteArray noDisplay; // what is said where no display answers, in the chosen language

// Standard error goes to a file in memory until releaseStandardError().
void holdStandardError()
{
    heldStandardError = memfd_create("tintora-held-stderr", MFD_CLOEXEC);
    // Without the file standard error stays as it was, and the -1 makes the release do nothing.
    if (heldStandardError == -1)
        return;
    std::fflush(stderr);
    // The 3 keeps the copy clear of the standard descriptors, even where one of them is closed.
    standardError = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    if (standardError == -1) {
        close(heldStandardError);
        heldStandardError = -1;
        return;
    }
    dup2(heldStandardError, STDERR_FILENO);
}

void releaseStandardError(bool showHeld)
{
    if (heldStandardError == -1)
        return;
    std::fflush(stderr);
    dup2(standardError, STDERR_FILENO);
    close(standardError);
    if (showHeld) {
        // Descriptor 2 shared this file's offset, which the writes left at the end; without the
        // rewind nothing would be read.
        lseek(heldStandardError, 0, SEEK_SET);
        char buffer[4096];
        ssize_t count = 0;
        while ((count = read(heldStandardError, buffer, sizeof buffer)) > 0) {
            if (write(STDERR_FILENO, buffer, static_cast<size_t>(count)) != count)
                break;
        }
    }
    close(heldStandardError);
    heldStandardError = -1;
}

// Takes any fatal message in this time as a failure to connect.
void holdOrGiveUp(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        releaseStandardError(false);
        std::fputs(noDisplay.constData(), stderr);
        // Ends at once, before Qt can abort on return from the handler.
        std::_Exit(1);
    }
    heldMessages.append({type, QString::fromUtf8(context.category), text});
}

// What is wrong: the platform asked for, where one is; else that no display answers.
QString whyNoDisplay()
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!platform.isEmpty())
        return Language::translate(
                   "DisplayConnection",
                   "tintora: Qt не смог запустить платформу «%1» из QT_QPA_PLATFORM: такой нет или "
                   "её дисплей не отвечает; без QT_QPA_PLATFORM она выбирается сама.")
            .arg(QString::fromStdString(Quoting::quoted(platform.toStdString())));
    return Language::translate("DisplayConnection",
                               "tintora: нет дисплея: не удалось подключиться ни к X11, ни к "
                               "Wayland (проверьте DISPLAY или WAYLAND_DISPLAY).");
}

} // namespace

void expectConnection()
{
    // Made ahead, so the handler only has to write it.
    noDisplay = whyNoDisplay().toUtf8() + '\n';
    previousHandler = qInstallMessageHandler(holdOrGiveUp);
    holdStandardError();
}

void connected()
{
    releaseStandardError(true);
    // Must precede the replay, or holdOrGiveUp would hold the messages again.
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage &message : std::as_const(heldMessages)) {
        const QByteArray category = message.category.toUtf8();
        const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
        qt_message_output(message.type, context, message.text);
    }
    heldMessages.clear();
}

} // namespace DisplayConnection
