#pragma once

#include <QString>

#include <cstdio>
#include <string_view>

// Text for people and scripts on standard output and standard error, always UTF-8: a file or a
// pipe gets UTF-8 bytes. A Windows console, whose code page is seldom UTF-8, gets the text as
// UTF-16, as a console shows every letter.
namespace ConsoleText {

// Writes UTF-8 text to the stream and flushes it; false where it cannot be written (errno says
// why where the system does).
bool write(std::FILE *stream, std::string_view text);

// One line on standard error.
void say(const QString &line);

// A file's path as the system writes it: C:\Users\… on Windows.
QString path(const QString &path);

// A system's error text, to be put into a sentence: Windows ends its own with a full stop.
QString reason(QString errorText);

} // namespace ConsoleText
