#pragma once
// The boxes and dialogs a page may show. Each is a replaceable function, so that tests record
// them instead of blocking; the window fills in the real ones where a function is empty.
#include <QString>
#include <functional>

// Save and Open: an ini settings file; SaveCsv: the file a trend recording is written to;
// SaveText: a text file the log or the traffic list is saved to; SaveReport: a station report (PDF or
// HTML); SavePicture: the trend chart as a PNG picture.
enum class FileDialogKind { Save, Open, SaveCsv, SaveText, SaveReport, SavePicture };

// What a box tells, which gives its icon: a wrong or missing input (the error icon and the error
// sound), something that failed (the error icon), something refused (the warning icon), or what the
// engineer asked for having been done (the information icon).
enum class BoxKind { WrongInput, Failure, Refusal, Information };

struct Dialogs {
    // Shows text in a modal box of that kind.
    std::function<void(const QString &text, BoxKind kind)> message;
    // Asks a yes/no question; true for yes.
    std::function<bool(const QString &question)> question;
    // The file chosen in the dialog of that kind; empty when cancelled.
    std::function<QString(FileDialogKind kind)> fileChooser;

    // The error sound and a modal box: a wrong or missing input.
    void errorBox(const QString &text) const { message(text, BoxKind::WrongInput); }
    // An error box without the sound.
    void messageBox(const QString &text) const { message(text, BoxKind::Failure); }
    void warningBox(const QString &text) const { message(text, BoxKind::Refusal); }
    void informationBox(const QString &text) const { message(text, BoxKind::Information); }
    // A yes/no question in a modal box; true for yes.
    bool confirm(const QString &text) const { return question(text); }
    QString chooseFile(FileDialogKind kind) const { return fileChooser(kind); }
};
