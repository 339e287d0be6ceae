// Fuzz target: the firmware loader's read answer ("$ZESl" + CR-terminated fields) taken apart into
// the tab's three boxes and check box, and the block the tab would write from them.
#include "fuzzsupport.h"
#include "update/updateblock.h"

using namespace zent;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString block = wireInput(data, size).mid(5);
    const QStringList fields = parseUpdateBlock(block);

    // Three boxes and a check box; a field ends at its CR.
    require(fields.size() <= 4);
    for (const QString &field : fields)
        require(!field.contains(QChar(13)));

    // The write refuses an empty box; what goes out is four CR-terminated fields that read back as
    // the trimmed boxes and the flag.
    if (fields.size() < 3 || fields.at(0).isEmpty() || fields.at(1).isEmpty() || fields.at(2).isEmpty())
        return 0;
    const bool eeprom = fields.size() == 4 && eepromFlag(fields.at(3));
    const QString written = buildUpdateBlock(fields.at(0), fields.at(1), fields.at(2), eeprom);
    require(written.count(QChar(13)) == 4 && written.endsWith(QChar(13)));
    const QStringList expected{trimBlanks(fields.at(0)), trimBlanks(fields.at(1)), trimBlanks(fields.at(2)),
                               eeprom ? QStringLiteral("1") : QStringLiteral("0")};
    require(parseUpdateBlock(written) == expected);
    return 0;
}
