/*
 * Puts together the two help texts from the command table and the options. description() lists
 * each command with its summary, then the ports and exit codes; command() takes one row of the
 * table and looks up the options it names in CliOptions. The table holds untranslated strings,
 * which are translated here at the moment of use. Long paragraphs and option texts go through
 * wrapped to keep to the line width.
 */
#include "cli/commandhelp.h"

#include <QStringList>

namespace {

constexpr int LineWidth = 100;

// text broken into lines of at most LineWidth characters at blanks, each line after the first
// indented by indent blanks.
QString wrapped(const QString &text, int indent)
{
    QStringList lines;
    QString line;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && indent + line.size() + 1 + word.size() > LineWidth) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    lines << line;
    return lines.join(QLatin1Char('\n') + QString(indent, QLatin1Char(' ')));
}

// The context has to be the one the table's strings are marked with, or their translations are not
// found.
QString translated(const char *text)
{
    return QCoreApplication::translate("CliHelp", text);
}

}  // namespace

QString CliHelp::description()
{
    QStringList lines{
        tr("Backs up, compares and restores the settings blocks of a ZENT controller, shows and "
           "sets its fields, sets its clock and reads its state, without a window."),
        QString(), tr("Commands:")};
    constexpr int SynopsisWidth = 36;
    for (const CliCommand &command : cliCommands()) {
        // The head is 2 blanks, the name padded to 7, a blank and the synopsis, so a synopsis of
        // up to 25 characters leaves room for the summary on the same line. A longer one puts the
        // summary on the next line, in the same column. Names over 7 characters would shift their
        // synopsis.
        const QString head = QStringLiteral("  %1 %2")
                                 .arg(QLatin1String(command.name), -7)
                                 .arg(QLatin1String(command.synopsis));
        const QString summary = translated(command.summary);
        if (head.size() < SynopsisWidth)
            lines << head.leftJustified(SynopsisWidth) + summary;
        else
            lines << head << QString(SynopsisWidth, QLatin1Char(' ')) + summary;
    }
    lines << QString()
          << wrapped(
                 tr("progzent-cli help COMMAND (or COMMAND --help) shows a command's usage, its options and "
                    "an example."),
                 0)
          << QString()
          << wrapped(tr("PORT is a serial port (/dev/ttyUSB0, COM3), a serial port behind a server on the "
                        "network (tcp:HOST:PORT raw bytes, rfc2217:HOST:PORT Telnet with the far port set to "
                        "9600 8N1; also tcp://, socket://, rfc2217://; IPv6 as [::1]:2000), file:PATH (a "
                        "settings file answering as the controller: every block is read from it and written "
                        "into it at once; state and clock are refused; restore creates a missing file) or "
                        "demo (the built-in demo controller)."),
                     0)
          << QString() << tr("Exit codes:") << tr("  0  done: every block read, written or equal")
          << tr("  1  compare found blocks that differ")
          << tr("  2  the command line was wrong, restore lacked --yes, or set refused a value")
          << tr("  3  the port could not be used, or the controller did not answer or refused")
          << tr("  4  the settings file could not be read or saved (a file: port's file included)");
    return lines.join(QLatin1Char('\n'));
}

QString CliHelp::command(const CliCommand &command, const CliOptions &options)
{
    const QString name = QLatin1String(command.name);
    // The summary begins the paragraph as a sentence.
    QString summary = translated(command.summary);
    // The full stop is added here, so a summary in the table must not end with one.
    summary = summary.left(1).toUpper() + summary.mid(1) + QLatin1Char('.');
    // Trimming removes the blank left by an empty synopsis, as for ports.
    const QString call =
        QStringLiteral("progzent-cli %1 %2").arg(name, QLatin1String(command.synopsis)).trimmed();
    QStringList lines{
        tr("Usage: %1").arg(call + QLatin1Char(' ') + tr("[options]")), QString(),
        wrapped(*command.details ? summary + QLatin1Char(' ') + translated(command.details) : summary, 0)};
    // Each option with its value's name, then its text, in one column.
    QList<std::pair<QString, QString>> rows;
    // An empty option list gives no rows here, so such a command shows only --help.
    for (const QString &optionName :
         QString::fromLatin1(command.options).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QCommandLineOption *option = options.find(optionName);
        // A name CliOptions does not know is left out without a message.
        if (!option)
            continue;
        const QString value =
            option->valueName().isEmpty() ? QString() : QLatin1Char(' ') + option->valueName();
        rows.append({QStringLiteral("--") + optionName + value, option->description()});
    }
    rows.append({QStringLiteral("-h, --help"), tr("This command's help.")});
    // The widest name sets the column. For version that is "--timeout SECONDS", 17 characters;
    // with two blanks before and two after, the texts start after 21, the indent given to wrapped.
    qsizetype width = 0;
    for (const auto &row : rows)
        width = std::max(width, row.first.size());
    lines << QString() << tr("Options:");
    for (const auto &[names, text] : rows)
        lines << QStringLiteral("  %1  ").arg(names, -int(width)) + wrapped(text, int(width) + 4);
    lines << QString() << tr("Example:")
          << QStringLiteral("  progzent-cli %1").arg(QLatin1String(command.example));
    // Ends with a line break, which description() does not.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
