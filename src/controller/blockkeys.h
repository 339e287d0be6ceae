#pragma once
// The keys under which a controller keeps what is no block of the catalogue (BlockStore): a
// block's own key is its record's storeKey (blocks/blockcatalogue.h). A module's value is named by
// module, letter and channel ("000/d/3").
#include <QString>

namespace zent {

namespace BlockKey {
inline const QString ZeroOffset = QStringLiteral("000/z");
inline const QString ClockOffset = QStringLiteral("clockOffset");  // seconds ahead of this computer
// What only a working controller has: its live state, clock, outputs, version and restarts. A
// store without it (a settings file) leaves those commands to a real controller.
inline const QString Live = QStringLiteral("live");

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
