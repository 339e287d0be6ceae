#pragma once
// The window's title and the title of its boxes: the tool's name and version.
#include <QString>

QString appTitle();
// The window's title while a port is open: a settings file's name goes before the tool's.
QString appTitle(const QString &openPortName);
