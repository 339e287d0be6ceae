#include "app/linkrun.h"

#include "app/portbar.h"
#include "app/preferences.h"
#include "link/linktexts.h"
#include "link/portreconnector.h"
#include "link/statustext.h"
#include "link/zentlink.h"
#include "ui/dialogs.h"

using zent::LogFn;
using zent::PortReconnector;
using zent::StatusId;
using zent::statusText;
using zent::ZentLink;
namespace Colors = zent::Colors;
namespace LinkText = zent::LinkText;

LinkRun::LinkRun(ZentLink &link, PortBar &bar, Preferences &preferences, const Dialogs &dialogs, LogFn log,
                 QObject *parent)
    : QObject(parent), m_link(link), m_bar(bar), m_preferences(preferences), m_dialogs(dialogs),
      m_log(std::move(log)), m_reconnector(std::make_unique<PortReconnector>(link))
{
    connect(&m_bar, &PortBar::startStopClicked, this, &LinkRun::startOrStop);
    connect(&m_bar, &PortBar::portEntered, this, [this] {
        // Enter starts; it never stops a running link.
        if (!m_started)
            startOrStop();
    });
    connect(&m_link, &ZentLink::portLost, this, &LinkRun::onPortLost);
    // The controller's "at+gmm" starts the handshake as after any start.
    connect(m_reconnector.get(), &PortReconnector::reconnected, this, &LinkRun::showOpened);
}

LinkRun::~LinkRun() = default;

void LinkRun::showStartUpState()
{
    // The port list itself (some 20 ms of udev) is looked at first just after the window's first
    // paint (watchPortsWhileStopped); from then on the watcher follows the adapters while no run is on.
    m_bar.clearPorts();
    m_bar.setPortName(m_preferences.lastPort());
    m_bar.showStopped();
    m_started = false;
}

void LinkRun::watchPortsWhileStopped()
{
    // What was typed meanwhile (or given with --port) stays in the box.
    if (!m_link.isOpen() && !m_started)
        m_bar.portWatcher().setWatching(true);
}

void LinkRun::startOrStop()
{
    m_started = !m_started;
    if (m_started)
        start();
    else
        stop();
}

void LinkRun::start()
{
    const QString name = m_bar.portName();
    if (name.size() < 4) {
        m_started = false;
        m_dialogs.errorBox(statusText[StatusId::NoPortSelected]);
        return;
    }
    emit aboutToStart();
    QString error;
    if (!m_link.open(name, &error)) {
        m_started = false;
        m_dialogs.errorBox(error);
        return;
    }
    m_openPortName = name;
    m_preferences.setLastPort(name);
    m_bar.portWatcher().setWatching(false);
    showOpened();
}

void LinkRun::showOpened()
{
    m_bar.showRunning();
    m_log(statusText[StatusId::PortOpened] + QStringLiteral("  ") + m_openPortName, Colors::Black);
}

void LinkRun::stop()
{
    m_reconnector->stop();
    m_link.close();
    m_bar.showStopped();
    m_log(statusText[StatusId::PortClosed], Colors::Black);
    emit portClosed();
    m_bar.portWatcher().setWatching(true);
}

void LinkRun::onPortLost(const QString &errorText)
{
    // The run stays on: «Стоп» still shows, the lamp turns red, and the same port is tried again
    // until it opens or the engineer presses «Стоп».
    m_log(LinkText::PortLost.arg(m_openPortName, errorText), Colors::Red);
    m_bar.showPortLost();
    emit portClosed();
    m_log(LinkText::Retrying.arg(m_openPortName), Colors::Blue);
    m_reconnector->start(m_openPortName);
}
