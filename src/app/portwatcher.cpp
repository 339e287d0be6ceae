#include "app/portwatcher.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QSerialPortInfo>
#include <algorithm>

PortWatcher::PortWatcher(QComboBox &box, PortList listPorts, QObject *parent)
    : QObject(parent), m_portBox(box), m_listPorts(std::move(listPorts))
{
    m_pollTimer.setInterval(PollMs);
    connect(&m_pollTimer, &QTimer::timeout, this, &PortWatcher::refresh);
}

QStringList PortWatcher::systemPorts()
{
    QStringList names;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        names << info.portName();
    return names;
}

void PortWatcher::setWatching(bool on)
{
    if (!on) {
        m_pollTimer.stop();
        return;
    }
    refresh();
    m_pollTimer.start();
}

void PortWatcher::refresh()
{
    // Refilling an open list would pull it from under the engineer's mouse: wait for the next look.
    if (m_portBox.view() && m_portBox.view()->isVisible())
        return;
    // The box lists the names sorted as text without regard to case, however they were listed.
    QStringList names = m_listPorts();
    std::stable_sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    if (m_lookedBefore && names == m_knownPorts)
        return;
    // The first look only learns what is there: an adapter counts as plugged when it comes later.
    QString plugged;
    if (m_lookedBefore)
        for (const QString &name : names)
            if (!m_knownPorts.contains(name))
                plugged = name;
    m_knownPorts = names;
    m_lookedBefore = true;
    fill(plugged);
}

void PortWatcher::setFixedItems(const QStringList &items)
{
    if (items == m_fixedItems)
        return;
    m_fixedItems = items;
    if (m_lookedBefore)
        fill(QString());
}

void PortWatcher::fill(const QString &plugged)
{
    const QString typed = m_portBox.currentText();
    m_portBox.clear();
    m_portBox.addItems(m_knownPorts + m_fixedItems);
    if (typed.isEmpty() && !plugged.isEmpty()) {
        m_portBox.setCurrentIndex(int(m_knownPorts.indexOf(plugged)));
        return;
    }
    m_portBox.setCurrentIndex(-1);
    m_portBox.setEditText(typed);
}
