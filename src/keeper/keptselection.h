#pragma once

#include <string>

// A text this process puts on a display's clipboard and hands to every program that pastes it,
// until another program copies something.
class KeptSelection
{
public:
    virtual ~KeptSelection() = default;

    // Makes the text the clipboard's content; false, with a message on standard error, where
    // the display cannot be reached or lets no program do so.
    virtual bool claim(const std::string &text) = 0;

    // Becomes readable when something arrives from the display.
    virtual int descriptor() const = 0;

    // Answers whatever has arrived, without waiting; false once another program holds the
    // clipboard or the display is gone.
    virtual bool serveArrived() = 0;
};
