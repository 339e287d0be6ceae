#pragma once
// The run of the link, started and stopped from the port bar: «Пуск» opens the port named in the
// box, «Стоп» closes it. A run whose port is lost goes on: the same port is retried until it opens
// again or the engineer presses «Стоп». A network port is connected first: the run starts once it is,
// and a connection that could not be made ends the start with the reason in the box and the log.
#include "link/dispatcher.h"

#include <QObject>
#include <memory>

class PortBar;
class Preferences;
struct Dialogs;
namespace zent {
class PortReconnector;
class ZentLink;
}  // namespace zent

class LinkRun : public QObject {
    Q_OBJECT
public:
    // log: where the run's lines go; dialogs: the box a refused start shows.
    LinkRun(zent::ZentLink &link, PortBar &bar, Preferences &preferences, const Dialogs &dialogs,
            zent::LogFn log, QObject *parent = nullptr);
    ~LinkRun() override;

    bool isStarted() const { return m_started; }
    zent::PortReconnector &reconnector() { return *m_reconnector; }

    // No run, the port box emptied but for the port used last.
    void showStartUpState();
    // «Пуск» or «Стоп»: starts when no run is on, else stops.
    void startOrStop();
    // The port box follows the adapters, unless a run is on.
    void watchPortsWhileStopped();

signals:
    // A start is about to open the port: what the last run left is to be cleared.
    void aboutToStart();
    // The port was closed by «Стоп» or lost.
    void portClosed();
    // The port is open (at «Пуск», or again after it was lost): its name.
    void opened(const QString &portName);
    // «Стоп» ended the run.
    void stopped();

private:
    void start();
    void stop();
    // A settings file named with "file:" that does not exist yet is made, once the engineer agrees;
    // false when it is not there to open.
    bool makeMissingFile(const QString &name);
    // The port is open: the box forgets the adapters, the port is remembered, the bar says so.
    void finishStart();
    // A network port's connection at «Пуск» was made, or could not be.
    void onConnected();
    void onConnectFailed(const QString &errorText);
    // The port is open: the bar and the log say so.
    void showOpened();
    void onPortLost(const QString &errorText);

    zent::ZentLink &m_link;
    PortBar &m_bar;
    Preferences &m_preferences;
    const Dialogs &m_dialogs;
    zent::LogFn m_log;
    std::unique_ptr<zent::PortReconnector> m_reconnector;
    bool m_started = false;
    bool m_connecting = false;  // «Пуск» on a network port: the connection is being made
    QString m_openPortName;
};
