/*
 * Writes text as UTF-8 and flushes after each piece, so output to the two streams appears in the
 * order of the calls. Progress redraws one terminal line, which error and note wipe before they
 * print; result does not, so a run calls endProgress first.
 */
#include "cli/clioutput.h"

#include <QJsonDocument>
#include <cstdio>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

void put(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
    std::fflush(stream);
}

bool stderrIsTerminal()
{
#ifdef Q_OS_UNIX
    return isatty(STDERR_FILENO) == 1;
#else
    // Without isatty the answer is no, which keeps progress and its escape codes out of the
    // output.
    return false;
#endif
}

}  // namespace

CliOutput::CliOutput(bool json) : m_json(json), m_terminal(stderrIsTerminal()) {}

void CliOutput::result(const QJsonObject &object, const QString &text) const
{
    if (m_json)
        put(stdout, QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented)));
    else if (!text.isEmpty())
        put(stdout, text.endsWith(QLatin1Char('\n')) ? text : text + QLatin1Char('\n'));
}

void CliOutput::error(const QString &text) const
{
    endProgress();
    put(stderr, QStringLiteral("progzent-cli: %1\n").arg(text));
    if (m_json)
        put(stdout,
            QString::fromUtf8(
                QJsonDocument(QJsonObject{{QStringLiteral("error"), text}}).toJson(QJsonDocument::Indented)));
}

void CliOutput::note(const QString &text) const
{
    endProgress();
    put(stderr, QStringLiteral("progzent-cli: %1\n").arg(text));
}

void CliOutput::progress(int value, int total, const QString &what) const
{
    // The carriage return and erase code make [7/21] replace [6/21] in place; no line break
    // follows.
    if (m_terminal)
        put(stderr, QStringLiteral("\r\033[K[%1/%2] %3").arg(value).arg(total).arg(what));
}

void CliOutput::endProgress() const
{
    if (m_terminal)
        put(stderr, QStringLiteral("\r\033[K"));
}
