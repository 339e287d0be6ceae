/*
 * Gives the commands one shared signature: the request comes in read-only, and what is to be shown
 * goes out through CliOutput.
 */
#pragma once
// The command line's commands; each returns its exit code.
#include "cli/clioutput.h"
#include "cli/clirequest.h"

int runPorts(const CliRequest &request, const CliOutput &out);
int runBlocks(const CliRequest &request, const CliOutput &out);
int runVersion(const CliRequest &request, const CliOutput &out);
int runClock(const CliRequest &request, const CliOutput &out);
int runState(const CliRequest &request, const CliOutput &out);
int runBackup(const CliRequest &request, const CliOutput &out);
// Equal blocks give ExitOk and a difference gives ExitDiffer.
int runCompare(const CliRequest &request, const CliOutput &out);
// Even when its checks pass, it stops with ExitUsage before opening the port unless request.yes is
// set.
int runRestore(const CliRequest &request, const CliOutput &out);
int runShow(const CliRequest &request, const CliOutput &out);
int runSet(const CliRequest &request, const CliOutput &out);
int runReport(const CliRequest &request, const CliOutput &out);
