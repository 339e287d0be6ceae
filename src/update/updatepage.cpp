#include "update/updatepage.h"

#include "ui/pagehost.h"
#include "link/answerroutes.h"
#include "update/updateblock.h"
#include "update/updatetexts.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using zent::AnswerRoutes;
using zent::buildUpdateBlock;
using zent::eepromFlag;
using zent::parseUpdateBlock;
namespace UpdateText = zent::UpdateText;

namespace {

// "caption (напр. «example»)"
QString withExample(const char *caption, const QString &example)
{
    return QString::fromUtf8(caption) + QStringLiteral(" (напр. «") + example + QStringLiteral("»)");
}

}  // namespace

UpdatePage::UpdatePage(PageHost &host, QWidget *parent) : QWidget(parent), m_host(host)
{
    setObjectName(QStringLiteral("TabSheet9"));

    const auto edit = [this](const char *name) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromUtf8(name));
        e->setFixedWidth(500);
        return e;
    };
    Edit81 = edit("Edit81");
    Edit82 = edit("Edit82");
    Edit83 = edit("Edit83");
    CheckBox35 = new QCheckBox(QStringLiteral("Обновить eeprom"), this);
    CheckBox35->setObjectName(QStringLiteral("CheckBox35"));
    Button52 = new QPushButton(QStringLiteral("Прочитать"), this);
    Button52->setObjectName(QStringLiteral("Button52"));
    Button53 = new QPushButton(QStringLiteral("Установить"), this);
    Button53->setObjectName(QStringLiteral("Button53"));
    Button54 = new QPushButton(QStringLiteral("Обновить"), this);
    Button54->setObjectName(QStringLiteral("Button54"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    const auto field = [&](const QString &caption, QLineEdit *box) {
        auto *label = new QLabel(caption, this);
        label->setBuddy(box);
        layout->addWidget(label);
        layout->addWidget(box);
        layout->addSpacing(8);
    };
    field(withExample("Адрес http сервера", UpdateText::ExampleServer), Edit81);
    field(withExample("http ресурс (URI), путь к файлу с прошивкой", UpdateText::ExampleFirmware), Edit82);
    field(withExample("http ресурс (URI), путь к файлу с eeprom", UpdateText::ExampleEeprom), Edit83);
    layout->addWidget(CheckBox35);
    layout->addSpacing(8);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Button52);
    buttons->addWidget(Button53);
    buttons->addSpacing(120);
    buttons->addWidget(Button54);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    layout->addStretch(1);

    connect(Button52, &QPushButton::clicked, this, &UpdatePage::Button52Click);
    connect(Button53, &QPushButton::clicked, this, &UpdatePage::Button53Click);
    connect(Button54, &QPushButton::clicked, this, &UpdatePage::Button54Click);
}

void UpdatePage::clear()
{
    Edit81->clear();
    Edit82->clear();
    Edit83->clear();
    CheckBox35->setChecked(false);
}

void UpdatePage::registerRoutes(AnswerRoutes &routes)
{
    routes.updateServer = [this](const QString &answer) { showUpdateServer(answer); };
}

void UpdatePage::Button52Click()
{
    m_host.sendCommand(UpdateText::Read);
}

void UpdatePage::Button53Click()
{
    // The checks look at the texts as typed: a box of blanks passes and goes out as an empty field.
    const std::pair<QLineEdit *, const QString *> required[] = {
        {Edit81, &UpdateText::NoServer},
        {Edit82, &UpdateText::NoFirmwarePath},
        {Edit83, &UpdateText::NoEepromPath},
    };
    for (const auto &[box, message] : required) {
        if (box->text().isEmpty()) {
            m_host.dialogs().errorBox(*message);
            return;
        }
    }
    m_host.sendCommand(
        UpdateText::Write
        + buildUpdateBlock(Edit81->text(), Edit82->text(), Edit83->text(), CheckBox35->isChecked()));
}

void UpdatePage::Button54Click()
{
    m_host.sendCommand(UpdateText::Start);
}

void UpdatePage::showUpdateServer(const QString &tem)
{
    const QStringList fields = parseUpdateBlock(tem.mid(5));
    QLineEdit *const edits[] = {Edit81, Edit82, Edit83};
    for (int i = 0; i < fields.size(); ++i) {
        if (i < 3)
            edits[i]->setText(fields.at(i));
        else
            CheckBox35->setChecked(eepromFlag(fields.at(i)));
    }
}
