/*
 * Reads nothing and starts no thread, so waiting returns at once.
 */
#include "fontconfiguration.h"

FontConfiguration::FontConfiguration() = default;

FontConfiguration::~FontConfiguration() = default;

void FontConfiguration::waitUntilRead() {}
