/*
 * Presents several ports as one: calls go to the port in use, and signals come back only from that
 * port. Opening first closes the port in use, checks a settings file, then picks or creates the
 * port for the name and makes it the active one before opening it. The serial and network ports
 * are given at construction, the demo is created on first use and kept, and a file port is made
 * anew for each opening. The active pointer owns nothing; while it is null, calls fall through to
 * the serial port.
 */
#include "controller/portchooser.h"

#include "controller/controllerportio.h"
#include "controller/controllertexts.h"
#include "controller/fileblockstore.h"
#include "controller/memoryblockstore.h"
#include "controller/portkind.h"
#include "controller/sampleblocks.h"

#include <QDir>

namespace zent {

PortChooser::PortChooser(std::unique_ptr<PortIo> serial, std::unique_ptr<PortIo> network, QObject *parent)
    : PortIo(parent), m_serial(std::move(serial)), m_network(std::move(network))
{
    adopt(m_serial.get());
    adopt(m_network.get());
}

PortChooser::~PortChooser() = default;

PortIo *PortChooser::current() const
{
    return m_active ? m_active : m_serial.get();
}

// Each handler compares the port when the signal arrives, not when it is connected, so switching
// needs no reconnecting. Call this once per port object: a second call would hand every signal on
// twice.
void PortChooser::adopt(PortIo *port)
{
    connect(port, &PortIo::readyRead, this, [this, port] {
        if (port == current())
            emit readyRead();
    });
    connect(port, &PortIo::opened, this, [this, port] {
        if (port == current())
            emit opened();
    });
    connect(port, &PortIo::openFailed, this, [this, port](const QString &errorText) {
        if (port == current())
            emit openFailed(errorText);
    });
    connect(port, &PortIo::lost, this, [this, port](const QString &errorText) {
        if (port == current())
            emit lost(errorText);
    });
    connect(port, &PortIo::refused, this, [this, port](const QString &reason) {
        if (port == current())
            emit refused(reason);
    });
    connect(port, &PortIo::notice, this, [this, port](const QString &text, ColorRef color) {
        if (port == current())
            emit notice(text, color);
    });
}

PortIo *PortChooser::portFor(const QString &name)
{
    switch (portKind(name)) {
    case PortKind::Serial: return m_serial.get();
    case PortKind::Network: return m_network.get();
    case PortKind::Demo:
        if (!m_demo) {
            auto demo = std::make_unique<ControllerPortIo>(std::make_unique<MemoryBlockStore>(sampleBlocks()),
                                                           QString(), true);
            // Set while the pointer still has its concrete type; the member it moves into is a
            // plain PortIo.
            demo->model().version = ControllerTexts::DemoVersion;
            m_demo = std::move(demo);
            adopt(m_demo.get());
        }
        return m_demo.get();
    case PortKind::File: break;
    }
    const QString path = settingsFilePath(name);
    // The port that served an earlier file may still have work posted: it goes once that is done.
    if (m_file)
        m_file.release()->deleteLater();
    // The new object has no connections yet, so it must be adopted like the others.
    m_file = std::make_unique<ControllerPortIo>(
        std::make_unique<FileBlockStore>(path),
        ControllerTexts::OnlyOnController.arg(QDir::toNativeSeparators(path)), false);
    adopt(m_file.get());
    return m_file.get();
}

bool PortChooser::open(const QString &name, QString *errorText)
{
    close();
    // Checked before portFor, so a file that cannot be opened does not replace the file port kept
    // from earlier.
    if (portKind(name) == PortKind::File) {
        QString why;
        if (!FileBlockStore::canOpen(settingsFilePath(name), &why)) {
            if (errorText)
                *errorText = why;
            return false;
        }
    }
    // In use from the start, so that what a port opening later says is handed on.
    m_active = portFor(name);
    // True may mean only that opening has begun; the opened or openFailed signal then tells the
    // outcome.
    if (m_active->open(name, errorText))
        return true;
    m_active = nullptr;
    return false;
}

bool PortChooser::isOpening() const
{
    return current()->isOpening();
}

void PortChooser::close()
{
    // The pointer is cleared after closing, so what the port signals while it closes is still
    // handed on.
    if (m_active)
        m_active->close();
    m_active = nullptr;
}

bool PortChooser::isOpen() const
{
    return current()->isOpen();
}

void PortChooser::write(const QByteArray &bytes)
{
    current()->write(bytes);
}

QByteArray PortChooser::readAll()
{
    return current()->readAll();
}

void PortChooser::setReadPromptly(bool promptly)
{
    // Only the port in use at this moment gets the setting; it is not stored here for a port
    // opened later.
    current()->setReadPromptly(promptly);
}

bool PortChooser::deliversWholeAnswers() const
{
    return current()->deliversWholeAnswers();
}

}  // namespace zent
