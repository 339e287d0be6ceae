/*
 * Shows the loader's three texts and its EEPROM switch, and carries them to and from the
 * controller as one block. Reading only sends a request; the answer comes back later through the
 * route set in registerRoutes and fills the widgets. Writing checks the texts, then sends the
 * whole block at once. The enum Field, the table FieldTexts and the array of edits share one
 * order, which is also the order of the fields in the block.
 */
#include "update/updatepage.h"

#include "blocks/blockcatalogue.h"
#include "blocks/liverecords.h"
#include "link/answerroutes.h"
#include "ui/pagehost.h"
#include "update/updateblock.h"
#include "update/updatetexts.h"
#include "widgets/fieldbinding.h"
#include "widgets/named.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace zent;

namespace {

// How each of the loader's texts is shown and what is said when it is missing, in block order.
struct FieldText {
    const char *objectName;
    const char *fieldKey;
    // The texts are held by reference, so building this table does not read strings that another
    // header defines.
    const QString &caption;
    const QString &example;
    const QString &missing;
};
// The rows are indexed by Field and must stay in its order; a swapped row would put a caption and
// its missing-text message on the wrong edit.
const FieldText FieldTexts[] = {
    {"Edit81", "update.server", UpdateText::ServerLabel, UpdateText::ExampleServer, UpdateText::NoServer},
    {"Edit82", "update.firmware", UpdateText::FirmwarePathLabel, UpdateText::ExampleFirmware,
     UpdateText::NoFirmwarePath},
    {"Edit83", "update.eeprom", UpdateText::EepromPathLabel, UpdateText::ExampleEeprom,
     UpdateText::NoEepromPath},
};

// "caption (напр. «example»)"
QString withExample(const QString &caption, const QString &example)
{
    return caption + QStringLiteral(" (напр. «") + example + QStringLiteral("»)");
}

}  // namespace

UpdatePage::UpdatePage(PageHost &host, QWidget *parent) : QWidget(parent), m_host(host)
{
    setObjectName(QStringLiteral("TabSheet9"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    // One pass builds the label and edit of each text, so a new text needs a Field value and a
    // table row together.
    for (int field = 0; field < FieldCount; ++field) {
        const FieldText &text = FieldTexts[field];
        QLineEdit *edit = named(new QLineEdit(this), text.objectName);
        edit->setFixedWidth(500);
        bindEdit(edit, QLatin1String(text.fieldKey));
        auto *label = new QLabel(withExample(text.caption, text.example), this);
        label->setBuddy(edit);
        layout->addWidget(label);
        layout->addWidget(edit);
        layout->addSpacing(8);
        m_fieldEdits[field] = edit;
    }
    m_updateEepromBox = named(new QCheckBox(UpdateText::UpdateEepromLabel, this), "CheckBox35");
    bindCheckBox(m_updateEepromBox, QStringLiteral("update.updateEeprom"));
    layout->addWidget(m_updateEepromBox);
    layout->addSpacing(8);

    m_readButton = named(new QPushButton(QStringLiteral("Прочитать"), this), "Button52");
    m_writeButton = named(new QPushButton(QStringLiteral("Установить"), this), "Button53");
    m_startUpdateButton = named(new QPushButton(QStringLiteral("Обновить"), this), "Button54");
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_readButton);
    buttons->addWidget(m_writeButton);
    buttons->addSpacing(120);
    buttons->addWidget(m_startUpdateButton);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    // The stretch takes the spare height and keeps the fields together at the top of the tab.
    layout->addStretch(1);

    connect(m_readButton, &QPushButton::clicked, this, &UpdatePage::readUpdateServer);
    connect(m_writeButton, &QPushButton::clicked, this, &UpdatePage::writeUpdateServer);
    connect(m_startUpdateButton, &QPushButton::clicked, this, &UpdatePage::startUpdate);
}

void UpdatePage::clear()
{
    for (QLineEdit *edit : m_fieldEdits)
        edit->clear();
    m_updateEepromBox->setChecked(false);
}

void UpdatePage::registerRoutes(AnswerRoutes &routes)
{
    // The handler captures this page, so the page must live as long as the routes may call it.
    routes.showBlock(BlockId::UpdateServer, [this](const QString &answer) { showUpdateServer(answer); });
}

void UpdatePage::readUpdateServer()
{
    // Nothing in the widgets changes here; they keep their contents until the answer is routed to
    // showUpdateServer.
    m_host.sendCommand(blockRecord(BlockId::UpdateServer).read);
}

void UpdatePage::writeUpdateServer()
{
    // The checks look at the texts as typed: a box of blanks passes and goes out as an empty field.
    for (int field = 0; field < FieldCount; ++field) {
        // The first empty text ends the write with its own message, so one box appears at a time
        // and no partial block is sent.
        if (m_fieldEdits[field]->text().isEmpty()) {
            m_host.dialogs().errorBox(FieldTexts[field].missing);
            return;
        }
    }
    // The write head goes directly before the block, in a single command.
    m_host.sendCommand(blockRecord(BlockId::UpdateServer).writeHead
                       + buildUpdateBlock(m_fieldEdits[Server]->text(), m_fieldEdits[FirmwarePath]->text(),
                                          m_fieldEdits[EepromPath]->text(), m_updateEepromBox->isChecked()));
}

void UpdatePage::startUpdate()
{
    // Only the start command is sent. Texts edited since the last write do not go with it;
    // writeUpdateServer is what sends them.
    m_host.sendCommand(liveCommand(LiveId::UpdateStart));
}

// Drops the first five characters of the answer and spreads the parsed fields over the widgets by
// position. An answer with two fields sets the server and the firmware path and leaves the other
// two widgets alone.
void UpdatePage::showUpdateServer(const QString &answer)
{
    // A field the answer leaves out keeps what its widget showed.
    const QStringList fields = parseUpdateBlock(answer.mid(5));
    for (int field = 0; field < fields.size(); ++field) {
        // Indexes 0 to 2 are edits; index 3, equal to FieldCount, is the EEPROM switch. The parser
        // returns at most four fields, so no later index reaches the check box.
        if (field < FieldCount)
            m_fieldEdits[field]->setText(fields.at(field));
        else
            m_updateEepromBox->setChecked(eepromFlag(fields.at(field)));
    }
}
