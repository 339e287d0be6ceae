/*
 * Finds the description of a block by its entry number and holds the flag conversions the codecs
 * share. The table is built on the first call of blockCodec() and kept, so the references it
 * returns stay valid while the program runs.
 */
#include "fields/blockcodec.h"

#include "backup/bulkrows.h"

#include <array>

namespace zent {

bool flagOn(const QString &value)
{
    return !value.isEmpty() && value != QLatin1String("0");
}

QString flagText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

const BlockCodec &blockCodec(int entry)
{
    static const std::array<BlockCodec, BulkRowCount> codecs = [] {
        std::array<BlockCodec, BulkRowCount> all;
        all[BulkRow::Calibration - 1] = calibrationCodec();
        // Entries count from 1 and the array from 0: channel 1 goes to Channel1 - 1.
        for (int channel = 1; channel <= 8; ++channel)
            all[std::size_t(BulkRow::Channel1 + channel - 2)] = channelCodec(channel);
        all[BulkRow::Discrete000 - 1] = discreteCodec();
        all[BulkRow::Discrete999 - 1] = discreteCodec();
        all[BulkRow::Period - 1] = periodCodec();
        all[BulkRow::LevelTimeout - 1] = timeoutCodec();
        all[BulkRow::DeviceTable - 1] = configurationCodec();
        all[BulkRow::Ftp - 1] = ftpCodec();
        all[BulkRow::Phones - 1] = phonesCodec();
        all[BulkRow::AlarmModes - 1] = permissionsCodec();
        all[BulkRow::KoralK - 1] = koralKCodec();
        all[BulkRow::Ntp - 1] = ntpCodec();
        all[BulkRow::KoralPc - 1] = koralPcCodec();
        all[BulkRow::PumpControl - 1] = pumpControlCodec();
        return all;
    }();
    // Entry 0 wraps to a huge index, for which at() throws std::out_of_range.
    return codecs.at(std::size_t(entry - 1));
}

}  // namespace zent
