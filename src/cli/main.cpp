// progzent-cli: the data tab's work without a window, for scripts and fleets.
#include "backup/blocknames.h"
#include "cli/clicommands.h"
#include "cli/clitexts.h"
#include "cli/exitcode.h"
#include "zentversion.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>

using namespace zent;

namespace {

struct Command {
    bool needsGui;  // report: fonts and a PDF writer need the GUI application
    bool needsPort;
    bool needsFile;
    bool takesArguments;  // set: KEY=VALUE pairs follow
    std::function<int(const CliRequest &, const CliOutput &)> run;
};

const std::map<QString, Command> &commands()
{
    static const std::map<QString, Command> all{
        {QStringLiteral("ports"), {false, false, false, false, runPorts}},
        {QStringLiteral("blocks"), {false, false, false, false, runBlocks}},
        {QStringLiteral("version"), {false, true, false, false, runVersion}},
        {QStringLiteral("clock"), {false, true, false, false, runClock}},
        {QStringLiteral("state"), {false, true, false, false, runState}},
        {QStringLiteral("backup"), {false, true, true, false, runBackup}},
        {QStringLiteral("compare"), {false, true, true, false, runCompare}},
        {QStringLiteral("restore"), {false, true, true, false, runRestore}},
        {QStringLiteral("show"), {false, true, false, false, runShow}},
        {QStringLiteral("set"), {false, true, false, true, runSet}},
        {QStringLiteral("report"), {true, true, true, false, runReport}},
    };
    return all;
}

int usage(const QString &text)
{
    std::fprintf(stderr, "progzent-cli: %s\n", qUtf8Printable(text));
    return ExitUsage;
}

}  // namespace

int main(int argc, char *argv[])
{
    std::unique_ptr<QCoreApplication> app = std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("progzent-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZENT_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(CliTexts::Description);
    parser.addPositionalArgument(QStringLiteral("command"),
                                 QStringLiteral("ports, blocks, version, backup, "
                                                "compare, restore, clock, state, show, set or report"));
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QStringLiteral("the settings file (backup, compare, restore); the report (report)"),
        QStringLiteral("[FILE]"));
    const QCommandLineOption port(
        QStringLiteral("port"),
        QStringLiteral("The port: a serial port, tcp:HOST:PORT or rfc2217:HOST:PORT (a serial "
                       "server), file:PATH (a settings file) or demo."),
        QStringLiteral("PORT"));
    const QCommandLineOption blocks(
        QStringLiteral("blocks"),
        QStringLiteral("The blocks, by name, separated by commas (all 21 by default)."),
        QStringLiteral("LIST"));
    const QCommandLineOption yes(QStringLiteral("yes"), QStringLiteral("Allow restore to write."));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("Print the result as JSON."));
    const QCommandLineOption timeout(
        QStringLiteral("timeout"),
        QStringLiteral("How long to wait for the controller, 1 to %1 (default 60).")
            .arg(CliRequest::MaxTimeoutSeconds),
        QStringLiteral("SECONDS"), QStringLiteral("60"));
    const QCommandLineOption showSecrets(QStringLiteral("show-secrets"),
                                         QStringLiteral("show: print passwords as they are."));
    const QCommandLineOption dryRun(QStringLiteral("dry-run"),
                                    QStringLiteral("set: say what would change, write nothing."));
    const QCommandLineOption against(
        QStringLiteral("against"),
        QStringLiteral("report: mark the fields that differ from this settings file."),
        QStringLiteral("FILE"));
    parser.addOptions({port, blocks, yes, json, timeout, showSecrets, dryRun, against});
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();

    if (!parser.parse(QCoreApplication::arguments()))
        return usage(parser.errorText());
    if (parser.isSet(help)) {
        std::fputs(qUtf8Printable(parser.helpText()), stdout);
        return ExitOk;
    }
    if (parser.isSet(version)) {
        std::printf("progzent-cli %s\n", ZENT_VERSION);
        return ExitOk;
    }

    const QStringList args = parser.positionalArguments();
    if (args.isEmpty())
        return usage(CliTexts::NoCommand);
    const auto found = commands().find(args.first());
    if (found == commands().end())
        return usage(CliTexts::UnknownCommand.arg(args.first()));
    const Command &command = found->second;

    CliRequest request;
    request.command = args.first();
    request.port = parser.value(port);
    request.json = parser.isSet(json);
    request.yes = parser.isSet(yes);
    request.showSecrets = parser.isSet(showSecrets);
    request.dryRun = parser.isSet(dryRun);
    request.against = parser.value(against);
    if (command.needsPort && request.port.isEmpty())
        return usage(CliTexts::NeedsPort.arg(request.command));
    if (command.needsFile) {
        if (args.size() != 2)
            return usage(CliTexts::NeedsFile.arg(request.command));
        request.file = args.at(1);
    } else if (command.takesArguments) {
        request.arguments = args.mid(1);
    } else if (args.size() > 1) {
        return usage(CliTexts::UnknownCommand.arg(args.mid(1).join(QLatin1Char(' '))));
    }
    bool timeoutOk = false;
    request.timeoutSeconds = parser.value(timeout).toInt(&timeoutOk);
    if (!timeoutOk || request.timeoutSeconds <= 0 || request.timeoutSeconds > CliRequest::MaxTimeoutSeconds)
        return usage(CliTexts::BadTimeout.arg(CliRequest::MaxTimeoutSeconds));
    request.blocksGiven = parser.isSet(blocks);
    QString unknown;
    const std::optional<RowTicks> ticks = blockTicks(parser.value(blocks), &unknown, &request.extras);
    if (!ticks)
        return usage(CliTexts::UnknownBlock.arg(unknown));
    request.ticks = *ticks;

    if (command.needsGui) {
        // The report lays its text out with the GUI's fonts; it needs no display.
        app.reset();
#ifndef Q_OS_WIN
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
    return command.run(request, CliOutput(request.json));
}
