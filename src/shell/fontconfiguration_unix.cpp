#include "fontconfiguration.h"

#include <fontconfig/fontconfig.h>

FontConfiguration::FontConfiguration() : m_reading([] { FcInit(); }) {}

FontConfiguration::~FontConfiguration()
{
    waitUntilRead();
}

void FontConfiguration::waitUntilRead()
{
    if (m_reading.joinable())
        m_reading.join();
}
