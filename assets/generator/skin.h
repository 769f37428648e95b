#ifndef SKIN_H
#define SKIN_H

#include <QImage>

// Window backgrounds, drawn at scale 1 or 2 of the 244x209 layout.
namespace Skin {

QImage mainBackground(int scale);
QImage aboutBackground(int scale);
QImage contrastBackground(int scale);

} // namespace Skin

#endif
