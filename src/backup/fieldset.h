#pragma once
// The data tab's rows and the extra blocks as named fields (fields/fieldkeys.h): the row check that
// names a field not fitting its block, the values shown with their secrets hidden, and setting fields
// in the blocks with the tabs' checks.
#include "backup/settingsfile.h"
#include "blocks/blockcatalogue.h"
#include "fields/fieldkeys.h"

#include <QList>
#include <QString>
#include <optional>
#include <utility>

namespace zent {

// The values of a row's text, one per field of its block, read as its tab reads them (the text
// trimmed as a write trims it); nothing when the text is empty or cannot be taken apart.
std::optional<QStringList> blockValues(int entry, const QString &text);
// The same for any block with fields (a row or an extra block).
std::optional<QStringList> blockValuesOf(BlockId block, const QString &text);

// Why a row's text, trimmed, does not fit the fields of its block: the first field that is too long,
// out of range or of the wrong kind, named by its label and key; or the whole text being longer than
// the controller takes. Nothing when it fits or cannot be taken apart (the shape check says why).
std::optional<QString> rowFieldProblem(int entry, const QString &text);

// A value as show prints it and compare lists it: a secret field's value as "***" unless
// showSecrets, and every "password=" pair of a text hidden likewise.
QString shownValue(const FieldDescription &description, const QString &value, bool showSecrets);

struct FieldChange {
    FieldRef field;
    QString before;
    QString after;
};

// The rows and extra blocks with assignments applied: each block an assignment names is read, its
// values set with the field checks and built with its tab's checks. Only blocks whose values changed
// get a new text.
struct FieldEdit {
    RowTexts rows;
    ExtraTexts extras;
    QList<int> changedEntries;
    QList<BlockId> changedExtras;
    QList<FieldChange> changes;
    QString error;  // the first refusal (the tab's text where the tab refuses); nothing changed then
};
FieldEdit applyFields(const RowTexts &rows, const ExtraTexts &extras,
                      const QList<std::pair<FieldRef, QString>> &assignments);

}  // namespace zent
