#include "fontconfiguration.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

// Where no thread can be had, Qt reads the configuration itself, as it would without this.
FontConfiguration::FontConfiguration()
{
    try {
        m_reading = std::thread([] { FcInit(); });
    } catch (const std::system_error &) {
    }
}

FontConfiguration::~FontConfiguration()
{
    waitUntilRead();
}

void FontConfiguration::waitUntilRead()
{
    if (m_reading.joinable())
        m_reading.join();
}
