#pragma once
// The blocks a backup holds besides the rows (the TCP server, the update server, the limited alarm
// mode), read and written one command at a time as their tabs do, after the rows' bulk run.
#include "backup/settingsfile.h"
#include "cli/cliline.h"
#include "cli/clioutput.h"

#include <QList>
#include <QStringList>
#include <optional>

// Reads the blocks ids names into extras. A block the controller does not give (an older controller,
// a settings file without its section) is left out and named in a note, as the rows' backup leaves a
// row it was not given empty; the blocks read are returned by name.
QStringList readExtraBlocks(CliLine &line, const QList<zent::BlockId> &ids, zent::ExtraTexts *extras,
                            const CliOutput &out);

// Writes the blocks of extras that ids names, each with its tab's write command, and waits for each
// confirmation. The exit code, with the reason said, when one is not confirmed; nothing when all were.
std::optional<int> writeExtraBlocks(CliLine &line, const QString &port, const QList<zent::BlockId> &ids,
                                    const zent::ExtraTexts &extras, const CliOutput &out);

// The names of the blocks of extras that ids names.
QStringList extraNames(const QList<zent::BlockId> &ids, const zent::ExtraTexts &extras);
