#include "windowfont.h"

#include <QStringList>

namespace Skin {

QFont windowFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans Condensed")});
    font.setPointSize(8);
    return font;
}

} // namespace Skin
