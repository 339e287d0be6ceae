#include "link/commandheads.h"

namespace zent {

const QString detail::CommandHeads[CommandCount] = {
    QStringLiteral("!ZECf<ftp>"),  // ReadFtp
    QStringLiteral("!ZECr"),  // ReadAlarmModes
    QStringLiteral("!ZECR"),  // WriteAlarmModes
    QStringLiteral("!ZECF<ftp>"),  // WriteFtp
    QStringLiteral("!ZECD"),  // SetDateTime
    QStringLiteral("!ZEC"),  // Command
    QStringLiteral("!ZECB"),  // Reset
    QStringLiteral("!ZESV"),  // ReadVersion
    QStringLiteral("!ZESf"),  // ReadPhones
    QStringLiteral("!ZECf<water>"),  // ReadWater
    QStringLiteral("!ZECW01"),  // Output1On
    QStringLiteral("!ZECW00"),  // Output1Off
    QStringLiteral("!ZECW11"),  // Output2On
    QStringLiteral("!ZECW10"),  // Output2Off
    QStringLiteral("!ZECf<brn>"),  // ReadBrn
    QStringLiteral("!ZECf<options>"),  // ReadOptions
    QStringLiteral("!ZECf<sms>"),  // ReadSms
    QStringLiteral("!ZECf<options-sms1>"),  // ReadOptionsSms1
    QStringLiteral("!ZESe"),  // ReadPeriod
    QStringLiteral("!ZESE"),  // WritePeriod
    QStringLiteral("!ZESJ"),  // StartUpdate
    QStringLiteral("!ZESl"),  // ReadUpdateServer
    QStringLiteral("!ZESL"),  // WriteUpdateServer
    QStringLiteral("!ZESc"),  // ReadDeviceTable
    QStringLiteral("!ZESm"),  // ReadLevelPumps
    QStringLiteral("!ZESM"),  // WriteLevelPumps
    QStringLiteral("!ZESa"),  // ReadLevelTimeout
    QStringLiteral("!ZESA"),  // WriteLevelTimeout
    QStringLiteral("!ZECf<ntp>"),  // ReadNtp
    QStringLiteral("!ZECF<ntp>"),  // WriteNtp
    QStringLiteral("!ZESp"),  // ReadPressure
    QStringLiteral("!ZESP"),  // WritePressure
    QStringLiteral("!ZESx"),  // ReadPumpSelection
    QStringLiteral("!ZESX"),  // WritePumpSelection
    QStringLiteral("!ZECf<tcp>"),  // ReadTcp
    QStringLiteral("!ZECF<tcp>"),  // WriteTcp
    QStringLiteral("!ZESC"),  // WriteDeviceTable
    QStringLiteral("!ZESF"),  // WritePhoneSlot
    QStringLiteral("!ZESO"),  // WriteGuard
    QStringLiteral("!ZEX"),  // ParameterByCode
    QStringLiteral("!ZECQ"),  // ResetTerminal
};

}  // namespace zent
