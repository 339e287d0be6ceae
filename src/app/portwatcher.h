#pragma once
// Keeps the port box in step with the adapters while the port is closed: the port list is polled,
// the box refilled (sorted) when it changes, a typed path kept, and a newly plugged adapter selected
// when the box was empty.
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

private:
    QComboBox &m_portBox;
    PortList m_listPorts;
    QStringList m_knownPorts;
    bool m_lookedBefore = false;
    QTimer m_pollTimer;
};
