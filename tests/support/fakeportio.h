#pragma once
// An in-memory serial port: tests feed what the controller says and read what the tool wrote.
#include "link/portio.h"

#include <QStringList>

class FakePortIo : public zent::PortIo {
    Q_OBJECT
public:
    bool open(const QString &name, QString *errorText) override;
    void close() override { m_open = false; }
    bool isOpen() const override { return m_open; }
    void write(const QByteArray &bytes) override { m_written += bytes; }
    QByteArray readAll() override;
    void setReadPromptly(bool promptly) override { readsPromptly = promptly; }

    // Makes the next open fail with this text (empty: opens succeed).
    QString failOpenWith;
    QString openedName;
    // How the link last asked the port to read: as bytes come, or gathered.
    bool readsPromptly = false;

    // Bytes as the controller sends them; emits readyRead.
    void feed(const QByteArray &bytes);
    // Everything the tool wrote since the last take, then forgets it.
    QByteArray takeWritten();
    // The written lines (split after each LF), CP1251 decoded, LF removed.
    QStringList takeLines();
    // The device vanishes: closes and reports, as the real port does.
    void vanish(const QString &errorText = QStringLiteral("Input/output error"));

private:
    bool m_open = false;
    QByteArray m_incoming;
    QByteArray m_written;
};
