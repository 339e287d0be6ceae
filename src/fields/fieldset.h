#pragma once
// The settings as named fields across the 21 blocks: a field found by its key ("ftp.server",
// "phones.2.number"), the row check that names a field not fitting its block, the values shown
// with their secrets hidden, and setting fields in the rows with the tabs' checks.
#include "blocks/blockcatalogue.h"
#include "blocks/fielddescription.h"

#include <QList>
#include <QString>
#include <optional>
#include <utility>

namespace zent {

// A field by its block (entry 1 to 21) and its place in the block's description.
struct FieldRef {
    int entry = 0;
    int index = 0;
};

const FieldDescription &fieldDescription(const FieldRef &field);
// "ftp.server": the block's name, a point and the field's key.
QString fieldKey(const FieldRef &field);
// The field a key names (the block's name in any case); nothing when it names none.
std::optional<FieldRef> findField(const QString &key);
// The longest text the field a key names takes, for the edit that shows it; 0 for no such field.
int fieldWidth(const QString &key);

// The values of a row's text, one per field of its block, read as its tab reads them (the text
// trimmed as a write trims it); nothing when the text is empty or cannot be taken apart.
std::optional<QStringList> blockValues(int entry, const QString &text);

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

// The rows with assignments applied: each block an assignment names is read, its values set with
// the field checks and built with its tab's checks. Only blocks whose values changed get a new text.
struct FieldEdit {
    RowTexts rows;
    QList<int> changedEntries;
    QList<FieldChange> changes;
    QString error;  // the first refusal (the tab's text where the tab refuses); nothing changed then
};
FieldEdit applyFields(const RowTexts &rows, const QList<std::pair<FieldRef, QString>> &assignments);

}  // namespace zent
