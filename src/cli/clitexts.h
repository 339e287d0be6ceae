#pragma once
// The command line's own texts, in the run's language (translations/progzent-cli_ru.ts). Port errors,
// the controller's texts and the end of a bulk run are the window's, the same in both languages.
#include <QCoreApplication>
#include <QString>

class CliTexts {
    Q_DECLARE_TR_FUNCTIONS(CliTexts)

public:
    static QString unknownCommand() { return tr("unknown command: %1"); }
    static QString noCommand() { return tr("no command given; see --help"); }
    static QString needsPort() { return tr("%1 needs --port PORT"); }
    static QString needsFile() { return tr("%1 needs a FILE"); }
    static QString unknownBlock() { return tr("unknown block name: %1 (see: progzent-cli blocks)"); }
    // %1: the longest time taken.
    static QString badTimeout() { return tr("--timeout needs a whole number of seconds from 1 to %1"); }
    // %1: the number of blocks with its noun ("1 block", "21 blocks").
    static QString needsYes()
    {
        return tr("nothing written: restore changes the controller's settings; add --yes to write %1");
    }
    static QString refused() { return tr("the controller refused: %1"); }
    // An extra block (%1: its name) the controller did not give or confirm (%2: why).
    static QString extraNotRead() { return tr("%1: not read (%2)"); }
    static QString extraMissing() { return tr("%1: the file holds no such block"); }
    static QString extraNotWritten() { return tr("%1: not written (%2)"); }
    static QString clockSet() { return tr("clock set to %1"); }
    static QString clockRefused() { return tr("the controller did not confirm the clock"); }
    static QString saved() { return tr("%1: %2 saved"); }  // %1: the file, %2: the blocks
    static QString written() { return tr("%1: %2 written"); }  // %1: the file, %2: the blocks
    static QString allEqual() { return tr("%1 equal"); }  // %1: the blocks compared
    // A block that differs: %1 its name, %2 the file's text, %3 the controller's.
    static QString differs() { return tr("%1: file \"%2\" controller \"%3\""); }
    // report: %1 the blocks that differ, %2 the file compared with.
    static QString reportDiffers() { return tr("; %1 differ from %2"); }

    // show and set.
    static QString setNeedsAssignments() { return tr("set needs at least one KEY=VALUE"); }
    static QString notAssignment() { return tr("not KEY=VALUE: %1"); }
    static QString unknownKey() { return tr("unknown field: %1 (see: progzent-cli show)"); }
    // A block the file does not hold or the controller did not give (%1: its name), so its fields
    // cannot be set.
    static QString blockUnreadable() { return tr("%1: the block could not be read"); }
    // %1: the field's key, %2: its value, %3: its label.
    static QString fieldLine() { return tr("%1 = %2  # %3"); }
    // A block the file does not hold or the controller did not give (%1: its name).
    static QString blockNotRead() { return tr("# %1: no fields (block empty or not readable)"); }
    // %1: the key, %2 the value before, %3 the value after.
    static QString change() { return tr("%1: %2 → %3"); }
    // A secret set: %1 its key; neither value is shown.
    static QString secretChanged() { return tr("%1: (changed)"); }
    static QString noChange() { return tr("nothing to change"); }
    static QString dryRun() { return tr("(dry run: nothing written)"); }
    static QString readBackDiffers()
    {
        return tr("%1: the controller's block read back differs from the one written");
    }
    // compare: a differing field, %1 its key, %2 its label, %3 the file's value, %4 the controller's.
    static QString fieldDiffers() { return tr("%1 (%2): file \"%3\" controller \"%4\""); }

    // state: what the window's indicators and fields show.
    static QString lampGreen() { return tr("green"); }
    static QString lampRed() { return tr("red"); }
    static QString channelNormal() { return tr("normal"); }

    // The number and "block" or "blocks": "1 block", "21 blocks".
    static QString blockCount(qsizetype count) { return tr("%n block(s)", nullptr, int(count)); }
};
