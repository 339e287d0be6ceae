#include "app/windowplace.h"

#include "app/preferences.h"
#include "app/windowlayout.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

// The screen whose free area holds the whole rectangle, if any.
QScreen *screenHolding(const QRect &geometry)
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->availableGeometry().contains(geometry))
            return screen;
    return nullptr;
}

}  // namespace

WindowPlaceKeeper::WindowPlaceKeeper(QWidget &window, Preferences &preferences)
    : QObject(&window), m_window(window), m_preferences(preferences)
{
    restore();
    window.installEventFilter(this);
}

void WindowPlaceKeeper::restore()
{
    const std::optional<Preferences::WindowPlace> place = m_preferences.windowPlace();
    if (place && screenHolding(place->geometry)
        && place->geometry.size() == place->geometry.size().expandedTo(m_window.minimumSize())) {
        m_window.setGeometry(place->geometry);
    } else {
        // A screen that is gone or smaller now: the first size, fitted to this screen and centred.
        m_window.resize(WindowLayout::FirstSize);
        WindowLayout::placeOnScreen(m_window);
    }
    if (place && place->maximized)
        m_window.setWindowState(m_window.windowState() | Qt::WindowMaximized);
}

bool WindowPlaceKeeper::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_window && event->type() == QEvent::Close)
        m_preferences.setWindowPlace({m_window.normalGeometry(), m_window.isMaximized()});
    return QObject::eventFilter(watched, event);
}
