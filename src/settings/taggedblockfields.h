#pragma once
// What the FTP, NTP and TCP panels share: each of a panel's widgets shows one tag of its tagged
// block and stands for one entry of the block's form. A panel binds its widgets to the block's fields
// by key ("ftp.server"), which give the tag, the label and what an edit takes, or (a widget no field
// describes) states its tag; with the form entries, its check and its write command this
// sends the read, fills the widgets from an answer, empties them, and checks and sends the write.
#include "blocks/blockcatalogue.h"
#include "fields/fieldkeys.h"
#include "settings/taggedblock.h"
#include "ui/pagehost.h"
#include "widgets/fieldbinding.h"
#include "widgets/fieldedit.h"
#include "widgets/spinedit.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QStringList>

#include <functional>
#include <utility>
#include <variant>
#include <vector>

// How a check box takes its tag's value: the FTP and TCP blocks switch on for anything but "0",
// the NTP block only for "1".
enum class SwitchRule { OnUnlessZero, OnOnlyForOne };

template <typename Form>
class TaggedBlockFields {
public:
    using Check = std::function<QString(Form &)>;
    using WriteCommand = std::function<QString(const Form &)>;

    // tags is the block's tag table; a field names its tag by its place in it. fieldTags are the tags
    // of the block's described fields in their order (none for a block no field describes).
    TaggedBlockFields(PageHost &host, zent::BlockId block, const QStringList &tags, Check check,
                      WriteCommand writeCommand, const QList<int> &fieldTags = {})
        : m_host(host), m_block(block), m_tags(tags), m_fieldTags(fieldTags), m_check(std::move(check)),
          m_writeCommand(std::move(writeCommand))
    {
    }

    // The edit shows the field key names: it takes the field's tag and only what the field takes.
    // Returns the field's label, for the panel's row.
    const QString &bindEdit(const char *key, QLineEdit *edit, QString Form::*entry)
    {
        const zent::FieldRef field = fieldOfBlock(key);
        limitEditToField(edit, zent::fieldDescription(field));
        markBound(edit, QLatin1String(key));
        addEdit(m_fieldTags.at(field.index), edit, entry);
        return zent::fieldDescription(field).label;
    }
    void bindSwitch(const char *key, QCheckBox *box, bool Form::*entry, SwitchRule rule)
    {
        addSwitch(m_fieldTags.at(fieldOfBlock(key).index), box, entry, rule);
        markBound(box, QLatin1String(key));
    }
    // The spin edit takes the number field's range; returns the field's label.
    const QString &bindSpin(const char *key, SpinEdit *spin, int Form::*entry, int startValue)
    {
        const zent::FieldRef field = fieldOfBlock(key);
        const zent::FieldDescription &description = zent::fieldDescription(field);
        spin->setRange(description.minimum, description.maximum);
        markBound(spin, QLatin1String(key));
        addSpin(m_fieldTags.at(field.index), spin, entry, startValue);
        return description.label;
    }

    // Fields are filled from an answer in the order they are added.
    void addEdit(int tag, QLineEdit *edit, QString Form::*entry)
    {
        m_fields.push_back(EditField{tag, edit, entry});
    }
    void addSwitch(int tag, QCheckBox *box, bool Form::*entry, SwitchRule rule)
    {
        m_fields.push_back(SwitchField{tag, box, entry, rule});
    }
    // A value that is not a whole number shows 0; clear() puts startValue into the spin edit.
    void addSpin(int tag, SpinEdit *spin, int Form::*entry, int startValue)
    {
        m_fields.push_back(SpinField{tag, spin, entry, startValue});
    }

    // Edits emptied, check boxes off, spin edits at their start value.
    void clear()
    {
        for (const Field &field : m_fields)
            std::visit([](const auto &f) { f.clear(); }, field);
    }

    void read() { m_host.sendCommand(zent::blockRecord(m_block).read); }

    // Each widget whose tag the answer holds takes its value; the others keep theirs.
    void show(const QString &answer)
    {
        for (const Field &field : m_fields)
            std::visit(
                [&](const auto &f) {
                    if (const std::optional<QString> value = zent::tagValue(answer, m_tags.at(f.tag)))
                        f.show(*value);
                },
                field);
    }

    // Checks the entries and sends the write command; false, after the error box, when a check fails.
    bool write()
    {
        Form form;
        for (const Field &field : m_fields)
            std::visit([&](const auto &f) { f.take(form); }, field);
        const QString error = m_check(form);
        // A check may cut an entry to what the controller keeps; the edit shows what would be sent.
        for (const Field &field : m_fields)
            if (const auto *f = std::get_if<EditField>(&field); f && f->edit->text() != form.*f->entry)
                f->edit->setText(form.*f->entry);
        if (!error.isEmpty()) {
            m_host.dialogs().errorBox(error);
            return false;
        }
        m_host.sendCommand(m_writeCommand(form));
        return true;
    }

private:
    // A key that names no field of this block is a fault of the panel, found by any test that builds it.
    zent::FieldRef fieldOfBlock(const char *key) const
    {
        const std::optional<zent::FieldRef> field = zent::findField(QLatin1String(key));
        if (!field || field->block != m_block || field->index >= m_fieldTags.size())
            qFatal("TaggedBlockFields: %s is no field of this block", key);
        return *field;
    }

    struct EditField {
        int tag;
        QLineEdit *edit;
        QString Form::*entry;
        void clear() const { edit->clear(); }
        void show(const QString &value) const { edit->setText(value); }
        void take(Form &form) const { form.*entry = edit->text(); }
    };
    struct SwitchField {
        int tag;
        QCheckBox *box;
        bool Form::*entry;
        SwitchRule rule;
        void clear() const { box->setChecked(false); }
        void show(const QString &value) const
        {
            box->setChecked(rule == SwitchRule::OnUnlessZero ? value != QLatin1String("0")
                                                             : value == QLatin1String("1"));
        }
        void take(Form &form) const { form.*entry = box->isChecked(); }
    };
    struct SpinField {
        int tag;
        SpinEdit *spin;
        int Form::*entry;
        int startValue;
        void clear() const { spin->setValue(startValue); }
        void show(const QString &value) const { spin->setValue(zent::wholeNumber(value).value_or(0)); }
        void take(Form &form) const { form.*entry = spin->enteredValue(); }
    };
    using Field = std::variant<EditField, SwitchField, SpinField>;

    PageHost &m_host;
    zent::BlockId m_block;
    QStringList m_tags;
    QList<int> m_fieldTags;
    Check m_check;
    WriteCommand m_writeCommand;
    std::vector<Field> m_fields;
};
