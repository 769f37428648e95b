#pragma once

#include <QWidget>

// A notification for screen readers, with nothing to see: each text it is given is spoken once,
// as it shows (Orca says its role, then its name). Qt 6.4 has no announcement of its own, and
// Orca speaks a changed description only on the focused object, which in an editable combo box
// is its line edit, not the box that carries the description.
class Announcement : public QWidget
{
    Q_OBJECT

public:
    explicit Announcement(QWidget *parent);

    void announce(const QString &text);
};
