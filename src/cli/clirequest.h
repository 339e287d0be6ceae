#pragma once
// One parsed command line: the command and its options.
#include "backup/bulklist.h"

#include <QString>
#include <QStringList>

struct CliRequest {
    QString command;
    QString port;
    QString file;
    zent::RowTicks ticks{};  // the blocks chosen with --blocks, all 21 without it
    bool blocksGiven = false;
    bool json = false;
    bool yes = false;
    QStringList arguments;  // show and set: what follows the command (a file, KEY=VALUE pairs)
    bool showSecrets = false;
    bool dryRun = false;
    int timeoutSeconds = 60;
};
