/*
 * Fills a map of block texts, keyed through BlockKey, with fixed sample values. sampleBlocks()
 * starts from an empty map and passes it to three helpers, which each add their own group of
 * blocks. Each call builds a new map; PortChooser hands one to the MemoryBlockStore of its demo
 * port.
 */
#include "controller/sampleblocks.h"

#include "controller/blockkeys.h"

namespace zent {

namespace {

void addModuleBlocks(QMap<QString, QString> &blocks)
{
    // Picked by ch % 4, so the first entry serves channels 4 and 8, while channel 1 starts at the
    // second.
    const QStringList units{QStringLiteral("05"), QStringLiteral("02"), QStringLiteral("00"),
                            QStringLiteral("19")};
    const QString module000 = QStringLiteral("000");
    for (int ch = 1; ch <= 8; ++ch) {
        // Channel, type digit, unit code and four limits of five characters, without separators.
        // Channel 3 gets "3", "1" (as 3 % 3 is 0) and "19", then 020.0, 000.0, 018.0 and 002.0.
        blocks[BlockKey::channel(module000, ch)] = QString::number(ch)
            + (ch % 3 == 0 ? QLatin1Char('1') : QLatin1Char('2')) + units[ch % 4]
            + QStringLiteral("020.0000.0018.0002.0");
        blocks[BlockKey::coefficient(module000, ch)] = QStringLiteral("01.000");
    }
    // Key 9 lies past the analog channels 1 to 8. Its text is a 9 and eight characters of 0 or 1,
    // as many as discreteCodec() has inputs.
    blocks[BlockKey::channel(module000, 9)] = QStringLiteral("910100000");
    blocks[BlockKey::channel(QStringLiteral("999"), 9)] = QStringLiteral("900001111");
    blocks[BlockKey::ZeroOffset] = QStringLiteral("0012");
    blocks[BlockKey::Calibration] = QStringLiteral("001.00001.02000.98701.00000.99901.01101.00000.995");
}

void addSettingsBlocks(QMap<QString, QString> &blocks)
{
    blocks[BlockKey::DeviceTable] = QStringLiteral("03000121234350002V101");
    // phoneSlots() splits this at the CRs, so the last record needs one too. A record of zeros is
    // an empty slot, here the third and the fifth.
    blocks[BlockKey::Phones] =
        QStringLiteral("8916123456710\r8495765432111\r0000000000000\r8800200300401\r0000000000000\r");
    blocks[BlockKey::AlarmModes] = QStringLiteral("10100101");
    blocks[BlockKey::Tcp] = QStringLiteral("<tcp><enable>1\r<host>tcp.example.org\r<port>5020\r<name>KNS-7\r"
                                           "<period>60\r</tcp>");
    blocks[BlockKey::Ftp] = QStringLiteral("<ftp><enable>1\r<period>30\r<name>KNS-7\r<folder>/upload\r"
                                           "<host>ftp.example.org\r<port>21\r<profile>access_point=internet\r"
                                           "<user>zent\r<pass>zent-pass\r<ctrl_period>600\r</ftp>");
    // The tag is part of the stored block, once: installNtp() drops the second one when a write
    // carries it twice.
    blocks[BlockKey::Ntp] = QStringLiteral("<ntp><server>pool.ntp.org\r<zone>3\r<enable>1\r</ntp>");
    blocks[BlockKey::Period] = QStringLiteral("0300150");
    blocks[BlockKey::LevelTimeout] = QStringLiteral("045");
    blocks[BlockKey::PumpSelection] = QStringLiteral("1");
    blocks[BlockKey::Guard] = QStringLiteral("1");
    // The key takes the same three-digit code that installParameters() cuts out of a command such
    // as "!ZEX257".
    blocks[BlockKey::parameter(QStringLiteral("257"))] = QStringLiteral("3");
    blocks[BlockKey::parameter(QStringLiteral("012"))] = QStringLiteral("abc 12");
    blocks[BlockKey::UpdateServer] =
        QStringLiteral("update.example.org\r~user/firmware.hex\r~user/firmware.eep\r0\r");
}

// Both blocks are fixed-width text without separators, so one character too many or too few shifts
// every value after it. Levels take four characters each: the lower ones read 0050, 0100 and so on
// up to 0300.
void addPumpBlocks(QMap<QString, QString> &blocks)
{
    // mode, rotation, sensor, 6 lower and 6 upper levels, alarm pair, reporting, ТК1-4, sensor kind,
    // drive mode, channel, enabled, delay, ТК5-8, most pumps: 79 characters.
    blocks[BlockKey::LevelPumps] = QStringLiteral("01160"
                                                  "005001000150020002500300"
                                                  "008001300180023002800330"
                                                  "00200400"
                                                  "1"
                                                  "1010"
                                                  "0"
                                                  "0"
                                                  "3"
                                                  "1"
                                                  "030"
                                                  "0101"
                                                  "02");
    // rotation, sensor, set pressure, deviation, low and high alarm, channel, period, step,
    // water hammer, on and off values, most pumps: 35 characters.
    blocks[BlockKey::Pressure] = QStringLiteral("1016035000500200060020100503007"
                                                "0302");
}

}  // namespace

QMap<QString, QString> sampleBlocks()
{
    QMap<QString, QString> blocks;
    addModuleBlocks(blocks);
    addSettingsBlocks(blocks);
    addPumpBlocks(blocks);
    blocks[BlockKey::ClockOffset] = QStringLiteral("0");
    return blocks;
}

}  // namespace zent
