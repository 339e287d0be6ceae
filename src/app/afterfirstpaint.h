#pragma once
// Work put off until a window is on screen: the start-up shows the window first and looks at the
// ports and gives the plugin folders back just after.
#include <functional>

class QObject;
class QWidget;

// Calls done once, in the event loop's pass after window's first paint (the window paints before
// its children, so the whole paint is done by then). Nothing is called once context is destroyed.
void afterFirstPaint(QWidget &window, QObject &context, std::function<void()> done);
