#pragma once
// The firmware loader's settings block: server address, firmware path, EEPROM path and the
// "update EEPROM too" flag, each followed by CR.
#include <QString>
#include <QStringList>

namespace zent {

// text without the blanks and control characters at either end.
QString trimBlanks(const QString &text);

// The block to write; the three texts are sent trimmed.
QString buildUpdateBlock(const QString &server, const QString &firmwarePath, const QString &eepromPath,
                         bool updateEeprom);

// The fields of a read block in order, CR removed: at most four; fields after the fourth and
// characters after the last CR are left out.
QStringList parseUpdateBlock(const QString &block);

// A fourth field that begins with "1" asks for the EEPROM to be updated.
bool eepromFlag(const QString &field);

}  // namespace zent
