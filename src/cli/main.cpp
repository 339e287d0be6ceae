// progzent-cli: the data tab's work without a window, for scripts and fleets.
#include "backup/blocknames.h"
#include "cli/clilanguage.h"
#include "cli/clioptions.h"
#include "cli/clitexts.h"
#include "cli/commandhelp.h"
#include "cli/commandtable.h"
#include "cli/exitcode.h"
#include "zentversion.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <memory>

using namespace zent;

namespace {

// Goes to standard error, so that a script reading standard output does not take the complaint for
// a result.
int usage(const QString &text)
{
    std::fprintf(stderr, "progzent-cli: %s\n", qUtf8Printable(text));
    return ExitUsage;
}

int printHelp(const QString &text)
{
    // fputs adds no line end, so the text must bring its own.
    std::fputs(qUtf8Printable(text), stdout);
    return ExitOk;
}

// help, help COMMAND, COMMAND --help: the program's help, or that command's.
int answerHelp(const QCommandLineParser &parser, const CliOptions &options, const QStringList &asked)
{
    if (asked.isEmpty())
        return printHelp(parser.helpText());
    const CliCommand *command = findCommand(asked.first());
    // One command name at most is accepted: a second word is refused even when the first is known,
    // and the message quotes them all.
    if (!command || asked.size() > 1)
        return usage(CliTexts::unknownCommand().arg(asked.join(QLatin1Char(' '))));
    return printHelp(CliHelp::command(*command, options));
}

}  // namespace

int main(int argc, char *argv[])
{
    // Held by pointer because a command that needs the GUI replaces this object further down.
    std::unique_ptr<QCoreApplication> app = std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("progzent-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZENT_VERSION));
    CliTranslations translations;
    translations.install();

    QCommandLineParser parser;
    parser.setApplicationDescription(CliHelp::description());
    parser.addPositionalArgument(QStringLiteral("command"), CliHelp::tr("the command (see above)"));
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        CliHelp::tr("the settings file (backup, compare, restore); the report (report)"),
        QStringLiteral("[FILE]"));
    const CliOptions options;
    parser.addOptions(options.all());
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();

    // parse is used instead of process, which would print help, version or errors and end the
    // program by itself; here each case returns the program's own exit code.
    if (!parser.parse(QCoreApplication::arguments()))
        return usage(parser.errorText());
    const QStringList args = parser.positionalArguments();
    // Help is answered before the command's port, file and arguments are checked, so a command
    // followed by --help works without them.
    if (parser.isSet(help))
        return answerHelp(parser, options, args);
    if (parser.isSet(version)) {
        std::printf("progzent-cli %s\n", ZENT_VERSION);
        return ExitOk;
    }

    if (args.isEmpty())
        return usage(CliTexts::noCommand());
    const CliCommand *command = findCommand(args.first());
    if (!command)
        return usage(CliTexts::unknownCommand().arg(args.first()));
    // A command without a function to run is answered as help, with the words after it as the
    // names asked about.
    if (!command->run)
        return answerHelp(parser, options, args.mid(1));

    CliRequest request;
    request.command = args.first();
    request.port = parser.value(options.port);
    request.json = parser.isSet(options.json);
    request.yes = parser.isSet(options.yes);
    request.showSecrets = parser.isSet(options.showSecrets);
    request.dryRun = parser.isSet(options.dryRun);
    request.against = parser.value(options.against);
    if (command->needsPort && request.port.isEmpty())
        return usage(CliTexts::needsPort().arg(request.command));
    if (command->needsFile) {
        // Exactly two words are wanted, the command and the file, so a missing file and a surplus
        // word get the same message.
        if (args.size() != 2)
            return usage(CliTexts::needsFile().arg(request.command));
        request.file = args.at(1);
    } else if (command->takesArguments) {
        request.arguments = args.mid(1);
    } else if (args.size() > 1) {
        return usage(CliTexts::unknownCommand().arg(args.mid(1).join(QLatin1Char(' '))));
    }
    bool timeoutOk = false;
    request.timeoutSeconds = parser.value(options.timeout).toInt(&timeoutOk);
    // Text that is not a number fails through timeoutOk; zero, negative and too large values fail
    // on the range, whose upper end is itself allowed.
    if (!timeoutOk || request.timeoutSeconds <= 0 || request.timeoutSeconds > CliRequest::MaxTimeoutSeconds)
        return usage(CliTexts::badTimeout().arg(CliRequest::MaxTimeoutSeconds));
    request.blocksGiven = parser.isSet(options.blocks);
    QString unknown;
    // Fills two places: the rows come back as ticks, the extra blocks go straight into the
    // request. Without a result, unknown holds the name to report.
    const std::optional<RowTicks> ticks = blockTicks(parser.value(options.blocks), &unknown, &request.extras);
    if (!ticks)
        return usage(CliTexts::unknownBlock().arg(unknown));
    request.ticks = *ticks;

    // Only one application object may exist at a time, so the old one is destroyed before the new
    // one is built; a plain assignment would build the new one first.
    if (command->needsGui) {
        // The report lays its text out with the GUI's fonts; it needs no display.
        app.reset();
#ifndef Q_OS_WIN
        // Must be set before QGuiApplication is constructed, since that is when the platform
        // plugin is chosen.
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
        app = std::make_unique<QGuiApplication>(argc, argv);
        // Translators are installed on the application object, so the new one needs them again.
        translations.install();
    }
    return command->run(request, CliOutput(request.json));
}
