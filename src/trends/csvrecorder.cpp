#include "trends/csvrecorder.h"

#include "livestate/stateanswer.h"
#include "files/filetarget.h"
#include "trends/trendtexts.h"

namespace zent {

namespace {

// Semicolons and CRLF: what spreadsheets on engineers' Windows PCs with a Russian locale split on.
const QLatin1Char Separator(';');
const QByteArray LineEnd("\r\n");
// Marks the file as UTF-8 for spreadsheets, which otherwise read the Cyrillic header as ANSI.
const QByteArray Utf8Bom("\xEF\xBB\xBF");

QString isoTime(const QDateTime &time)
{
    // Local time with its UTC offset, so that a recording across a clock change stays in order
    // when read; a time given in another zone keeps its own offset.
    const QDateTime shown = time.timeSpec() == Qt::UTC ? time.toLocalTime() : time;
    return shown.toOffsetFromUtc(shown.offsetFromUtc()).toString(Qt::ISODateWithMs);
}

}  // namespace

QByteArray CsvRecorder::headerLine(const TrendUnits &units)
{
    QString text = TrendTexts::TimeColumn;
    for (int c = 0; c < TrendChannels; ++c) {
        const QString &unit = units.at(std::size_t(c));
        text += Separator + trendChannelName(c)
            + (unit.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(unit));
    }
    for (int input = 0; input < TrendInputs; ++input)
        text += Separator + trendInputName(input);
    return text.toUtf8() + LineEnd;
}

QByteArray CsvRecorder::line(const TrendSample &sample)
{
    QString text = isoTime(sample.time);
    // A value whatever its state letter: the number the channel's field shows, "C" locale.
    for (const QString &field : sample.texts) {
        const std::optional<double> value = field.isEmpty() ? std::nullopt : analogValue(field);
        text += Separator + (value ? QString::number(*value, 'g', 12) : QString());
    }
    for (const std::optional<bool> &closed : sample.closed)
        text += Separator + (closed ? QString(*closed ? QLatin1Char('1') : QLatin1Char('0')) : QString());
    return text.toUtf8() + LineEnd;
}

bool CsvRecorder::start(const QString &path, const TrendUnits &units, QString *error)
{
    stop();
    m_written = 0;
    m_path = path;
    // Unbuffered: every line goes to the system as it is written.
    QString reason;
    if (!openRegularFile(m_file, path, QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered,
                         &reason)) {
        if (error)
            *error = TrendTexts::CannotOpen.arg(path, reason);
        return false;
    }
    return writeLine(Utf8Bom + headerLine(units), error);
}

bool CsvRecorder::write(const TrendSample &sample, QString *error)
{
    if (!isRecording())
        return false;
    return writeLine(line(sample), error);
}

void CsvRecorder::stop()
{
    if (m_file.isOpen())
        m_file.close();
}

bool CsvRecorder::writeLine(const QByteArray &bytes, QString *error)
{
    // A short write is retried for the rest, so that a full disk shows as an error with its cause.
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = m_file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            if (error)
                *error = TrendTexts::CannotWrite.arg(m_path, m_file.errorString());
            m_file.close();
            return false;
        }
        done += n;
        m_written += n;
    }
    return true;
}

}  // namespace zent
