/*
 * Runs a callback once after a window's first paint, through an event filter that queues the call
 * and then deletes itself.
 */
#include "app/afterfirstpaint.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace {

// Watches window until its first paint; a child of context, so it goes with it.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QObject &context, std::function<void()> done) : QObject(&context), m_done(std::move(done))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            // Removed at once: deleteLater() acts later, and another paint before then would queue
            // the moved-from m_done.
            watched->removeEventFilter(this);
            // parent() is the context, so destroying it cancels the queued call.
            QTimer::singleShot(0, parent(), std::move(m_done));
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_done;
};

}  // namespace

void afterFirstPaint(QWidget &window, QObject &context, std::function<void()> done)
{
    window.installEventFilter(new FirstPaintWatch(context, std::move(done)));
}
