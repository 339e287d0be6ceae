#include "app/portwatcher.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QSerialPortInfo>
#include <QStyledItemDelegate>
#include <algorithm>

namespace {

// Shows a listed port's description after its name; the item's text stays the name.
class PortItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const QString description = index.data(PortWatcher::DescriptionRole).toString();
        if (!description.isEmpty())
            option->text += QStringLiteral("   ") + description;
    }
};

}  // namespace

PortWatcher::PortWatcher(QComboBox &box, PortList listPorts, QObject *parent)
    : QObject(parent), m_portBox(box), m_listPorts(std::move(listPorts))
{
    m_pollTimer.setInterval(PollMs);
    connect(&m_pollTimer, &QTimer::timeout, this, &PortWatcher::refresh);
}

QList<SerialPortEntry> PortWatcher::systemPorts()
{
    QList<SerialPortEntry> ports;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
        QStringList said;
        for (const QString &part : {info.description(), info.manufacturer()})
            if (!part.isEmpty() && !said.contains(part))
                said << part;
        ports << SerialPortEntry{info.portName(), said.join(QStringLiteral(", "))};
    }
    return ports;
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
    QList<SerialPortEntry> ports = m_listPorts();
    std::stable_sort(ports.begin(), ports.end(), [](const SerialPortEntry &a, const SerialPortEntry &b) {
        return QString::compare(a.name, b.name, Qt::CaseInsensitive) < 0;
    });
    if (m_lookedBefore && ports == m_knownPorts)
        return;
    // The first look only learns what is there: an adapter counts as plugged when it comes later.
    QString plugged;
    if (m_lookedBefore)
        for (const SerialPortEntry &port : ports)
            if (std::none_of(m_knownPorts.begin(), m_knownPorts.end(),
                             [&port](const SerialPortEntry &known) { return known.name == port.name; }))
                plugged = port.name;
    m_knownPorts = ports;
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
    // The list's view is made here, after the window's first paint, not with the box.
    if (!dynamic_cast<PortItemDelegate *>(m_portBox.itemDelegate()))
        m_portBox.setItemDelegate(new PortItemDelegate(&m_portBox));
    m_portBox.clear();
    for (const SerialPortEntry &port : m_knownPorts) {
        m_portBox.addItem(port.name);
        const int index = m_portBox.count() - 1;
        m_portBox.setItemData(index, port.description, DescriptionRole);
        m_portBox.setItemData(index, port.description, Qt::ToolTipRole);
    }
    m_portBox.addItems(m_fixedItems);
    // The list as wide as its longest line, description included.
    m_portBox.view()->setMinimumWidth(m_portBox.view()->sizeHintForColumn(0));
    if (typed.isEmpty() && !plugged.isEmpty()) {
        const auto at =
            std::find_if(m_knownPorts.begin(), m_knownPorts.end(),
                         [&plugged](const SerialPortEntry &port) { return port.name == plugged; });
        m_portBox.setCurrentIndex(int(at - m_knownPorts.begin()));
        return;
    }
    m_portBox.setCurrentIndex(-1);
    m_portBox.setEditText(typed);
}
