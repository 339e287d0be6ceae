#pragma once
// What a tab page may ask of the window: sending, the log and the boxes. No page reaches another
// page through it.
#include "link/colorref.h"
#include "ui/dialogs.h"

#include <QString>

class PageHost {
public:
    virtual ~PageHost() = default;

    // Sends a command to the controller; it waits its turn behind the one on the line.
    virtual void sendCommand(const QString &command) = 0;
    // The channels tab's polling request: it waits its turn, at most once.
    virtual void sendStatePoll(const QString &command) = 0;
    virtual void appendLog(const QString &text, zent::ColorRef color) = 0;
    virtual const Dialogs &dialogs() const = 0;

    // A file (or a port, a server) that could not be read or written: the text, which names it and
    // the system's reason, goes into the log in red as well as into the error box.
    void fileFailed(const QString &text)
    {
        appendLog(text, zent::Colors::Red);
        dialogs().errorBox(text);
    }
};
