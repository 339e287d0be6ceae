#pragma once
// Cutting an answer line out of a receive buffer and checking its checksum.
#include <QString>
#include <optional>

namespace zent {

// Every run from a "$" up to the next LF ("$" kept, LF dropped), several runs joined;
// a run without LF extends to the end of the buffer.
QString cutAnswer(const QString &buffer);

// The collected text without its two checksum characters when they match the checksum of
// everything before them; nothing when they do not.
std::optional<QString> checkedAnswer(const QString &collected);

}  // namespace zent
