#include "app/pluginsafterfirstpaint.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

PluginsAfterFirstPaint::PluginsAfterFirstPaint()
{
    QApplication::style();
    m_paths = QCoreApplication::libraryPaths();
    // Already held by another: nothing to give back.
    if (m_paths.isEmpty())
        return;
    QCoreApplication::setLibraryPaths({});
    m_holding = true;
}

PluginsAfterFirstPaint::~PluginsAfterFirstPaint()
{
    release();
}

void PluginsAfterFirstPaint::releaseAfterFirstPaintOf(QWidget &window)
{
    if (m_holding)
        window.installEventFilter(this);
}

bool PluginsAfterFirstPaint::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        // The window paints before its children: the folders come back when the whole paint is done.
        QTimer::singleShot(0, this, &PluginsAfterFirstPaint::release);
    }
    return QObject::eventFilter(watched, event);
}

void PluginsAfterFirstPaint::release()
{
    if (!m_holding)
        return;
    m_holding = false;
    QCoreApplication::setLibraryPaths(m_paths);
}
