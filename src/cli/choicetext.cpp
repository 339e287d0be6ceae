/*
 * Converts between a choice's code and its printed form, with valueMeaning as the source of the
 * texts in both directions.
 */
#include "cli/choicetext.h"

#include "fields/fieldvalue.h"

#include <QRegularExpression>

using namespace zent;

QString withChoiceText(const FieldDescription &description, const QString &value)
{
    const QString meaning = valueMeaning(description, value);
    return meaning.isEmpty() ? value : QStringLiteral("%1 (%2)").arg(meaning, value);
}

QString withoutChoiceText(const FieldDescription &description, const QString &value)
{
    if (description.kind != FieldKind::Choice)
        return value;
    static const QRegularExpression printed(QStringLiteral("^(.*) \\((\\d+)\\)$"));
    const QRegularExpressionMatch match = printed.match(value.trimmed());
    // The text must match the code's own meaning: "4 - 20 мА (2)" gives "2" only if 2 means "4 -
    // 20 мА".
    if (match.hasMatch() && valueMeaning(description, match.captured(2)) == match.captured(1).trimmed())
        return match.captured(2);
    return value;
}
