#pragma once
// What a port name names: a serial line, a settings file played as a controller ("file:PATH"), the
// built-in demo controller ("demo"), or a serial line behind a server on the network ("tcp:HOST:PORT",
// "rfc2217:HOST:PORT" and their other spellings, network/networkportname.h). The window's port box,
// the command line's --port and the remembered port all use these names.
#include <QString>

namespace zent {

enum class PortKind { Serial, File, Demo, Network };

// The name of the built-in demo controller.
inline const QString DemoPortName = QStringLiteral("demo");
// What a settings file's port name begins with.
inline const QString FilePortPrefix = QStringLiteral("file:");

PortKind portKind(const QString &name);
// The PATH of "file:PATH" (empty for any other name).
QString settingsFilePath(const QString &name);
// "file:" and the path.
QString filePortName(const QString &path);
// The file's own name without its folders ("station.ini"), for the title and the version text.
QString settingsFileName(const QString &name);

}  // namespace zent
