#include "network/telnetsession.h"

#include <utility>

namespace zent {

namespace {

QByteArray command(quint8 verb, quint8 option)
{
    const char bytes[] = {char(Telnet::Iac), char(verb), char(option)};
    return QByteArray(bytes, sizeof bytes);
}

}  // namespace

TelnetSession::TelnetSession(bool comPortControl) : m_comPortControl(comPortControl) {}

bool TelnetSession::wantsLocal(quint8 option, bool comPortControl)
{
    return option == Telnet::BinaryOption || option == Telnet::SuppressGoAheadOption
        || (comPortControl && option == Telnet::ComPortOption);
}

bool TelnetSession::wantsRemote(quint8 option)
{
    // The server's echo is refused: what is sent would come back as if the controller had said it.
    return option == Telnet::BinaryOption || option == Telnet::SuppressGoAheadOption;
}

QByteArray TelnetSession::start()
{
    QByteArray bytes;
    for (const quint8 option : {Telnet::BinaryOption, Telnet::SuppressGoAheadOption, Telnet::ComPortOption}) {
        Option &state = m_options.at(option);
        if (wantsLocal(option, m_comPortControl) && state.local == OptionState::No) {
            state.local = OptionState::WantYes;
            bytes += command(Telnet::Will, option);
        }
        if (wantsRemote(option) && state.remote == OptionState::No) {
            state.remote = OptionState::WantYes;
            bytes += command(Telnet::Do, option);
        }
    }
    return bytes;
}

void TelnetSession::negotiate(quint8 verb, quint8 option, QByteArray &reply)
{
    Option &state = m_options.at(option);
    const OptionState localBefore = state.local;
    // RFC 1143: a request to enter the state a side is in already is never answered, an answer to
    // our own request is not answered again.
    switch (verb) {
    case Telnet::Will:
        if (state.remote == OptionState::No) {
            if (wantsRemote(option)) {
                state.remote = OptionState::Yes;
                reply += command(Telnet::Do, option);
            } else {
                reply += command(Telnet::Dont, option);
            }
        } else if (state.remote == OptionState::WantYes) {
            state.remote = OptionState::Yes;
        } else if (state.remote == OptionState::WantNo) {
            state.remote = OptionState::No;
        }
        break;
    case Telnet::Wont:
        if (state.remote == OptionState::Yes)
            reply += command(Telnet::Dont, option);
        state.remote = OptionState::No;
        break;
    case Telnet::Do:
        if (state.local == OptionState::No) {
            if (wantsLocal(option, m_comPortControl)) {
                state.local = OptionState::Yes;
                reply += command(Telnet::Will, option);
            } else {
                reply += command(Telnet::Wont, option);
            }
        } else if (state.local == OptionState::WantYes) {
            state.local = OptionState::Yes;
        } else if (state.local == OptionState::WantNo) {
            state.local = OptionState::No;
        }
        break;
    case Telnet::Dont:
        if (state.local == OptionState::Yes)
            reply += command(Telnet::Wont, option);
        state.local = OptionState::No;
        break;
    default: break;
    }
    onLocalChanged(option, localBefore, reply);
}

void TelnetSession::onLocalChanged(quint8 option, OptionState before, QByteArray &reply)
{
    if (option != Telnet::ComPortOption || !m_comPortControl)
        return;
    const OptionState now = m_options.at(option).local;
    // Subnegotiations of the option may go out only once the server has agreed to it.
    if (now == OptionState::Yes && before != OptionState::Yes && !m_comPort.isRequested())
        reply += m_comPort.requests();
    else if (now == OptionState::No && before != OptionState::No)
        m_comPort.refuse();
}

void TelnetSession::endSubnegotiation(QByteArray &reply)
{
    // The first byte names the option; one this side has not agreed to is no business of it.
    if (!m_subnegotiationTooLong && !m_subnegotiation.isEmpty()
        && quint8(m_subnegotiation.at(0)) == Telnet::ComPortOption && comPortAgreed())
        reply += m_comPort.receive(QByteArrayView(m_subnegotiation).sliced(1));
    m_subnegotiation.clear();
    m_subnegotiationTooLong = false;
}

void TelnetSession::takeData(char byte, QByteArray &data)
{
    // Outside binary mode a CR stands before LF or NUL (RFC 854): the NUL is no data.
    if (m_afterCr && byte == Telnet::Nul) {
        m_afterCr = false;
        return;
    }
    m_afterCr = byte == Telnet::Cr && !receivesBinary();
    data += byte;
}

TelnetInput TelnetSession::receive(QByteArrayView bytes)
{
    TelnetInput input;
    for (const char c : bytes) {
        const auto byte = quint8(c);
        switch (m_parse) {
        case Parse::Data:
            if (byte == Telnet::Iac)
                m_parse = Parse::Command;
            else
                takeData(c, input.data);
            break;
        case Parse::Command:
            m_parse = Parse::Data;
            if (byte == Telnet::Iac) {
                takeData(c, input.data);
            } else if (byte >= Telnet::Will) {
                m_verb = byte;
                m_parse = Parse::Negotiation;
            } else if (byte == Telnet::Sb) {
                m_parse = Parse::Subnegotiation;
            }
            // NOP, data mark, break, interrupt, abort output, are-you-there, erase, go-ahead and any
            // undefined code: consumed. A reply to are-you-there would go down the serial line.
            break;
        case Parse::Negotiation:
            m_parse = Parse::Data;
            negotiate(m_verb, byte, input.reply);
            break;
        case Parse::Subnegotiation:
            if (byte == Telnet::Iac) {
                m_parse = Parse::SubnegotiationIac;
            } else if (m_subnegotiation.size() < MaxSubnegotiation) {
                m_subnegotiation += c;
            } else {
                m_subnegotiationTooLong = true;
            }
            break;
        case Parse::SubnegotiationIac:
            if (byte == Telnet::Iac) {
                m_parse = Parse::Subnegotiation;
                if (m_subnegotiation.size() < MaxSubnegotiation)
                    m_subnegotiation += c;
                else
                    m_subnegotiationTooLong = true;
            } else if (byte == Telnet::Se) {
                m_parse = Parse::Data;
                endSubnegotiation(input.reply);
            } else {
                // IAC and another command inside a subnegotiation: the subnegotiation ends there
                // (RFC 855 leaves no other way out), and the command is read as one.
                endSubnegotiation(input.reply);
                m_parse = Parse::Command;
                const TelnetInput rest = receive(QByteArrayView(&c, 1));
                input.data += rest.data;
                input.reply += rest.reply;
            }
            break;
        }
    }
    if (!m_comPort.isSuspended() && !m_held.isEmpty())
        input.reply += std::exchange(m_held, QByteArray());
    return input;
}

QByteArray TelnetSession::encode(QByteArrayView data) const
{
    QByteArray bytes;
    bytes.reserve(data.size() + 8);
    const bool binary = sendsBinary();
    for (const char c : data) {
        bytes += c;
        if (quint8(c) == Telnet::Iac)
            bytes += c;
        else if (c == Telnet::Cr && !binary)
            bytes += Telnet::Nul;
    }
    return bytes;
}

QByteArray TelnetSession::send(QByteArrayView data)
{
    if (!m_comPort.isSuspended())
        return encode(data);
    m_held += encode(data);
    return {};
}

}  // namespace zent
