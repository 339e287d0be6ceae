#pragma once
// The window's size and place kept between runs: put back where it was when that still fits a
// screen, else given its first size (wide enough for «Настройка» whole on a 1366 × 768 screen)
// and centred; kept again each time the window is closed.
#include <QObject>

class Preferences;
class QWidget;

class WindowPlaceKeeper : public QObject {
public:
    // Places window now (before it is shown) and keeps its place in preferences when it closes.
    WindowPlaceKeeper(QWidget &window, Preferences &preferences);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void restore();

    QWidget &m_window;
    Preferences &m_preferences;
};
