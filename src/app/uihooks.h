#pragma once
// The window's boxes and dialogs, replaceable so that tests can record them instead of blocking.
#include "app/host.h"
#include "backup/blockfields.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

class QWidget;

struct UiHooks {
    // Shows text in a modal box; beep adds the error sound first.
    std::function<void(const QString &text, bool beep)> message;
    // Asks a yes/no question; true for yes.
    std::function<bool(const QString &question)> confirm;
    // Asks for an ini file to save to or open, or a CSV file to record to; empty when cancelled.
    std::function<QString(FileDialogKind kind)> chooseFile;
    // The serial port names to offer in the port box (empty: the system's).
    std::function<QStringList()> listPorts;
    // The file that remembers the last port (empty: nothing is remembered).
    QString preferencesFile;
    // Opens a folder or file in the desktop's own program.
    std::function<void(const QUrl &url)> openUrl;
    // Shows the blocks a compare found different.
    std::function<void(const QList<zent::BlockDifference> &blocks)> showDifferences;
};

// The real boxes and dialogs.
UiHooks defaultUiHooks(QWidget *parent);
