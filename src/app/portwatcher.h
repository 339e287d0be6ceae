#pragma once
// Keeps the port box in step with the adapters while the port is closed: the port list is polled,
// the box refilled (sorted) when it changes (the fixed entries after the ports), a typed path kept,
// and a newly plugged adapter selected when the box was empty. The list shows each adapter's
// description beside its name; the name alone is what the box holds when one is chosen.
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>

class QComboBox;

// A serial port as the system lists it: its name and what the adapter says it is (its description
// and maker, as «progzent-cli ports» prints them; empty when the system says nothing).
struct SerialPortEntry {
    QString name;
    QString description;
    bool operator==(const SerialPortEntry &) const = default;
};

class PortWatcher : public QObject {
    Q_OBJECT
public:
    static constexpr int PollMs = 1500;
    using PortList = std::function<QList<SerialPortEntry>()>;
    // The role of a listed port's description in the box's items.
    static constexpr int DescriptionRole = Qt::UserRole + 1;

    PortWatcher(QComboBox &box, PortList listPorts, QObject *parent = nullptr);

    // The system's serial ports, as the system lists them (the box sorts them).
    static QList<SerialPortEntry> systemPorts();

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
    QList<SerialPortEntry> m_knownPorts;
    QStringList m_fixedItems;
    bool m_lookedBefore = false;
    QTimer m_pollTimer;
};
