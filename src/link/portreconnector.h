#pragma once
// Brings a lost port back: tries to open the same port every two seconds until it opens or the
// engineer stops it. A network port's connection is waited for between ticks (it is bounded by the
// port), and failed connections are as silent as failed opens.
#include <QObject>
#include <QString>
#include <QTimer>

namespace zent {

class ZentLink;

class PortReconnector : public QObject {
    Q_OBJECT
public:
    static constexpr int RetryMs = 2000;

    explicit PortReconnector(ZentLink &link, QObject *parent = nullptr);

    // Starts retrying portName; the first attempt comes after one interval.
    void start(const QString &portName);
    void stop();
    bool isRetrying() const { return m_timer.isActive(); }

    // One attempt now; the timer calls it, tests may too.
    void retry();

signals:
    // The port is open again; retrying has stopped.
    void reconnected();

private:
    // A network port's connection made on a retry.
    void onOpened();

    ZentLink &m_link;
    QTimer m_timer;  // its child, so that a test can follow its ticks
    QString m_portName;
};

}  // namespace zent
