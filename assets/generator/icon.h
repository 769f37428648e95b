#ifndef ICON_H
#define ICON_H

#include <QImage>

namespace Icon {

// The program icon, drawn from vectors at any size.
QImage draw(int size);

} // namespace Icon

#endif
