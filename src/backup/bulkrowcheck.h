#pragma once
// Checks on a data row's text: whether it fits the layout of its settings block before it is
// written, and the text by which a row is compared with the controller's block.
#include "blocks/blockrecord.h"

#include <QString>
#include <optional>

namespace zent {

// Nothing when the row's text, trimmed as the write trims it, fits the layout that the tool's own
// readers give its block (entry 1 to 21) and each field fits the block's field description
// (fields/fieldset.h); otherwise a message naming the row, the field and what is wrong.
std::optional<QString> bulkRowProblem(int entry, const QString &text);

// The same for an extra block's text before a window run writes it (the TCP server, the update
// server): every field readable and fitting its description; the TCP block whole as a tagged row is
// (each field once, nothing after its closing tag), the update block exactly what its tab builds
// from its values.
std::optional<QString> extraBlockProblem(BlockId id, const QString &text);

// The text a row and a received block are compared by: trimmed as the write trims it, so that a
// row loaded from a settings file (which keeps no CR at the end) equals the block it came from.
QString bulkCompareText(const QString &text);

}  // namespace zent
