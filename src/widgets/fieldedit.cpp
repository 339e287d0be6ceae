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
        switch (zent::fieldInput(m_field, text)) {
        case FieldInput::Taken: return Acceptable;
        case FieldInput::Unfinished: return Intermediate;
        case FieldInput::Refused: break;
        }
        return Invalid;
    }

private:
    FieldDescription m_field;
};

}  // namespace

void limitEditToField(QLineEdit *edit, const FieldDescription &field)
{
    // A number keeps no width of its own: an answer's "0030" is shown whole.
    if (field.kind != FieldKind::Number && field.width > 0)
        edit->setMaxLength(field.width);
    edit->setValidator(new FieldValidator(field, edit));
}
