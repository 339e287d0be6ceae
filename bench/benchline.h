#pragma once
// The line a wire-bound benchmark runs on, named by its argument: the simulator's paced
// pseudo-terminal itself ("serial", the default), or ser2net in front of it through its raw TCP
// ("tcp") or its Telnet/RFC 2217 accepter ("rfc2217"). And the floor on that line: the minimal
// client (bench_floor_client) run as a process while the simulator is served.
#include "ser2netserver.h"

#include <QString>
#include <memory>
#include <optional>

class BenchLine {
public:
    // kind: "serial", "tcp" or "rfc2217"; device: the pseudo-terminal's path.
    BenchLine(QString kind, QString device);

    // Starts ser2net for a network kind; false, with the reason, when the kind is unknown or the
    // server did not start.
    bool start(QString *errorText);
    // The port name the tool and the floor client open.
    QString portName() const;
    const QString &kind() const { return m_kind; }

    // The floor client's exchange time on this line in ms; nothing when it failed (errorText says
    // why). The event loop runs meanwhile, so an in-process simulator answers.
    std::optional<double> floorMs(QString *errorText);

private:
    QString m_kind;
    QString m_device;
    std::unique_ptr<Ser2NetServer> m_server;
};
