#include "settings/phonerecords.h"

#include "blocks/blockcatalogue.h"
#include "link/numbertext.h"

#include <QVector>

namespace zent {

QStringList phoneRecordsOf(const QString &block)
{
    QStringList records;
    qsizetype start = 0;
    qsizetype cr;
    while (records.size() < PhoneSlots && (cr = block.indexOf(QChar(13), start)) >= 0) {
        records << block.mid(start, cr - start);
        start = cr + 1;
    }
    return records;
}

QStringList splitPhoneRecords(const QString &answer)
{
    return phoneRecordsOf(answer.mid(5));
}

bool readPhoneRecord(const QString &record, PhoneSlot *slot)
{
    // The length is checked before the fixed positions are read; on failure the slot is left
    // untouched.
    if (record.size() < PhoneRecordLength)
        return false;
    // In 8123456789010 the leading 8 is skipped, the digits are 1234567890, sms is on and csd is
    // off.
    slot->digits = record.mid(1, PhoneDigits);
    slot->sms = record.at(11) == QLatin1Char('1');
    slot->csd = record.at(12) == QLatin1Char('1');
    return true;
}

bool isAllDigits(const QString &text)
{
    // Empty text counts as no number, which phoneSlotCommand() relies on for empty slots.
    return !text.isEmpty() && allDigits(text);
}

QString phoneSlotCommand(int slot, const QString &digits, bool sms, bool csd)
{
    const QString head = blockRecord(BlockId::Phones).writeHead + QString::number(slot);
    if (!isAllDigits(digits))
        return head + QString(PhoneRecordLength, QLatin1Char('0'));
    const auto flag = [](bool on) { return on ? QLatin1Char('1') : QLatin1Char('0'); };
    return head + QLatin1Char('8') + digits + flag(sms) + flag(csd);
}

const QStringList &switchCaptions()
{
    static const QStringList captions{QStringLiteral("Передача только по авариям "),
                                      QStringLiteral("Разрешить передачу аварий на ftp"),
                                      QStringLiteral("Разрешить передачу аварий по csd"),
                                      QStringLiteral("Использовать csd как резервный"),
                                      QStringLiteral("Разрешить передачу аварий по SMS"),
                                      QStringLiteral("Отключить передачу аварий"),
                                      QStringLiteral("Разрешить управление через FTP - сервер "),
                                      QStringLiteral("Передача аварий и изменений на TCP ")};
    return captions;
}

QVector<bool> switchesFromAnswer(const QString &answer)
{
    // The padding makes every position below readable even for an empty answer; switches missing
    // from the answer come out as off.
    const QString padded = answer + QString(5 + SwitchCount, QLatin1Char('0'));
    QVector<bool> switches(SwitchCount);
    for (int k = 0; k < SwitchCount; ++k)
        switches[k] = padded.at(5 + k) != QLatin1Char('0');
    return switches;
}

QString switchesCommand(const QVector<bool> &switches)
{
    QString bits(SwitchCount, QLatin1Char('0'));
    for (int k = 0; k < SwitchCount && k < switches.size(); ++k)
        if (switches.at(k))
            bits[k] = QLatin1Char('1');
    return blockRecord(BlockId::AlarmModes).writeHead + bits;
}

}  // namespace zent
