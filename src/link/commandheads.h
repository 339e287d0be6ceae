#pragma once
// The catalogue of controller command heads. Each head keeps the number the tool has always given
// it; the catalogue is indexed by name only, so a bare number does not compile.
#include "link/enumtable.h"

#include <QString>

namespace zent {

enum class CommandId : int {
    ReadFtp = 0,  // "!ZECf<ftp>" read FTP settings
    ReadAlarmModes = 1,  // "!ZECr" read alarm transfer modes
    WriteAlarmModes = 2,  // "!ZECR" write alarm transfer modes
    WriteFtp = 3,  // "!ZECF<ftp>" write FTP settings
    SetDateTime = 4,  // "!ZECD" set date and time
    Command = 5,  // "!ZEC"
    Reset = 6,  // "!ZECB"
    ReadVersion = 7,  // "!ZESV" read version
    ReadPhones = 8,  // "!ZESf" read phone numbers
    ReadWater = 9,  // "!ZECf<water>"
    Output1On = 10,  // "!ZECW01" output Тк1 on
    Output1Off = 11,  // "!ZECW00" output Тк1 off
    Output2On = 12,  // "!ZECW11" output Тк2 on
    Output2Off = 13,  // "!ZECW10" output Тк2 off
    ReadBrn = 14,  // "!ZECf<brn>"
    ReadOptions = 15,  // "!ZECf<options>"
    ReadSms = 16,  // "!ZECf<sms>"
    ReadOptionsSms1 = 17,  // "!ZECf<options-sms1>"
    ReadPeriod = 18,  // "!ZESe" read polling period
    WritePeriod = 19,  // "!ZESE" write polling period
    StartUpdate = 20,  // "!ZESJ" start firmware update
    ReadUpdateServer = 21,  // "!ZESl" read update server settings
    WriteUpdateServer = 22,  // "!ZESL" write update server settings
    ReadDeviceTable = 23,  // "!ZESc" read device table
    ReadLevelPumps = 24,  // "!ZESm" read level pump control
    WriteLevelPumps = 25,  // "!ZESM" write level pump control
    ReadLevelTimeout = 26,  // "!ZESa" read level transfer time-out
    WriteLevelTimeout = 27,  // "!ZESA" write level transfer time-out
    ReadNtp = 28,  // "!ZECf<ntp>" read time synchronisation
    WriteNtp = 29,  // "!ZECF<ntp>" write time synchronisation
    ReadPressure = 30,  // "!ZESp" read pressure control
    WritePressure = 31,  // "!ZESP" write pressure control
    ReadPumpSelection = 32,  // "!ZESx" read pump control selection
    WritePumpSelection = 33,  // "!ZESX" write pump control selection
    ReadTcp = 34,  // "!ZECf<tcp>" read TCP server settings
    WriteTcp = 35,  // "!ZECF<tcp>" write TCP server settings
    WriteDeviceTable = 36,  // "!ZESC" write device table
    WritePhoneSlot = 37,  // "!ZESF" write one phone slot
    WriteGuard = 38,  // "!ZESO" write guard on or off
    ParameterByCode = 39,  // "!ZEX" read or write a parameter by its three-digit code
    ResetTerminal = 40,  // "!ZECQ" restart the controller's GSM terminal («Сброс тер.»)
};
inline constexpr int CommandCount = static_cast<int>(CommandId::ResetTerminal) + 1;

namespace detail {
extern const QString CommandHeads[CommandCount];
}

// commandHead[CommandId::ReadVersion] and the like.
inline constexpr EnumTable<CommandId, QString, CommandCount, detail::CommandHeads> commandHead{};

}  // namespace zent
