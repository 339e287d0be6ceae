/*
 * Joins the loader's settings into one CR-terminated block and splits such a block again; trimming
 * happens only when building.
 */
#include "update/updateblock.h"

namespace zent {

namespace {

const QChar CR(0x0D);

bool blankOrControl(QChar c)
{
    return c.unicode() <= 0x20;
}

}  // namespace

QString trimBlanks(const QString &text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && blankOrControl(text.at(from)))
        ++from;
    // Stops at from, so a text of blanks alone gives an empty one instead of a negative length.
    while (to > from && blankOrControl(text.at(to - 1)))
        --to;
    return text.mid(from, to - from);
}

QString buildUpdateBlock(const QString &server, const QString &firmwarePath, const QString &eepromPath,
                         bool updateEeprom)
{
    return trimBlanks(server) + CR + trimBlanks(firmwarePath) + CR + trimBlanks(eepromPath) + CR
        + (updateEeprom ? QLatin1Char('1') : QLatin1Char('0')) + CR;
}

QStringList parseUpdateBlock(const QString &block)
{
    QStringList fields = block.split(CR);
    // split gives at least one piece, so there is always a last one to remove: "a", CR, "b" leaves
    // only "a", and a block without CR leaves no fields.
    fields.removeLast();  // what follows the last CR is no field
    if (fields.size() > 4)
        fields.resize(4);
    return fields;
}

bool eepromFlag(const QString &field)
{
    return field.startsWith(QLatin1Char('1'));
}

}  // namespace zent
