#include "settings/fieldblockpanel.h"

#include "blocks/blockcatalogue.h"
#include "blocks/blockcodec.h"
#include "settings/panelparts.h"
#include "ui/pagehost.h"
#include "fields/fieldkeys.h"
#include "widgets/fieldbinding.h"
#include "widgets/fieldedit.h"
#include "widgets/named.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

using namespace zent;

namespace {

const BlockCodec &codecOf(BlockId block)
{
    return zent::blockCodec(zent::blockRecord(block).entry());
}

}  // namespace

FieldBlockPanel::FieldBlockPanel(PageHost &host, BlockId block, const QStringList &editNames,
                                 const QString &readButtonName, const QString &writeButtonName,
                                 QWidget *parent)
    : QGroupBox(zent::blockRecord(block).caption, parent), m_host(host), m_block(block)
{
    const QList<zent::FieldDescription> &fields = codecOf(block).fields;
    if (editNames.size() != fields.size())
        qFatal("FieldBlockPanel: %d edit names for %d fields", int(editNames.size()), int(fields.size()));
    auto *form = new QFormLayout(this);
    form->setContentsMargins(6, 4, 6, 6);
    for (qsizetype i = 0; i < fields.size(); ++i) {
        auto *edit = named(new QLineEdit(this), editNames.at(i));
        limitEditToField(edit, fields.at(i));
        markBound(edit, zent::fieldKey({block, int(i)}));
        form->addRow(fields.at(i).label, edit);
        m_edits.append(edit);
    }
    auto *readButton = namedButton(readButtonName, QStringLiteral("Прочитать"), this);
    auto *writeButton = namedButton(writeButtonName, QStringLiteral("Записать"), this);
    connect(readButton, &QPushButton::clicked, this, &FieldBlockPanel::readBlock);
    connect(writeButton, &QPushButton::clicked, this, &FieldBlockPanel::writeBlock);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(readButton);
    buttons->addWidget(writeButton);
    buttons->addStretch();
    form->addRow(buttons);
}

void FieldBlockPanel::clear()
{
    for (QLineEdit *edit : m_edits)
        edit->clear();
}

void FieldBlockPanel::readBlock()
{
    m_host.sendCommand(zent::blockRecord(m_block).read);
}

bool FieldBlockPanel::writeBlock()
{
    QStringList values;
    for (const QLineEdit *edit : m_edits)
        values << edit->text();
    const BuiltBlock built = codecOf(m_block).build(values);
    if (!built.error.isEmpty()) {
        m_host.dialogs().errorBox(built.error);
        return false;
    }
    m_host.sendCommand(zent::blockRecord(m_block).writeHead + built.text);
    return true;
}

void FieldBlockPanel::showBlock(const QString &answer)
{
    // The answer's head ("$ZESy") stands before the block's text.
    const std::optional<QStringList> values = codecOf(m_block).read(answer.mid(5));
    if (!values || values->size() != m_edits.size())
        return;
    for (qsizetype i = 0; i < m_edits.size(); ++i)
        m_edits.at(i)->setText(values->at(i));
}
