#pragma once
// Keeps the port box in step with the adapters while the port is closed: the port list is polled,
// the box refilled (sorted) when it changes (the fixed entries after the ports), a typed path kept,
// and a newly plugged adapter selected when the box was empty.
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>

class QComboBox;

class PortWatcher : public QObject {
    Q_OBJECT
public:
    static constexpr int PollMs = 1500;
    using PortList = std::function<QStringList()>;

    PortWatcher(QComboBox &box, PortList listPorts, QObject *parent = nullptr);

    // The system's serial port names, as the system lists them (the box sorts them).
    static QStringList systemPorts();

    // Fills the box from the list now and polls while on (the window turns it off while open).
    void setWatching(bool on);
    bool isWatching() const { return m_pollTimer.isActive(); }
    // One look at the list; the timer calls it, tests may too.
    void refresh();
    // Entries the box offers after the ports, whatever the adapters do (the network ports used
    // recently, «Демо», «Файл настроек…»); the box is refilled when they change.
    void setFixedItems(const QStringList &items);
    const QStringList &fixedItems() const { return m_fixedItems; }

private:
    // Refills the box with the known ports and the fixed entries, keeping what was typed; plugged:
    // a port to select when the box was empty.
    void fill(const QString &plugged);

    QComboBox &m_portBox;
    PortList m_listPorts;
    QStringList m_knownPorts;
    QStringList m_fixedItems;
    bool m_lookedBefore = false;
    QTimer m_pollTimer;
};
