#include "link/otvter.h"

const QString otv_ter[OtvTerCount] = {
    QStringLiteral("!ZECf<ftp>"),  // 0 read FTP settings
    QStringLiteral("!ZECr"),  // 1 read alarm transfer modes
    QStringLiteral("!ZECR"),  // 2 write alarm transfer modes
    QStringLiteral("!ZECF<ftp>"),  // 3 write FTP settings
    QStringLiteral("!ZECD"),  // 4 set date and time
    QStringLiteral("!ZEC"),  // 5
    QStringLiteral("!ZECB"),  // 6
    QStringLiteral("!ZESV"),  // 7 read version
    QStringLiteral("!ZESf"),  // 8 read phone numbers
    QStringLiteral("!ZECf<water>"),  // 9
    QStringLiteral("!ZECW01"),  // 10 output Тк1 on
    QStringLiteral("!ZECW00"),  // 11 output Тк1 off
    QStringLiteral("!ZECW11"),  // 12 output Тк2 on
    QStringLiteral("!ZECW10"),  // 13 output Тк2 off
    QStringLiteral("!ZECf<brn>"),  // 14
    QStringLiteral("!ZECf<options>"),  // 15
    QStringLiteral("!ZECf<sms>"),  // 16
    QStringLiteral("!ZECf<options-sms1>"),  // 17
    QStringLiteral("!ZESe"),  // 18 read polling period
    QStringLiteral("!ZESE"),  // 19 write polling period
    QStringLiteral("!ZESJ"),  // 20 start firmware update
    QStringLiteral("!ZESl"),  // 21 read update server settings
    QStringLiteral("!ZESL"),  // 22 write update server settings
    QStringLiteral("!ZESc"),  // 23 read device table
    QStringLiteral("!ZESm"),  // 24 read level pump control
    QStringLiteral("!ZESM"),  // 25 write level pump control
    QStringLiteral("!ZESa"),  // 26 read level transfer time-out
    QStringLiteral("!ZESA"),  // 27 write level transfer time-out
    QStringLiteral("!ZECf<ntp>"),  // 28 read time synchronisation
    QStringLiteral("!ZECF<ntp>"),  // 29 write time synchronisation
    QStringLiteral("!ZESp"),  // 30 read pressure control
    QStringLiteral("!ZESP"),  // 31 write pressure control
    QStringLiteral("!ZESx"),  // 32 read pump control selection
    QStringLiteral("!ZESX"),  // 33 write pump control selection
};
