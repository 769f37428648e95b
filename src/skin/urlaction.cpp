#include "urlaction.h"

#include <QDesktopServices>

UrlAction::UrlAction(const QUrl &url, QObject *parent) : QObject(parent), m_url(url) {}

void UrlAction::execute() const
{
    QDesktopServices::openUrl(m_url);
}
