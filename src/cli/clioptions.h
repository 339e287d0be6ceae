#pragma once
// The command line's options with their texts in the run's language: the parser takes them, and each
// command's help lists those it reads.
#include <QCommandLineOption>
#include <QCoreApplication>
#include <QList>

class CliOptions {
    Q_DECLARE_TR_FUNCTIONS(CliOptions)

public:
    CliOptions();

    QCommandLineOption port;
    QCommandLineOption blocks;
    QCommandLineOption yes;
    QCommandLineOption json;
    QCommandLineOption timeout;
    QCommandLineOption showSecrets;
    QCommandLineOption dryRun;
    QCommandLineOption against;

    QList<QCommandLineOption> all() const;
    // The option of that long name ("port"); nothing for another name.
    const QCommandLineOption *find(const QString &name) const;
};
