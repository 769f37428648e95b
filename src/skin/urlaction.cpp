/*
 * Titles a link by its URL's path for mailto and by its host otherwise, and opens it through
 * QDesktopServices, dropping the result.
 */
#include "urlaction.h"

#include <QDesktopServices>

UrlAction::UrlAction(const QUrl &url, QObject *parent) : QObject(parent), m_url(url) {}

QString UrlAction::title() const
{
    if (m_url.scheme() == QLatin1String("mailto"))
        return tr("Написать автору %1").arg(m_url.path());
    return tr("Сайт %1").arg(m_url.host());
}

void UrlAction::execute() const
{
    QDesktopServices::openUrl(m_url);
}
