#pragma once
// The keys under which a controller's blocks are kept (BlockStore). A settings block is named by
// the letter of its read command ("c" for "!ZESc") or by its tag ("ftp"); a module block by
// module, letter and channel ("000/u/3").
#include <QString>

namespace zent {

namespace BlockKey {
inline const QString DeviceTable = QStringLiteral("c");
inline const QString Phones = QStringLiteral("phones");  // five records, each ended by a CR
inline const QString AlarmModes = QStringLiteral("r");
inline const QString Tcp = QStringLiteral("tcp");
inline const QString Ftp = QStringLiteral("ftp");
inline const QString Ntp = QStringLiteral("ntp");
inline const QString Period = QStringLiteral("e");
inline const QString LevelTimeout = QStringLiteral("a");
inline const QString PumpSelection = QStringLiteral("x");
inline const QString LevelPumps = QStringLiteral("m");
inline const QString Pressure = QStringLiteral("p");
inline const QString UpdateServer = QStringLiteral("l");
inline const QString Guard = QStringLiteral("guard");  // "1" guarded, "0" not
inline const QString Calibration = QStringLiteral("000/a");
inline const QString ZeroOffset = QStringLiteral("000/z");
inline const QString ClockOffset = QStringLiteral("clockOffset");  // seconds ahead of this computer
// What only a working controller has: its live state, clock, outputs, version and restarts. A
// store without it (a settings file) leaves those commands to a real controller.
inline const QString Live = QStringLiteral("live");

// A module channel's setpoint record ("000/u/3"; channel 9: the discrete inputs' modes).
inline QString channel(const QString &module, int channel)
{
    return module + QStringLiteral("/u/") + QString::number(channel);
}
// A module channel's calibration coefficient ("000/d/3").
inline QString coefficient(const QString &module, int channel)
{
    return module + QStringLiteral("/d/") + QString::number(channel);
}
// A module's error status in the state answer ("000/status": empty, or "S", "B", "C", "K").
inline QString moduleStatus(const QString &module)
{
    return module + QStringLiteral("/status");
}
// Output n (0 to 7): "1" on, "0" off.
inline QString output(QChar index)
{
    return QStringLiteral("out") + index;
}
// A parameter read and written by its three-digit code ("X257").
inline QString parameter(const QString &code)
{
    return QLatin1Char('X') + code;
}
}  // namespace BlockKey

}  // namespace zent
