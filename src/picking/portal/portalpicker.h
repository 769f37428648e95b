#pragma once

#include "core/colour.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

class QDBusPendingCallWatcher;

// Picking through the desktop portal, where a program cannot read the screen itself: Wayland,
// and X11 programs inside a Wayland session. The compositor shows its own picker; the answer
// comes back as the Response signal of the request the call opens.
class PortalPicker : public QObject
{
    Q_OBJECT

public:
    explicit PortalPicker(QObject *parent = nullptr);
    ~PortalPicker() override;

    void start();

signals:
    void picked(Colour::Rgb colour);
    void cancelled();
    void unavailable(const QString &message);

private slots:
    void handleResponse(uint response, const QVariantMap &results);

private:
    void handleReply(QDBusPendingCallWatcher *watcher);
    bool subscribe(const QString &requestPath);
    void unsubscribe();

    QString m_requestPath;
};
