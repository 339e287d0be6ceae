#pragma once
// The client's side of RFC 2217 once the server has agreed to the COM port option: the requests that
// set the far serial port to 9600 8N1 without flow control, and what the server's answers and
// notifications say (the settings it gave, errors on its line, a pause in sending). Bytes in, bytes
// out; no socket.
#include "network/telnetcodes.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <array>
#include <optional>
#include <utility>

namespace zent {

enum class LineSetting { BaudRate, DataBits, Parity, StopBits, FlowControl };
inline constexpr int LineSettingCount = 5;

struct LineSettingAnswer {
    LineSetting setting;
    quint32 asked = 0;
    std::optional<quint32> given;  // nothing until the server has answered
};

class ComPortControl {
public:
    static constexpr quint32 BaudRate = 9600;
    static constexpr quint32 DataBits = 8;

    // The subnegotiations to send once the server agreed: baud rate, data size, parity, stop size and
    // flow control, then DTR and RTS raised (as the serial port raises them; their answers are not
    // waited for), line errors reported and modem lines not.
    QByteArray requests();
    // One subnegotiation of the option from the server: its bytes between IAC SB 44 and IAC SE, a
    // doubled IAC made single. Returns what to send back (the signature, when asked for it).
    QByteArray receive(QByteArrayView command);
    // The server would not take the option: no setting will be answered.
    void refuse() { m_refused = true; }

    bool isRefused() const { return m_refused; }
    bool isRequested() const { return m_requested; }
    // Every setting asked for has had its answer.
    bool allAnswered() const;
    // Each setting asked for, in the order above, with what the server gave.
    const std::array<LineSettingAnswer, LineSettingCount> &answers() const { return m_answers; }
    // The settings answered with another value than asked.
    QList<LineSettingAnswer> differing() const;
    // The server asked for a pause in what is sent to it (FLOWCONTROL-SUSPEND until -RESUME).
    bool isSuspended() const { return m_suspended; }
    // The error bits of NOTIFY-LINESTATE (ComPort::LineErrors) reported since the last call.
    quint8 takeLineErrors() { return std::exchange(m_lineErrors, quint8(0)); }

private:
    std::array<LineSettingAnswer, LineSettingCount> m_answers{{
        {LineSetting::BaudRate, BaudRate, {}},
        {LineSetting::DataBits, DataBits, {}},
        {LineSetting::Parity, ComPort::ParityNone, {}},
        {LineSetting::StopBits, ComPort::StopBitsOne, {}},
        {LineSetting::FlowControl, ComPort::NoFlowControl, {}},
    }};
    bool m_requested = false;
    bool m_refused = false;
    bool m_suspended = false;
    quint8 m_lineErrors = 0;
};

// A COM port subnegotiation from this side: IAC SB 44, the command, its value with any 0xFF doubled,
// IAC SE.
QByteArray comPortCommand(quint8 command, QByteArrayView value);

}  // namespace zent
