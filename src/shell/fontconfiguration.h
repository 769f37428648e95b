#pragma once

#include <thread>

// The desktop's font configuration, read on a thread of its own while the application starts.
// Parsing fontconfig's configuration files is nearly half the work before the first window can
// be laid out, and needs no display; Qt finds it read when it first looks a font up. Where Qt
// does not use fontconfig, there is nothing to read.
class FontConfiguration
{
public:
    // Starts reading it.
    FontConfiguration();
    ~FontConfiguration();

    // Waits until it is read; called before anything looks a font up or adds one, since
    // fontconfig would read it once more on the thread that asks first.
    void waitUntilRead();

private:
    std::thread m_reading;
};
