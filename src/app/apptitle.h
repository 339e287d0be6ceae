#pragma once
// The window's title and the title of its boxes: the tool's name and version.
#include <QString>

QString appTitle();
