/*
 * Filters the window's expose events, delivering each one itself so that the callback runs only
 * after the handling is over and the window is really exposed.
 */
#include "firstshown.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

namespace {

// Lets the window handle its expose events, then looks whether it is exposed.
class FirstShown : public QObject {
public:
    FirstShown(QWindow &window, std::function<void()> then) : m_window(window), m_then(std::move(then))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != &m_window || event->type() != QEvent::Expose)
            return false;
        // Taken off first, or sendEvent would bring the event back into this filter.
        m_window.removeEventFilter(this);
        QCoreApplication::sendEvent(&m_window, event);
        if (!m_window.isExposed()) {
            m_window.installEventFilter(this);
            // Already delivered above, so it must not be handled again.
            return true;
        }
        m_then();
        deleteLater();
        return true;
    }

private:
    QWindow &m_window;
    std::function<void()> m_then;
};

}  // namespace

void onFirstShown(QWidget &window, std::function<void()> then)
{
    // Deletes itself after the callback.
    new FirstShown(*window.windowHandle(), std::move(then));
}
