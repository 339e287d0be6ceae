#pragma once
// The phone slot records of "!ZESf"/"!ZESF" and the alarm switches of "!ZECr"/"!ZECR" on the wire.
#include <QString>
#include <QStringList>
#include <QVector>

namespace zent {

inline constexpr int PhoneSlots = 5;
inline constexpr int PhoneDigits = 10;
inline constexpr int PhoneRecordLength = 13;
inline constexpr int SwitchCount = 8;

// The CR-terminated records of a phone block's text, at most PhoneSlots of them; further records
// and text after the last CR are dropped. Every reader of phone records (the tab, the data tab's row,
// the controller model) splits them here.
QStringList phoneRecordsOf(const QString &block);
// The records of a phone read answer: those after its five-character head.
QStringList splitPhoneRecords(const QString &answer);

// What one slot record shows: the ten digits (characters 2 to 11) and the two flags.
struct PhoneSlot {
    QString digits;
    bool sms = false;
    bool csd = false;
};
// The slot a record describes; false when the record is shorter than PhoneRecordLength.
bool readPhoneRecord(const QString &record, PhoneSlot *slot);

// True exactly when text is not empty and holds decimal digits only.
bool isAllDigits(const QString &text);

// The write command of one slot (1..5): "!ZESF", the slot digit and the 13-character record,
// thirteen "0" for a slot whose digits do not pass isAllDigits.
QString phoneSlotCommand(int slot, const QString &digits, bool sms, bool csd);

// The switches' captions in wire order, as the tab shows them (trailing blanks included).
const QStringList &switchCaptions();

// The eight switches of a switch answer (positions 6 to 13, missing ones read as "0").
QVector<bool> switchesFromAnswer(const QString &answer);
// The switch write command: "!ZECR" and one "1"/"0" per switch in wire order.
QString switchesCommand(const QVector<bool> &switches);

}  // namespace zent
