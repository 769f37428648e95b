#pragma once

#include "picking/picker.h"

// The back end where no other can take colours: each pick ends at once as not available.
class NullPicker : public Picker
{
    Q_OBJECT

public:
    using Picker::Picker;

    void start() override;
};
