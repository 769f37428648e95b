#pragma once

#include <QObject>
#include <QUrl>

// Opens one URL with the desktop's default program for its scheme: a browser for http, the
// mail program for mailto. Whether that succeeds is not reported.
class UrlAction : public QObject
{
    Q_OBJECT

public:
    explicit UrlAction(const QUrl &url, QObject *parent = nullptr);

    QUrl url() const { return m_url; }
    // What opening it does, as a link's name: "Сайт <host>" or "Написать автору <address>".
    QString title() const;
    void execute() const;

private:
    QUrl m_url;
};
