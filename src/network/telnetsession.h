#pragma once
// The client's side of a Telnet connection to a serial device server (RFC 854 and 855): the byte
// stream taken apart into the serial line's data and the server's commands, options negotiated
// without loops (RFC 1143's rules), 0xFF doubled and undoubled, binary transmission (RFC 856) and
// suppressed go-ahead (RFC 858) asked for both ways, and COM port control (RFC 2217) asked for and
// handed its subnegotiations. Every other option is refused, every other command consumed: nothing of
// the protocol reaches the data. Bytes in, bytes out; no socket.
#include "network/comportcontrol.h"

#include <QByteArray>
#include <QByteArrayView>
#include <array>

namespace zent {

// What came of bytes from the server.
struct TelnetInput {
    QByteArray data;  // the serial line's bytes, in order
    QByteArray reply;  // to send to the server at once: answers, and data held through a pause
};

class TelnetSession {
public:
    // A subnegotiation longer than this is consumed to its end but not acted on.
    static constexpr qsizetype MaxSubnegotiation = 256;

    // comPortControl: ask for RFC 2217's option; without it the session is plain Telnet.
    explicit TelnetSession(bool comPortControl = true);

    // What this side asks for as the connection opens.
    QByteArray start();
    // Takes bytes from the server in any pieces: a command cut between two pieces is finished by the
    // second.
    TelnetInput receive(QByteArrayView bytes);
    // The serial line's bytes as they go to the server: 0xFF doubled, and while this side does not
    // send binary, CR followed by NUL.
    QByteArray encode(QByteArrayView data) const;
    // The serial line's bytes encoded and to be written now; while the server asked for a pause
    // (FLOWCONTROL-SUSPEND), none: they are held, in order, and come out in the reply of the
    // receive() that brings its FLOWCONTROL-RESUME.
    QByteArray send(QByteArrayView data);

    bool sendsBinary() const { return m_options.at(Telnet::BinaryOption).local == OptionState::Yes; }
    bool receivesBinary() const { return m_options.at(Telnet::BinaryOption).remote == OptionState::Yes; }
    bool comPortAgreed() const { return m_options.at(Telnet::ComPortOption).local == OptionState::Yes; }
    const ComPortControl &comPort() const { return m_comPort; }
    ComPortControl &comPort() { return m_comPort; }

private:
    // RFC 1143's states of one side of an option; this side never changes its mind, so no queue.
    enum class OptionState : quint8 { No, Yes, WantNo, WantYes };
    struct Option {
        OptionState local = OptionState::No;  // this side: WILL and WONT, the server's DO and DONT
        OptionState remote = OptionState::No;  // the server: its WILL and WONT, our DO and DONT
    };
    enum class Parse : quint8 { Data, Command, Negotiation, Subnegotiation, SubnegotiationIac };

    static bool wantsLocal(quint8 option, bool comPortControl);
    static bool wantsRemote(quint8 option);
    void negotiate(quint8 verb, quint8 option, QByteArray &reply);
    void onLocalChanged(quint8 option, OptionState before, QByteArray &reply);
    void endSubnegotiation(QByteArray &reply);
    void takeData(char byte, QByteArray &data);

    bool m_comPortControl;
    std::array<Option, 256> m_options{};
    ComPortControl m_comPort;
    Parse m_parse = Parse::Data;
    quint8 m_verb = 0;  // WILL, WONT, DO or DONT awaiting its option
    QByteArray m_subnegotiation;
    bool m_subnegotiationTooLong = false;
    QByteArray m_held;  // encoded data written while the server asked for a pause
    bool m_afterCr = false;  // the last data byte was a CR, while the server does not send binary
};

}  // namespace zent
