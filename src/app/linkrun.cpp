#include "app/linkrun.h"

#include "app/portbar.h"
#include "app/preferences.h"
#include "backup/backuptexts.h"
#include "controller/controllertexts.h"
#include "controller/fileblockstore.h"
#include "controller/portkind.h"
#include "link/linktexts.h"
#include "link/portreconnector.h"
#include "link/statustext.h"
#include "link/zentlink.h"
#include "network/networkportname.h"
#include "network/networktexts.h"
#include "ui/dialogs.h"

#include <QDir>
#include <QFileInfo>

using namespace zent;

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
    connect(&m_bar, &PortBar::settingsFileWanted, this, [this] {
        const QString file = m_dialogs.chooseFile(FileDialogKind::Open);
        if (!file.isEmpty())
            m_bar.setPortName(filePortName(file));
    });
    connect(&m_link, &ZentLink::portLost, this, &LinkRun::onPortLost);
    connect(&m_link, &ZentLink::portOpened, this, &LinkRun::onConnected);
    connect(&m_link, &ZentLink::openFailed, this, &LinkRun::onConnectFailed);
    // The controller's "at+gmm" starts the handshake as after any start.
    connect(m_reconnector.get(), &PortReconnector::reconnected, this, &LinkRun::showOpened);
}

LinkRun::~LinkRun() = default;

void LinkRun::showStartUpState()
{
    // The port list itself (some 20 ms of udev) is looked at first just after the window's first
    // paint (watchPortsWhileStopped); from then on the watcher follows the adapters while no run is on.
    m_bar.setRecentNetworkPorts(m_preferences.recentNetworkPorts());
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
    if (!makeMissingFile(name)) {
        m_started = false;
        return;
    }
    emit aboutToStart();
    QString error;
    if (!m_link.open(name, &error)) {
        m_started = false;
        // What could not be opened, and why, goes into the log as well as the box.
        m_log(error, Colors::Red);
        m_dialogs.errorBox(error);
        return;
    }
    m_openPortName = name;
    m_bar.portWatcher().setWatching(false);
    if (m_link.isOpening()) {
        // Said at «Пуск» only: the attempts while a lost connection is retried are silent.
        if (const std::optional<zent::NetworkPortName> server = zent::parseNetworkPortName(name))
            m_log(NetworkTexts::Connecting.arg(server->server()), Colors::Blue);
        m_connecting = true;
        m_link.setClosedNotice(NetworkTexts::PortNotOpenConnecting);
        m_bar.showPortLost();
        return;
    }
    finishStart();
}

void LinkRun::finishStart()
{
    m_preferences.setLastPort(m_openPortName);
    if (portKind(m_openPortName) == PortKind::Network) {
        m_preferences.addRecentNetworkPort(m_openPortName);
        m_bar.setRecentNetworkPorts(m_preferences.recentNetworkPorts());
    }
    showOpened();
}

void LinkRun::onConnected()
{
    if (!m_connecting)
        return;
    m_connecting = false;
    m_link.setClosedNotice(LinkText::PortNotOpen);
    finishStart();
}

void LinkRun::onConnectFailed(const QString &errorText)
{
    if (!m_connecting)
        return;
    m_connecting = false;
    m_started = false;
    m_link.setClosedNotice(LinkText::PortNotOpen);
    m_bar.showStopped();
    m_bar.portWatcher().setWatching(true);
    m_log(errorText, Colors::Red);
    m_dialogs.errorBox(errorText);
}

bool LinkRun::makeMissingFile(const QString &name)
{
    const QString path = settingsFilePath(name);
    if (portKind(name) != PortKind::File || path.isEmpty() || QFileInfo::exists(path))
        return true;
    const QString shown = QDir::toNativeSeparators(path);
    if (!m_dialogs.confirm(ControllerTexts::CreateFile.arg(shown)))
        return false;
    QString error;
    if (FileBlockStore::create(path, &error))
        return true;
    const QString failed = BackupTexts::SaveFailed.arg(shown, error);
    m_log(failed, Colors::Red);
    m_dialogs.errorBox(failed);
    return false;
}

void LinkRun::showOpened()
{
    m_bar.showRunning(m_openPortName);
    // The label speaks of the port now open: a settings file answers no version, so its name stands
    // beside «Версия»; any other port's version comes with its handshake (or «Версия»), and until
    // then the last port's is not shown as this one's.
    m_bar.setVersionText(portKind(m_openPortName) == PortKind::File
                             ? ControllerTexts::FileVersion.arg(settingsFileName(m_openPortName))
                             : QString());
    m_log(statusText[StatusId::PortOpened] + QStringLiteral("  ") + m_openPortName, Colors::Black);
    emit opened(m_openPortName);
}

void LinkRun::stop()
{
    m_connecting = false;
    m_reconnector->stop();
    m_link.close();
    m_bar.showStopped();
    m_log(statusText[StatusId::PortClosed], Colors::Black);
    emit portClosed();
    emit stopped();
    m_bar.portWatcher().setWatching(true);
}

void LinkRun::onPortLost(const QString &errorText)
{
    // The run stays on: «Стоп» still shows, the lamp turns red, and the same port is tried again
    // until it opens or the engineer presses «Стоп».
    m_log(LinkText::PortLost.arg(m_openPortName, errorText), Colors::Red);
    m_bar.showPortLost();
    // Retrying begins before anything learns of the loss: a box shown on it (a data-tab run that
    // ended) must not hold the attempts back until it is closed.
    m_log(LinkText::Retrying.arg(m_openPortName), Colors::Blue);
    m_reconnector->start(m_openPortName);
    emit portClosed();
}
