#include "announcement.h"

Announcement::Announcement(QWidget *parent) : QWidget(parent)
{
    setFixedSize(0, 0);
    hide();
}

// Showing it again is what a screen reader hears: the accessible "showing" state set anew.
void Announcement::announce(const QString &text)
{
    setAccessibleName(text);
    hide();
    show();
}
