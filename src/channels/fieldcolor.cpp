#include "channels/fieldcolor.h"

#include <QLineEdit>

void paintField(QLineEdit *field, ColorRef color)
{
    QPalette palette = field->palette();
    const QColor c(colorRefRed(color), colorRefGreen(color), colorRefBlue(color));
    palette.setColor(QPalette::Base, c);
    // Read-only fields are drawn with the inactive and disabled groups too.
    palette.setColor(QPalette::Inactive, QPalette::Base, c);
    palette.setColor(QPalette::Text, Qt::black);
    field->setPalette(palette);
}

void clearFieldColor(QLineEdit *field)
{
    field->setPalette(QPalette());
}

std::optional<ColorRef> fieldColor(const QLineEdit *field)
{
    const QPalette &palette = field->palette();
    if (!palette.isBrushSet(QPalette::Active, QPalette::Base))
        return std::nullopt;
    const QColor c = palette.color(QPalette::Active, QPalette::Base);
    return ColorRef(c.red()) | (ColorRef(c.green()) << 8) | (ColorRef(c.blue()) << 16);
}
