#pragma once
// What a tab page may ask of the window: sending, the log, message boxes and the clear routine
// that spans the tabs. No page reaches another page through it.
#include "link/colorref.h"

#include <QList>
#include <QString>

namespace zent {
struct BlockDifference;
}  // namespace zent

// Save and Open: an ini settings file; SaveCsv: the file a trend recording is written to;
// SaveText: a text file the log or the traffic list is saved to.
enum class FileDialogKind { Save, Open, SaveCsv, SaveText };

class Host {
public:
    virtual ~Host() = default;

    virtual void pered_com(const QString &command) = 0;
    // The channels tab's polling request: it waits its turn, at most once.
    virtual void sendStatePoll(const QString &command) = 0;
    virtual void ZvetRich(const QString &text, zent::ColorRef color) = 0;
    // The error sound (MB_ICONERROR) and a modal box: a wrong or missing input.
    virtual void errorBox(const QString &text) = 0;
    // A modal box without the sound.
    virtual void messageBox(const QString &text) = 0;
    // A yes/no question in a modal box; true for yes.
    virtual bool confirm(const QString &question) = 0;
    // The controller's version text as last shown beside «Версия» (empty when not known).
    virtual QString versionText() const = 0;
    // The file chosen in the dialog of that kind; empty when cancelled.
    virtual QString chooseFile(FileDialogKind kind) = 0;
    // Shows the blocks a compare found different (nothing is shown when there are none).
    virtual void showDifferences(const QList<zent::BlockDifference> &blocks) = 0;

    // Empties the data tab and the fields of other tabs that a start of the link resets.
    virtual void OchistitVSE() = 0;
};
