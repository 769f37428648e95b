#include "keepermessage.h"

#include "language/language.h"

#include <cstdio>

namespace KeeperMessage {

namespace {

// The translations are loaded only to say something, so that a keeper that serves starts at
// once.
void say(const QString &line)
{
    std::fprintf(stderr, "%s\n", qUtf8Printable(line));
}

QString translated(const char *text)
{
    Language::choose(Language::fromSystem());
    return Language::translate("KeeperMessage", text);
}

} // namespace

void sayUsage()
{
    say(translated(QT_TRANSLATE_NOOP(
        "KeeperMessage",
        "Запуск: tintora-clipboard x11|wayland ТЕКСТ (x11 и wayland, какие собраны)")));
}

void sayCopyLost(const char *reason)
{
    say(translated(QT_TRANSLATE_NOOP("KeeperMessage",
                                     "tintora: скопированное уйдёт вместе с TINTORA: %1."))
            .arg(translated(reason)));
}

} // namespace KeeperMessage
