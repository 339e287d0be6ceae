#pragma once
// The window's boxes and dialogs, replaceable so that tests can record them instead of blocking.
#include "ui/dialogs.h"
#include "app/portwatcher.h"
#include "backup/blockfields.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

class FileDialogPlaces;
class QWidget;

struct UiHooks {
    // The boxes and dialogs the pages show.
    Dialogs dialogs;
    // The serial ports to offer in the port box (empty: the system's).
    std::function<QList<SerialPortEntry>()> listPorts;
    // The file that remembers the last port (empty: nothing is remembered).
    QString preferencesFile;
    // Opens a folder or file in the desktop's own program.
    std::function<void(const QUrl &url)> openUrl;
    // Shows the blocks a compare found different; saveReport saves them as a report (from «Сохранить…»).
    std::function<void(const QList<zent::BlockDifference> &blocks, const std::function<void()> &saveReport)>
        showDifferences;
};

// Puts the real boxes, dialogs and port list in place of the hooks left empty; the real file
// dialogs start where places say (none: where the dialog would).
void fillEmptyHooks(UiHooks &hooks, QWidget *parent, FileDialogPlaces *places = nullptr);
