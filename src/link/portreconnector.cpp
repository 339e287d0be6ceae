#include "link/portreconnector.h"

#include "link/linktexts.h"
#include "link/zentlink.h"

namespace zent {

PortReconnector::PortReconnector(ZentLink &link, QObject *parent)
    : QObject(parent), m_link(link), m_timer(this)
{
    m_timer.setInterval(RetryMs);
    connect(&m_timer, &QTimer::timeout, this, &PortReconnector::retry);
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
    if (!m_timer.isActive() || m_link.isOpen())
        return;
    // Each failed attempt is silent: the one line said when retrying began covers them all.
    QString error;
    if (!m_link.open(m_portName, &error))
        return;
    stop();
    emit reconnected();
}

}  // namespace zent
