#pragma once

#include <QWidget>

// A notification for screen readers, with nothing to see: each text it is given is spoken once,
// as it shows. Orca speaks a notification as it shows (its role first, then its name); Qt 6.4 has
// no announcement of its own, and a changed description is heard only on the focused object,
// which in a combo box is its line edit, not the box that carries the description.
class Announcement : public QWidget
{
    Q_OBJECT

public:
    explicit Announcement(QWidget *parent);

    void announce(const QString &text);
};
