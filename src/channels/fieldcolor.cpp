#include "channels/fieldcolor.h"

#include <QLineEdit>

using namespace zent;

// Both skip a field that has the colour already: a new palette repaints the field and goes
// through its change events, and the live fields are painted on every state answer.
void paintField(QLineEdit *field, ColorRef color)
{
    if (fieldColor(field) == color)
        return;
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
    if (!field->testAttribute(Qt::WA_SetPalette))
        return;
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
