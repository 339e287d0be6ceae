#pragma once
// What a tab page may ask of the window: sending, the log, message boxes, the bulk flags and the
// few calls that cross from one tab to another.
#include "link/colorref.h"

#include <QString>

class SettingsPage;
class BackupPage;
class UpdatePage;

// The data tab's run state: bulk mode is on while a bulk run goes; compare mode makes the
// collector compare instead of filling.
struct BulkFlags {
    bool DannieDliaObnovlenia = false;
    bool Sravnenie = false;
};

// Save and Open: an ini settings file; SaveCsv: the file a trend recording is written to.
enum class FileDialogKind { Save, Open, SaveCsv };

class Host {
public:
    virtual ~Host() = default;

    virtual void pered_com(const QString &command) = 0;
    // The channels tab's polling request: it waits its turn, at most once.
    virtual void sendStatePoll(const QString &command) = 0;
    // A command of the data tab's bulk run: its answer goes to the bulk collector.
    virtual void sendBulk(const QString &command) = 0;
    virtual void ZvetRich(const QString &text, ColorRef color) = 0;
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

    virtual BulkFlags &bulk() = 0;
    // Empties the data tab and the fields of other tabs that a start of the link resets.
    virtual void OchistitVSE() = 0;

    virtual SettingsPage &settingsPage() = 0;
    virtual BackupPage &backupPage() = 0;
    virtual UpdatePage &updatePage() = 0;
};
