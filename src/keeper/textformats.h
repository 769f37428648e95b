#pragma once

#include <string>
#include <vector>

// The names a text is offered under, the same on X11 (as atoms) and under Wayland (as MIME
// types): the UTF-8 ones always, and the Latin-1 ones where the text is plain ASCII, which
// reads the same in both.
std::vector<std::string> textFormats(const std::string &text);
