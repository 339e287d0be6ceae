#pragma once
// Every fixed text of the data tab (the rows' own texts and the confirmations are in the block
// catalogue): the buttons, the messages and the log lines of a run, kept in one place so that a typo
// cannot hide in a handler.
#include "blocks/blockcatalogue.h"
#include "link/russianplural.h"

#include <QString>

namespace zent {

namespace BackupTexts {
extern const QString SelectAll;
extern const QString SelectNone;
extern const QString Read;
extern const QString Write;
extern const QString Compare;
extern const QString SaveHint;
extern const QString OpenHint;

// The noun after a number of blocks: "1 блок", "2 блока", "5 блоков".
extern const NounForms Blocks;
// The noun after "больше" and a number of bytes: "больше 1 байта", "больше 5 байт".
extern const NounForms BytesAfterMore;

// A settings file that could not be written (%1 the file, %2 the reason).
extern const QString SaveFailed;
extern const QString FileNotRead;  // the reason when the file could not be read before the save
// The reason when rows hold ESC where the file would read it back as a line break (%1: the rows'
// captions).
extern const QString RowsNotKept;

// A bulk run: its progress, its stop button, and what it says of blocks not done.
extern const QString ProgressFormat;  // "%v из %m"
extern const QString Stop;
extern const QString NotRead;  // tooltip of a row the run did not reach
extern const QString NotWritten;
extern const QString NotGiven;  // tooltip of a row whose block the controller did not give
extern const QString Refused;  // tooltip of a row whose block the controller refused
extern const QString BlockNotGiven;  // %1: the row's caption
extern const QString BlockRefused;  // %1: the row's caption
extern const QString BlocksDiffer;  // after a compare; %1: the number of blocks that differ
extern const QString ConfirmWrite;  // %1: the number of blocks with its noun ("21 блок")
extern const QString ControllerVersion;  // %1: the version text
extern const QString SaveUnread;  // %1: the rows' captions
extern const QString SaveEmpty;  // %1: the rows' captions
extern const QString SaveAnyway;

// The end of a bulk run that did not do every block, line by line.
extern const QString ReadStopped;  // %1: why the read ended early
extern const QString WriteStopped;  // %1: why the write ended early
extern const QString ReadCount;  // %1: the blocks read, %2: the blocks the run held
extern const QString WrittenCount;  // %1: the blocks written, %2: the blocks the run held
extern const QString NotGivenList;  // %1: the captions of the blocks the controller did not give
extern const QString RefusedList;  // %1: the captions of the blocks the controller refused
extern const QString NotReadList;  // %1: the captions of the blocks the run did not reach
extern const QString NotWrittenList;
// Why a run ended early.
extern const QString StopNoAnswer;
extern const QString StopChecksum;
extern const QString StopModuleAbsent;
extern const QString StopTimeSet;
extern const QString StopPortClosed;
extern const QString StopByUser;

// The compare view: its title and the heads of its three columns.
extern const QString CompareTitle;
// The station report: the data tab's button, the compare view's, and the log line of a saved one.
extern const QString Report;
extern const QString SaveReport;
extern const QString ReportSaved;
// The log: a settings file saved or opened (%1: its name).
extern const QString FileSaved;
extern const QString FileOpened;
extern const QString CompareBlockColumn;
extern const QString CompareRowColumn;
extern const QString CompareControllerColumn;

// A settings file that could not be loaded (%1 the file, %2 the reason); the rows stay as they were.
extern const QString OpenFailed;
extern const QString FileMissing;
extern const QString FileTooLarge;  // %1: the largest size taken with its noun ("1048576 байт")
extern const QString NotASettingsFile;

// What is wrong with a row's text before a write; %1 is the row's caption.
extern const QString RowLength;  // %2: the characters it has, %3: the lengths its block has
extern const QString RowStart;  // %2: what the text must begin with
extern const QString RowDigit;  // %2: the position that must hold a digit
extern const QString RowLetterV;  // %2: the position that must hold the letter V
extern const QString RowPhoneCount;  // %2: the records it has
extern const QString RowPhoneRecord;  // %2: the record, %3: the characters it has
extern const QString Or;  // joins the last two of several lengths
// A tagged row (FTP, NTP) that is not one whole block; %2 is the tag concerned or, for RowNoTag, the
// position (from 1) where a field's tag must stand.
extern const QString RowTagMissing;
extern const QString RowTagTwice;
extern const QString RowNoTag;
extern const QString RowAfterEnd;  // text after the closing tag
extern const QString RowCharacter;  // %2: the character the controller would not get as it is
// An extra block (the TCP server, the update server) that cannot be written; %1 is its caption.
extern const QString ExtraNotRead;  // its fields cannot be taken apart
extern const QString ExtraNotWhole;  // more than the block its fields make
}  // namespace BackupTexts

}  // namespace zent
