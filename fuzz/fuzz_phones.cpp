// Fuzz target: a phone read answer ("$ZESf" + CR-terminated slot records) taken apart into slots,
// and each slot's write command built from what it shows.
#include "fuzzsupport.h"
#include "settings/phonerecords.h"

using namespace zent;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString answer = wireInput(data, size);
    const QStringList records = splitPhoneRecords(answer);

    // Five slots on the tab; a record ends at its CR.
    require(records.size() <= PhoneSlots);
    for (int i = 0; i < records.size(); ++i) {
        require(!records.at(i).contains(QChar(13)));
        PhoneSlot slot;
        if (!readPhoneRecord(records.at(i), &slot))
            continue;
        require(slot.digits.size() == PhoneDigits);

        // Whatever the slot shows, its write command is one slot digit and a 13-character record,
        // and a record is only sent with the digits it shows when they are all digits.
        const QString command = phoneSlotCommand(i + 1, slot.digits, slot.sms, slot.csd);
        require(command.size() == 6 + PhoneRecordLength);
        require(command.startsWith(QStringLiteral("!ZESF") + QString::number(i + 1)));
        const QString record = command.mid(6);
        if (isAllDigits(slot.digits))
            require(record
                    == QLatin1Char('8') + slot.digits + (slot.sms ? QLatin1Char('1') : QLatin1Char('0'))
                        + (slot.csd ? QLatin1Char('1') : QLatin1Char('0')));
        else
            require(record == QString(PhoneRecordLength, QLatin1Char('0')));
    }
    return 0;
}
