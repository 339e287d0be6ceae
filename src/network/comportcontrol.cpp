/*
 * Turns the wanted line settings into Telnet subnegotiations and sorts the server's replies into
 * state that the caller polls. requests() builds the bytes to send; receive() then takes one
 * command at a time and updates the answers, the suspend flag or the line error bits.
 * allAnswered() and differing() only read the answers, so the caller can ask after each receive()
 * whether to go on waiting.
 */
#include "network/comportcontrol.h"

#include "network/telnetcodes.h"

#include <QtEndian>

namespace zent {

namespace {

// What this side tells a server that asks for its signature.
constexpr QByteArrayView OwnSignature("progzent");

QByteArray byteValue(quint8 value)
{
    return QByteArray(1, char(value));
}

}  // namespace

QByteArray comPortCommand(quint8 command, QByteArrayView value)
{
    QByteArray bytes;
    bytes += char(Telnet::Iac);
    bytes += char(Telnet::Sb);
    bytes += char(Telnet::ComPortOption);
    bytes += char(command);
    // A lone 255 in the value would be read as the start of a Telnet command and could end the
    // subnegotiation early: the value 01 FF goes out as 01 FF FF.
    for (const char c : value) {
        bytes += c;
        if (quint8(c) == Telnet::Iac)
            bytes += c;
    }
    bytes += char(Telnet::Iac);
    bytes += char(Telnet::Se);
    return bytes;
}

QByteArray ComPortControl::requests()
{
    m_requested = true;
    char baud[4];
    // The rate travels as four bytes, high byte first: 9600 is 0x2580, sent as 00 00 25 80.
    qToBigEndian(BaudRate, baud);
    return comPortCommand(ComPort::SetBaudRate, QByteArrayView(baud, 4))
        + comPortCommand(ComPort::SetDataSize, byteValue(DataBits))
        + comPortCommand(ComPort::SetParity, byteValue(ComPort::ParityNone))
        + comPortCommand(ComPort::SetStopSize, byteValue(ComPort::StopBitsOne))
        + comPortCommand(ComPort::SetControl, byteValue(ComPort::NoFlowControl))
        + comPortCommand(ComPort::SetControl, byteValue(ComPort::DtrOn))
        + comPortCommand(ComPort::SetControl, byteValue(ComPort::RtsOn))
        + comPortCommand(ComPort::SetLineStateMask, byteValue(ComPort::LineErrors))
        + comPortCommand(ComPort::SetModemStateMask, byteValue(0));
}

QByteArray ComPortControl::receive(QByteArrayView command)
{
    if (command.isEmpty())
        return {};
    const quint8 code = quint8(command.at(0));
    const QByteArrayView value = command.sliced(1);
    // The enum's value is the index into m_answers, so both must keep the same order. A later
    // answer for a setting replaces the earlier one.
    const auto given = [this](LineSetting setting, quint32 answer) {
        m_answers.at(std::size_t(setting)).given = answer;
    };
    switch (code) {
    case ComPort::Signature + ComPort::ServerOffset:
        // Without a text it asks for this side's.
        return value.isEmpty() ? comPortCommand(ComPort::Signature, OwnSignature) : QByteArray();
    // A value of the wrong length is ignored and leaves the setting as it was, so without a proper
    // answer allAnswered() stays false.
    case ComPort::SetBaudRate + ComPort::ServerOffset:
        if (value.size() == 4)
            given(LineSetting::BaudRate, qFromBigEndian<quint32>(value.data()));
        break;
    case ComPort::SetDataSize + ComPort::ServerOffset:
        if (value.size() == 1)
            given(LineSetting::DataBits, quint8(value.at(0)));
        break;
    case ComPort::SetParity + ComPort::ServerOffset:
        if (value.size() == 1)
            given(LineSetting::Parity, quint8(value.at(0)));
        break;
    case ComPort::SetStopSize + ComPort::ServerOffset:
        if (value.size() == 1)
            given(LineSetting::StopBits, quint8(value.at(0)));
        break;
    case ComPort::SetControl + ComPort::ServerOffset:
        // The same command answers the flow control, break, DTR and RTS: the value tells which.
        if (value.size() == 1 && quint8(value.at(0)) <= ComPort::LastOutboundFlowValue)
            given(LineSetting::FlowControl, quint8(value.at(0)));
        break;
    // Bits gather with OR until takeLineErrors() clears them, so two notices between calls are
    // both kept.
    case ComPort::NotifyLineState + ComPort::ServerOffset:
        if (value.size() == 1)
            m_lineErrors |= quint8(value.at(0)) & ComPort::LineErrors;
        break;
    case ComPort::FlowControlSuspend + ComPort::ServerOffset: m_suspended = true; break;
    case ComPort::FlowControlResume + ComPort::ServerOffset: m_suspended = false; break;
    default: break;  // modem state, the masks' and a purge's answers: nothing to act on
    }
    return {};
}

bool ComPortControl::allAnswered() const
{
    // refuse() fills in no answer, so a refusal does not make this true: isRefused() has to be
    // checked as well.
    return std::all_of(m_answers.begin(), m_answers.end(),
                       [](const LineSettingAnswer &answer) { return answer.given.has_value(); });
}

QList<LineSettingAnswer> ComPortControl::differing() const
{
    QList<LineSettingAnswer> differ;
    // A setting without an answer is skipped: 19200 given for 9600 is listed, silence is not.
    for (const LineSettingAnswer &answer : m_answers)
        if (answer.given && *answer.given != answer.asked)
            differ.append(answer);
    return differ;
}

}  // namespace zent
