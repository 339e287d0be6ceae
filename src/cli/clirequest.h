#pragma once
// One parsed command line: the command and its options.
#include "backup/bulklist.h"
#include "blocks/blockrecord.h"

#include <QList>

#include <QString>
#include <QStringList>

struct CliRequest {
    QString command;
    QString port;
    QString file;
    QString against;  // report: the settings file the blocks are compared with
    zent::RowTicks ticks{};  // the blocks chosen with --blocks, all 21 without it
    QList<zent::BlockId> extras;  // the extra blocks chosen with --blocks, all of them without it
    bool blocksGiven = false;
    bool json = false;
    bool yes = false;
    QStringList arguments;  // set: the KEY=VALUE pairs that follow the command
    bool showSecrets = false;
    bool dryRun = false;
    int timeoutSeconds = 60;
    // The longest --timeout taken: an hour, far more than any controller or file needs.
    static constexpr int MaxTimeoutSeconds = 3600;
};
