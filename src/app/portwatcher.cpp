#include "app/portwatcher.h"

#include <QAbstractItemView>
#include <QComboBox>

PortWatcher::PortWatcher(QComboBox &box, PortList listPorts, QObject *parent)
    : QObject(parent), m_box(box), m_listPorts(std::move(listPorts))
{
    m_timer.setInterval(PollMs);
    connect(&m_timer, &QTimer::timeout, this, &PortWatcher::refresh);
}

void PortWatcher::setWatching(bool on)
{
    if (!on) {
        m_timer.stop();
        return;
    }
    refresh();
    m_timer.start();
}

void PortWatcher::refresh()
{
    // Refilling an open list would pull it from under the engineer's mouse: wait for the next look.
    if (m_box.view() && m_box.view()->isVisible())
        return;
    const QStringList names = m_listPorts();
    if (m_primed && names == m_known)
        return;
    // The first look only learns what is there: an adapter counts as plugged when it comes later.
    QString plugged;
    if (m_primed)
        for (const QString &name : names)
            if (!m_known.contains(name))
                plugged = name;
    m_known = names;
    m_primed = true;
    const QString typed = m_box.currentText();
    m_box.clear();
    m_box.addItems(names);
    if (typed.isEmpty() && !plugged.isEmpty()) {
        m_box.setCurrentIndex(int(names.indexOf(plugged)));
        return;
    }
    m_box.setCurrentIndex(-1);
    m_box.setEditText(typed);
}
