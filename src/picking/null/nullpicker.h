#pragma once

#include "picking/picker.h"

// The back end where no other takes colours: each pick ends at once as not available, saying
// why.
class NullPicker : public Picker
{
    Q_OBJECT

public:
    enum class Why {
        NoWayHere, // no back end can pick on this desktop
        TurnedOff, // the person asked for none
    };

    NullPicker(Why why, QObject *parent);

    void start() override;

private:
    Why m_why;
};
