#pragma once
// The serial port as the link sees it: a seam so that tests can put an in-memory fake in its place.
// A port on the network takes a while to open: open() starts it, and opened or openFailed follows.
#include "link/colorref.h"

#include <QByteArray>
#include <QObject>
#include <QString>

namespace zent {

class PortIo : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~PortIo() override = default;

    // Opens the named port at 9600 8N1 without flow control; on failure fills errorText with
    // the text to show the engineer. A port that cannot be opened at once (a connection to make)
    // returns true with isOpening() set, and says later by opened or openFailed how it went.
    virtual bool open(const QString &name, QString *errorText) = 0;
    // An open under way; close() ends it without a word.
    virtual bool isOpening() const { return false; }
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // Writes the bytes; errors are the caller's to ignore.
    virtual void write(const QByteArray &bytes) = 0;
    virtual QByteArray readAll() = 0;
    // Whether received bytes must reach the link as soon as they come (an answer is awaited), or
    // may be gathered for a few milliseconds to save wake-ups (the default). A port that reads
    // every byte as it comes ignores it.
    virtual void setReadPromptly(bool promptly) { Q_UNUSED(promptly) }
    // Each answer comes whole in one read (a controller played in this process): the link takes
    // it at once instead of waiting for the line to be quiet.
    virtual bool deliversWholeAnswers() const { return false; }

signals:
    void readyRead();
    // An open under way has finished: the port is open now, or it could not be opened (errorText:
    // the text to show the engineer).
    void opened();
    void openFailed(const QString &errorText);
    // The open device went away (adapter pulled, simulator ended); the port is already closed.
    void lost(const QString &errorText);
    // The command just written is one that only a real controller carries out; no answer to it
    // will come. reason: the red line to show.
    void refused(const QString &reason);
    // A line for the log about what the port did with a command (a block kept in a settings file,
    // or why it was not).
    void notice(const QString &text, zent::ColorRef color);
};

}  // namespace zent
