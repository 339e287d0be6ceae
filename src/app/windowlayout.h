#pragma once
// Fitting the window to the screen it opens on: scrolling for pages larger than the window, the
// smallest size at which the bottom panel stays whole, and the place at start.
#include <QSize>

class QScrollArea;
class QWidget;

namespace WindowLayout {
// Below this the port box, «Пуск» and the log row would overlap; it also fits a 1280×1024 screen at
// 200 % scale, title bar included.
inline constexpr QSize MinimumSize{620, 460};
// The window's size at 100 % scale; the tabs' pages are laid out for its width and scroll sideways
// rather than squeeze below it.
inline constexpr QSize DesignSize{741, 761};
// The size the window first opens at (fitted to its screen): «Настройка» shows whole, its panels in
// three columns, on a 1366 × 768 screen.
inline constexpr QSize FirstSize{1360, 761};

// Wraps content in a frameless scroll area that scrolls only when the window is smaller than it.
QScrollArea *scrollable(QWidget *content, QWidget *parent);
// Shrinks the window to its screen's free area where it is larger, and centres it there.
void placeOnScreen(QWidget &window);
}  // namespace WindowLayout
