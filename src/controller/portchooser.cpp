#include "controller/portchooser.h"

#include "controller/controllerportio.h"
#include "controller/controllertexts.h"
#include "controller/fileblockstore.h"
#include "controller/memoryblockstore.h"
#include "controller/portkind.h"
#include "controller/sampleblocks.h"

#include <QDir>

namespace zent {

PortChooser::PortChooser(std::unique_ptr<PortIo> serial, QObject *parent)
    : PortIo(parent), m_serial(std::move(serial))
{
    adopt(m_serial.get());
}

PortChooser::~PortChooser() = default;

PortIo *PortChooser::current() const
{
    return m_active ? m_active : m_serial.get();
}

void PortChooser::adopt(PortIo *port)
{
    connect(port, &PortIo::readyRead, this, [this, port] {
        if (port == current())
            emit readyRead();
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
    case PortKind::Demo:
        if (!m_demo) {
            auto demo = std::make_unique<ControllerPortIo>(std::make_unique<MemoryBlockStore>(sampleBlocks()),
                                                           QString(), true);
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
    m_file = std::make_unique<ControllerPortIo>(
        std::make_unique<FileBlockStore>(path),
        ControllerTexts::OnlyOnController.arg(QDir::toNativeSeparators(path)), false);
    adopt(m_file.get());
    return m_file.get();
}

bool PortChooser::open(const QString &name, QString *errorText)
{
    close();
    if (portKind(name) == PortKind::File) {
        QString why;
        if (!FileBlockStore::canOpen(settingsFilePath(name), &why)) {
            if (errorText)
                *errorText = why;
            return false;
        }
    }
    PortIo *port = portFor(name);
    if (!port->open(name, errorText))
        return false;
    m_active = port;
    return true;
}

void PortChooser::close()
{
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
    current()->setReadPromptly(promptly);
}

bool PortChooser::deliversWholeAnswers() const
{
    return current()->deliversWholeAnswers();
}

}  // namespace zent
