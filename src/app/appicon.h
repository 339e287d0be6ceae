#pragma once
// The window's icon: the desktop entry's picture at the sizes a title bar and a task bar ask for
// (a larger one is taken from the installed desktop entry).
#include <QIcon>

// Read with Qt's own PNG reader by name. Reading a picture by file name makes Qt ask every
// image-format plugin first (loading the SVG, GIF, JPEG and ICO libraries), and an SVG icon loads
// the SVG library: either at every start-up, for a picture this size.
QIcon appIcon();
