#pragma once

#include <QtGlobal>

// What tintora-clipboard says, in TINTORA's language: one line on standard error, read where
// TINTORA was started.
namespace KeeperMessage {

// How the keeper is started, for a person who starts it by hand.
void sayUsage();

// That the copy cannot be kept, and why: a text marked QT_TRANSLATE_NOOP("KeeperMessage", …).
void sayCopyLost(const char *reason);

} // namespace KeeperMessage
