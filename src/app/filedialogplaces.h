#pragma once
// Where the window's file dialogs start: in the folder a file was last chosen in (kept in the
// preferences), and a save with a name made from the station and the day, «КНС-7-2027-01-03.ini».
// The station is the FTP device name of the controller the window last read it from.
#include "ui/dialogs.h"

#include <QDate>
#include <QString>

class Preferences;

class FileDialogPlaces {
public:
    explicit FileDialogPlaces(Preferences &preferences) : m_preferences(preferences) {}

    // The folder to start in (empty: the dialog's own choice) and, for a save, the name to offer.
    QString folder() const;
    QString suggestedName(FileDialogKind kind, const QDate &day = QDate::currentDate()) const;
    // A file was chosen: its folder is where the next dialog starts.
    void chosen(const QString &path);

    // Takes the station's name from an answer that brings the FTP block (answer from "$" on,
    // checked); other answers leave it.
    void answerReceived(const QString &answer);
    QString station() const { return m_station; }
    // Another controller may answer next: its name is not known yet.
    void forgetStation() { m_station.clear(); }

private:
    Preferences &m_preferences;
    QString m_station;
};

// text as a part of a file name: without the characters a file name cannot hold on Windows or
// Linux (separators, wildcards, control characters), and without blanks and dots at its ends.
QString fileNamePart(const QString &text);
