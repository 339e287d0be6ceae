/*
 * Writes what a command has to say to the two standard streams. Results, errors, notes and
 * progress all end in put, which sends UTF-8 and flushes at once. Text lines pass through
 * printable on their way, and in JSON mode an object goes to standard output instead of the text.
 * Errors and notes first erase the progress line, which stays open without a line break.
 */
#include "cli/clioutput.h"

#include <QJsonDocument>
#include <QStringList>
#include <cstdio>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

void put(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
    // Without the flush, a progress line, having no line break, could stay in the buffer, and
    // output on the two streams could appear out of order.
    std::fflush(stream);
}

bool stderrIsTerminal()
{
#ifdef Q_OS_UNIX
    return isatty(STDERR_FILENO) == 1;
#else
    return false;
#endif
}

// A tab stays: it separates the columns of ports and state, and moves no line.
bool isControl(QChar c)
{
    if (c == QLatin1Char('\t'))
        return false;
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph: return true;
    default: return false;
    }
}

// Each line printable, the line breaks between them kept.
QString printableLines(const QString &text)
{
    // The split comes first because printable would turn the line breaks themselves into \x0A.
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = printable(line);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

QString printable(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        if (!isControl(c))
            shown += c;
        else
            shown += (c.unicode() < 0x100 ? QStringLiteral("\\x") : QStringLiteral("\\u"))
                + QString::number(c.unicode(), 16)
                      .toUpper()
                      .rightJustified(c.unicode() < 0x100 ? 2 : 4, QLatin1Char('0'));
    }
    return shown;
}

CliOutput::CliOutput(bool json) : m_json(json), m_terminal(stderrIsTerminal()) {}

void CliOutput::result(const QJsonObject &object, const QString &text) const
{
    // One line break at the end is dropped and one added, so "a" and "a\n" print alike; an empty
    // text prints nothing.
    if (m_json)
        put(stdout, QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented)));
    else if (!text.isEmpty())
        put(stdout,
            printableLines(text.endsWith(QLatin1Char('\n')) ? text.chopped(1) : text) + QLatin1Char('\n'));
}

void CliOutput::error(const QString &text) const
{
    endProgress();
    put(stderr, QStringLiteral("progzent-cli: %1\n").arg(printable(text)));
    if (m_json)
        put(stdout,
            QString::fromUtf8(
                QJsonDocument(QJsonObject{{QStringLiteral("error"), text}}).toJson(QJsonDocument::Indented)));
}

void CliOutput::note(const QString &text) const
{
    endProgress();
    put(stderr, QStringLiteral("progzent-cli: %1\n").arg(printable(text)));
}

void CliOutput::progress(int value, int total, const QString &what) const
{
    // Going back to the line's start and clearing it keeps a shorter text from leaving the end of
    // a longer one. The text is filled in last, so a %1 inside it is not replaced.
    if (m_terminal)
        put(stderr, QStringLiteral("\r\033[K[%1/%2] %3").arg(value).arg(total).arg(what));
}

void CliOutput::endProgress() const
{
    if (m_terminal)
        put(stderr, QStringLiteral("\r\033[K"));
}
