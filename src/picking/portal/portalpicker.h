#pragma once

#include "picking/picker.h"

#include <QString>
#include <QVariantMap>

class QDBusPendingCallWatcher;

// Picking through the desktop portal, where a program cannot read the screen itself: Wayland,
// and X11 programs inside a Wayland session. The compositor shows its own picker; the answer
// comes back as the Response signal of the request the call opens.
class PortalPicker : public Picker
{
    Q_OBJECT

public:
    explicit PortalPicker(QObject *parent = nullptr);
    ~PortalPicker() override;

    void start() override;

private slots:
    void handleResponse(uint response, const QVariantMap &results);

private:
    void handleReply(QDBusPendingCallWatcher *watcher);
    bool subscribe(const QString &requestPath);
    void unsubscribe();

    QString m_requestPath;
};
