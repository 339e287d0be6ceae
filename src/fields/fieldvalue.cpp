/*
 * Judges a field's text against its description, turns a choice's text into the index that is
 * kept, and gives the text back for an index. valueProblem holds the rules: fieldInput asks it
 * first, and only then works out whether a number or an index still being typed could become
 * valid. Nothing here keeps state; a problem comes back as text to show, and an empty optional
 * means the value fits.
 */
#include "fields/fieldvalue.h"

#include "fields/fieldtexts.h"
#include "link/numbertext.h"
#include "link/wiretext.h"

namespace zent {

namespace {

// Covers 0 to 31 and 127, so tab, CR and LF count as control characters while 128 to 159 do not.
bool hasControl(const QString &value)
{
    for (QChar c : value)
        if (c.unicode() < 32 || c.unicode() == 127)
            return true;
    return false;
}

}  // namespace

std::optional<QString> taggedValueProblem(const QString &value)
{
    if (std::optional<QString> lost = unmappableProblem(value))
        return lost;
    for (const QChar c : value)
        if (c == QLatin1Char('<') || c == QLatin1Char('>'))
            return FieldText::TagCharacter.arg(c);
    return std::nullopt;
}

std::optional<QString> valueProblem(const FieldDescription &field, const QString &value)
{
    // A CR would end the value early in a tagged block and start another field.
    if (hasControl(value))
        return FieldText::ControlCharacter;
    // A number says its range rather than its length.
    if (field.kind == FieldKind::Number && value.size() <= 11)
        if (const std::optional<int> number = wholeNumber(value); number && value.trimmed() == value)
            return *number < field.minimum || *number > field.maximum
                ? std::optional<QString>(FieldText::OutOfRange.arg(field.minimum).arg(field.maximum))
                : std::nullopt;
    // A width of 0 or less sets no limit, and a choice is judged by its index instead. With width
    // 2 and range 0 to 50, "100" has already been answered above with the range.
    if (field.kind != FieldKind::Choice && field.width > 0 && value.size() > field.width)
        return FieldText::TooLong.arg(value.size()).arg(field.width);
    // Empty text that gets this far fits whatever the kind, so the cases below see at least one
    // character.
    if (value.isEmpty())
        return std::nullopt;
    switch (field.kind) {
    case FieldKind::Text: return field.tagged ? taggedValueProblem(value) : unmappableProblem(value);
    case FieldKind::Digits:
        return allDigits(value) ? std::nullopt : std::optional<QString>(FieldText::NotDigits);
    case FieldKind::Flag:
        return value == QLatin1String("0") || value == QLatin1String("1")
            ? std::nullopt
            : std::optional<QString>(FieldText::NotFlag);
    case FieldKind::Choice: {
        // The index counts from 0: with three choices "2" fits, and "3" gets the list of allowed
        // values.
        const std::optional<int> index = allDigits(value) ? wholeNumber(value) : std::nullopt;
        if (index && *index >= 0 && *index < field.choices.size())
            return std::nullopt;
        QStringList allowed;
        for (qsizetype i = 0; i < field.choices.size(); ++i)
            allowed << QString::number(i) + QStringLiteral(" (") + field.choices.at(i).trimmed()
                    + QLatin1Char(')');
        return FieldText::NotChoice.arg(allowed.join(QStringLiteral(", ")));
    }
    case FieldKind::Number: {
        // Gets the numbers the early check passed over: longer than 11 characters, not parsed, or
        // with spaces around them.
        const std::optional<int> number = wholeNumber(value);
        if (!number || value.trimmed() != value)
            return FieldText::NotNumber;
        if (*number < field.minimum || *number > field.maximum)
            return FieldText::OutOfRange.arg(field.minimum).arg(field.maximum);
        return std::nullopt;
    }
    }
    return std::nullopt;
}

FieldInput fieldInput(const FieldDescription &field, const QString &text)
{
    if (!valueProblem(field, text))
        return FieldInput::Taken;
    // For the other kinds, a wrong character or too great a length stays wrong however much is
    // typed after it.
    if (field.kind != FieldKind::Number && field.kind != FieldKind::Choice)
        return FieldInput::Refused;
    // A number (a choice by its index) as it is typed: a minus first where the range has negative
    // values, then digits.
    const bool negative = text.startsWith(QLatin1Char('-'));
    const QString digits = negative ? text.mid(1) : text;
    if ((negative && field.minimum >= 0) || (!digits.isEmpty() && !allDigits(digits)) || digits.size() > 10)
        return FieldInput::Refused;
    if (digits.isEmpty())
        return FieldInput::Unfinished;
    // Ten digits can exceed an int, so the comparison is done in 64 bits. With range 10 to 50, "5"
    // is Unfinished because "50" may follow, while "60" is Refused.
    const qint64 number = negative ? -digits.toLongLong() : digits.toLongLong();
    // Another digit moves the number away from zero: past the maximum or below the minimum it stays.
    if ((number >= 0 && number > field.maximum) || (number < 0 && number < field.minimum))
        return FieldInput::Refused;
    return FieldInput::Unfinished;
}

QString normalizedValue(const FieldDescription &description, const QString &value)
{
    if (description.kind == FieldKind::Choice) {
        // The texts are tried before the index, and the first match wins: with the choices "1" and
        // "0", the value "1" becomes index 0. An index is not checked against the number of
        // choices here; valueProblem does that.
        for (qsizetype i = 0; i < description.choices.size(); ++i)
            if (description.choices.at(i).trimmed().compare(value.trimmed(), Qt::CaseInsensitive) == 0)
                return QString::number(i);
        // An index with leading zeros is that index: "01" is the second choice, as the tabs take it.
        if (const std::optional<int> index = allDigits(value) ? wholeNumber(value) : std::nullopt)
            return QString::number(*index);
    }
    return value;
}

QString valueMeaning(const FieldDescription &description, const QString &value)
{
    if (description.kind != FieldKind::Choice || !allDigits(value) || value.isEmpty())
        return QString();
    // QList::value gives an empty string for an index outside the list, where at() would assert.
    return description.choices.value(value.toInt()).trimmed();
}

}  // namespace zent
