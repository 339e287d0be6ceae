#include "link/portreconnector.h"

#include "link/linktexts.h"
#include "link/zentlink.h"

namespace zent {

PortReconnector::PortReconnector(ZentLink &link, QObject *parent)
    : QObject(parent), m_link(link), m_timer(this)
{
    m_timer.setInterval(RetryMs);
    connect(&m_timer, &QTimer::timeout, this, &PortReconnector::retry);
    connect(&m_link, &ZentLink::portOpened, this, &PortReconnector::onOpened);
}

void PortReconnector::start(const QString &portName)
{
    m_portName = portName;
    m_timer.start();
    m_link.setClosedNotice(LinkText::PortNotOpenRetrying);
}

void PortReconnector::stop()
{
    m_timer.stop();
    m_link.setClosedNotice(LinkText::PortNotOpen);
}

void PortReconnector::retry()
{
    // A connection still being made is waited for: its end is onOpened, or the next tick.
    if (!m_timer.isActive() || m_link.isOpen() || m_link.isOpening())
        return;
    // Each failed attempt is silent: the one line said when retrying began covers them all.
    QString error;
    if (!m_link.open(m_portName, &error) || m_link.isOpening())
        return;
    stop();
    emit reconnected();
}

void PortReconnector::onOpened()
{
    if (!m_timer.isActive())
        return;
    stop();
    emit reconnected();
}

}  // namespace zent
