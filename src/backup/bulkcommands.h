#pragma once
// The commands of the bulk list: each row's read request and the write command built from its text.
#include <QString>
#include <QStringList>
#include <optional>

namespace zent {

// The read request of an entry (1 to 21; the spare entry 22 has none).
QString readRequest(int entry);

// text without the characters of code 32 or below at either end.
QString trimControl(const QString &text);

// The write command of a row other than the phone row, built from the row's text as it stands
// (the text is trimmed here).
QString writeCommand(int entry, const QString &rowText);

// The phone row's text cut into its slot records: CR ends a record, and what follows a fifth CR
// is ignored. The text is trimmed first, so a final CR makes no empty sixth record.
QStringList phoneRecords(const QString &rowText);

// The five slot write commands "!ZESF", slot digit, record; nothing unless the row holds five
// records of 13 characters, so that empty or cut numbers never reach the controller.
std::optional<QStringList> phoneWriteCommands(const QString &rowText);

}  // namespace zent
