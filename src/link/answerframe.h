#pragma once
// Cutting an answer line out of a receive buffer and checking its checksum, and the answer as the
// link hands it on once that is done.
#include <QMetaType>
#include <QString>
#include <optional>

namespace zent {

// Every run from a "$" up to the next LF ("$" kept, LF dropped), several runs joined;
// a run without LF extends to the end of the buffer.
QString cutAnswer(const QString &buffer);

// The collected text without its two checksum characters when they match the checksum of
// everything before them; nothing when they do not.
std::optional<QString> checkedAnswer(const QString &collected);

// A received answer: the line cut out of what came (its checksum included, for the log of a line
// that fails), and the answer text without the checksum when the checksum holds.
struct ReceivedAnswer {
    QString line;
    std::optional<QString> text;
};

// A whole receive buffer cut and checked.
ReceivedAnswer receivedAnswer(const QString &buffer);

}  // namespace zent

Q_DECLARE_METATYPE(zent::ReceivedAnswer)
