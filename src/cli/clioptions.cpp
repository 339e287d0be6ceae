/*
 * Builds each option once, with its long name, translated text and value name, and hands them out
 * in two ways. all() gives copies in one list, while find() gives the option itself for one long
 * name, which CliHelp::command uses to describe it.
 */
#include "cli/clioptions.h"

#include "cli/clirequest.h"

// The texts are translated here, so the run's translator has to be installed before the object is
// made. An option with a value name expects a value; the others are plain switches.
CliOptions::CliOptions()
    : port(QStringLiteral("port"),
           tr("The port: a serial port (/dev/ttyUSB0, COM3), tcp:HOST:PORT or rfc2217:HOST:PORT (a serial "
              "server), file:PATH (a settings file) or demo (the built-in demo controller)."),
           QStringLiteral("PORT")),
      blocks(QStringLiteral("blocks"),
             tr("The blocks, by name, separated by commas (see: progzent-cli blocks); all of them by "
                "default."),
             QStringLiteral("LIST")),
      yes(QStringLiteral("yes"), tr("restore: write to the controller.")),
      json(QStringLiteral("json"), tr("Print the result as JSON.")),
      timeout(QStringLiteral("timeout"),
              tr("How long to wait for the controller, or for another program's lock on a file: port, "
                 "1 to %1 (default 60).")
                  .arg(CliRequest::MaxTimeoutSeconds),
              QStringLiteral("SECONDS"), QStringLiteral("60")),
      showSecrets(QStringLiteral("show-secrets"), tr("show: print passwords as they are.")),
      dryRun(QStringLiteral("dry-run"), tr("set: say what would change, write nothing.")),
      against(QStringLiteral("against"), tr("report: mark the fields that differ from this settings file."),
              QStringLiteral("FILE"))
{
}

QList<QCommandLineOption> CliOptions::all() const
{
    return {port, blocks, yes, json, timeout, showSecrets, dryRun, against};
}

const QCommandLineOption *CliOptions::find(const QString &name) const
{
    // The pointers are to this object's members, valid only while it lives. An option left out
    // here is silently skipped in a command's help.
    for (const QCommandLineOption *option :
         {&port, &blocks, &yes, &json, &timeout, &showSecrets, &dryRun, &against})
        if (option->names().contains(name))
            return option;
    return nullptr;
}
