#include "link/zentlink.h"

#include "link/mtext.h"
#include "link/wiretext.h"

ZentLink::ZentLink(std::unique_ptr<PortIo> port, QObject *parent) : QObject(parent), m_port(std::move(port))
{
    m_timer1.setObjectName(QStringLiteral("Timer1"));
    m_timer1.setInterval(500);
    m_timer1.setSingleShot(true);
    // A coarse timer may fire up to 5 % early, closing an answer after 475 ms of quiet.
    m_timer1.setTimerType(Qt::PreciseTimer);
    m_timer2.setObjectName(QStringLiteral("Timer2"));
    m_timer2.setInterval(7000);
    m_timer2.setSingleShot(true);
    connect(&m_timer1, &QTimer::timeout, this, &ZentLink::Timer1Timer);
    connect(&m_timer2, &QTimer::timeout, this, &ZentLink::Timer2Timer);
    connect(m_port.get(), &PortIo::readyRead, this, &ZentLink::BComPort1RxChar);
    connect(m_port.get(), &PortIo::lost, this, &ZentLink::portLost);
}

bool ZentLink::open(const QString &portName, QString *errorText)
{
    return m_port->open(portName, errorText);
}

void ZentLink::close()
{
    m_port->close();
}

bool ZentLink::isOpen() const
{
    return m_port->isOpen();
}

QString ZentLink::confirmationText() const
{
    return QLatin1Char('$') + QLatin1String(IdentificationReply);
}

void ZentLink::pered_com(const QString &s_per)
{
    if (!m_port->isOpen())
        return;
    // Like a VCL timer, enabling a running Timer2 must not restart its 7-second count.
    if (!m_timer2.isActive())
        m_timer2.start();
    if (m_buf.contains(confirmationText()))
        m_port->write(toWire(s_per));
    else
        m_port->write(toWire(kontraTER(s_per)));
}

void ZentLink::BComPort1RxChar()
{
    m_timer1.stop();
    m_buf += fromWire(m_port->readAll());
    m_timer1.start();
}

void ZentLink::Timer1Timer()
{
    m_timer1.stop();
    m_timer2.stop();
    if (m_buf.contains(QLatin1String("at+gmm"))) {
        m_buf.clear();
        pered_com(QLatin1String(IdentificationReply));
    } else if (m_buf.contains(confirmationText())) {
        m_buf.clear();
        emit logLine(Mtext[3], Colors::Blue);
        pered_com(QStringLiteral("!ZESV"));
    } else if (m_buf.contains(QLatin1String("$ZE")) || m_buf.contains(QLatin1String("$~"))) {
        const QString finished = m_buf;
        m_buf.clear();
        emit answerBuffer(finished);
    } else {
        m_buf.clear();
    }
}

void ZentLink::Timer2Timer()
{
    m_timer2.stop();
    emit logLine(Mtext[28], Colors::Red);
}
