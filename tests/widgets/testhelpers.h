#pragma once

#include <QList>
#include <QObject>
#include <QTest>
#include <QUrl>
#include <QWidget>

// Catches the URLs the program asks the desktop to open, once set as their handler.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls.append(url); }
};

// QTest hands a mouse event to the widget it is given, so these aim at the one under a point
// of a window, as a person's mouse would.
inline void pressAt(QWidget *window, const QPoint &at)
{
    QWidget *target = window->childAt(at);
    QTest::mousePress(target, Qt::LeftButton, {}, target->mapFrom(window, at));
}

// Releases the button pressed at pressedAt, wherever the pointer is now.
inline void releaseAt(QWidget *window, const QPoint &pressedAt, const QPoint &at)
{
    QWidget *target = window->childAt(pressedAt);
    QTest::mouseRelease(target, Qt::LeftButton, {}, target->mapFrom(window, at));
}

inline void clickAt(QWidget *window, const QPoint &at)
{
    pressAt(window, at);
    releaseAt(window, at, at);
}
