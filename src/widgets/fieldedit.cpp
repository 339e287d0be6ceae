/*
 * Turns a field's description into a tooltip and a validator for a line edit. QLineEdit asks the
 * validator about each edit the user makes, and the validator leaves the decision to fieldInput,
 * so the rules for a value are not repeated here.
 */
#include "widgets/fieldedit.h"

#include "fields/fieldvalue.h"

#include <QLineEdit>
#include <QValidator>

#include <utility>

using namespace zent;

namespace {

class FieldValidator : public QValidator {
public:
    FieldValidator(FieldDescription field, QObject *parent) : QValidator(parent), m_field(std::move(field)) {}

    State validate(QString &text, int & /*position*/) const override
    {
        // Intermediate lets typing go on but holds back returnPressed until the text is
        // acceptable; Invalid makes QLineEdit undo the keystroke.
        switch (zent::fieldInput(m_field, text)) {
        case FieldInput::Taken: return Acceptable;
        case FieldInput::Unfinished: return Intermediate;
        case FieldInput::Refused: break;
        }
        return Invalid;
    }

private:
    // A copy, so the validator does not depend on how long the caller's description lives.
    FieldDescription m_field;
};

}  // namespace

QString fieldToolTip(const FieldDescription &field)
{
    QString takes;
    switch (field.kind) {
    case FieldKind::Text:
        takes =
            field.width > 0 ? QStringLiteral("текст до %1 симв.").arg(field.width) : QStringLiteral("текст");
        if (field.tagged)
            takes += QStringLiteral(", без «<» и «>»");
        break;
    case FieldKind::Number:
        takes = QStringLiteral("целое от %1 до %2").arg(field.minimum).arg(field.maximum);
        break;
    case FieldKind::Flag: takes = QStringLiteral("0 или 1"); break;
    case FieldKind::Choice: takes = field.choices.join(QStringLiteral(", ")); break;
    case FieldKind::Digits: takes = QStringLiteral("до %1 цифр").arg(field.width); break;
    }
    // A label that is empty or only blanks is left out together with its colon.
    const QString label = field.label.trimmed();
    return label.isEmpty() ? takes : label + QStringLiteral(": ") + takes;
}

void limitEditToField(QLineEdit *edit, const FieldDescription &field)
{
    if (edit->toolTip().isEmpty())
        edit->setToolTip(fieldToolTip(field));
    // A number keeps no width of its own: an answer's "0030" is shown whole.
    if (field.kind != FieldKind::Number && field.width > 0)
        edit->setMaxLength(field.width);
    // The edit is the validator's parent and deletes it along with itself.
    edit->setValidator(new FieldValidator(field, edit));
}
