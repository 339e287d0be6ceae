#pragma once
// The port the link opens, chosen by its name: a serial line or a serial line behind a server on the
// network (the ports given: the real ones in the programs), a settings file played as a controller
// ("file:PATH"), or the demo controller ("demo").
#include "link/portio.h"

#include <memory>

namespace zent {

class PortChooser : public PortIo {
    Q_OBJECT
public:
    PortChooser(std::unique_ptr<PortIo> serial, std::unique_ptr<PortIo> network, QObject *parent = nullptr);
    ~PortChooser() override;

    // A settings file that cannot serve as a controller (missing, unreadable, no settings file)
    // is not opened: errorText holds the data tab's message for it.
    bool open(const QString &name, QString *errorText) override;
    bool isOpening() const override;
    void close() override;
    bool isOpen() const override;
    void write(const QByteArray &bytes) override;
    QByteArray readAll() override;
    void setReadPromptly(bool promptly) override;
    bool deliversWholeAnswers() const override;

private:
    // The port in use: the one opened last, or the serial port while none is open (what it says
    // then is handed on as before, as a port that was never opened would).
    PortIo *current() const;
    // Hands the port's signals on while it is the one in use.
    void adopt(PortIo *port);
    PortIo *portFor(const QString &name);

    std::unique_ptr<PortIo> m_serial;
    std::unique_ptr<PortIo> m_network;
    // The demo keeps what was written to it for as long as the program runs.
    std::unique_ptr<PortIo> m_demo;
    std::unique_ptr<PortIo> m_file;
    PortIo *m_active = nullptr;
};

}  // namespace zent
