#pragma once
// Records every state answer's channels to a CSV file: a header of the columns' names, then one
// line per answer with the receive time (ISO 8601 with milliseconds and the UTC offset), each analog
// channel's value as a number with a decimal point (empty when the channel carries none), and each
// discrete input as 1 (closed) or 0 (open). Each line is written through at once, so a crash or a
// pulled cable loses nothing already received; the file holds what the chart's window drops.
#include "trends/trendsample.h"

#include <QFile>
#include <QString>

namespace zent {

// Each analog channel's unit ("C", "A"), empty where it is not known.
using TrendUnits = std::array<QString, TrendChannels>;

class CsvRecorder {
public:
    // Creates or empties the file and writes the header; false, with the message, when it cannot.
    // Only a regular file is written (a link's target in place, keeping its mode); a new one is
    // readable by its owner only.
    // The header names each channel with its unit where one is known: "Ас1 (C)".
    bool start(const QString &path, const TrendUnits &units, QString *error);
    // Writes the answer's line; on a write error closes the file and gives the message.
    bool write(const TrendSample &sample, QString *error);
    void stop();

    bool isRecording() const { return m_file.isOpen(); }
    QString fileName() const { return m_path; }
    // Bytes written to the file since the recording started, the header included.
    qint64 bytesWritten() const { return m_written; }

    // The CSV text of the header and of one answer, line end included.
    static QByteArray headerLine(const TrendUnits &units = {});
    static QByteArray line(const TrendSample &sample);

private:
    bool writeLine(const QByteArray &bytes, QString *error);

    QFile m_file;
    QString m_path;
    qint64 m_written = 0;
};

}  // namespace zent
