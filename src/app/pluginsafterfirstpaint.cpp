/*
 * Empties Qt's library path list on construction and puts the saved list back once, after the
 * first paint or in the destructor, with m_holding telling whether it is still owed.
 */
#include "app/pluginsafterfirstpaint.h"

#include "app/afterfirstpaint.h"

#include <QApplication>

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
    // Gives the paths back if the window never painted.
    release();
}

void PluginsAfterFirstPaint::releaseAfterFirstPaintOf(QWidget &window)
{
    if (m_holding)
        afterFirstPaint(window, *this, [this] { release(); });
}

void PluginsAfterFirstPaint::release()
{
    if (!m_holding)
        return;
    m_holding = false;
    QCoreApplication::setLibraryPaths(m_paths);
}
