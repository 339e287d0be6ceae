/*
 * Builds the offset sub-form and turns its edit into requests for the module. Reading and writing
 * hand a ModuleRequest back to the caller, while the button emits its inner command directly. An
 * answer returns through showZeroOffsetAnswer, which refills the same edit that writeRequest takes
 * its text from.
 */
#include "channels/zerooffsetform.h"

#include "channels/channeltexts.h"
#include "channels/moduleprotocol.h"
#include "widgets/named.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace zent;

ZeroOffsetForm::ZeroOffsetForm(QWidget *parent) : ModuleForm(parent)
{
    auto *column = new QVBoxLayout(this);
    column->addWidget(
        new QLabel(QStringLiteral("Смещение нуля\n(вход канала 1 отключить от датчика)"), this));
    auto *row = new QHBoxLayout;
    m_offsetEdit = named(new QLineEdit(this), "Edit45");
    m_offsetEdit->setMaximumWidth(100);
    auto *automaticButton = named(new QPushButton(QStringLiteral("Автоматически"), this), "Button33");
    connect(automaticButton, &QPushButton::clicked, this,
            [this] { emit commandRequested(automaticZeroOffsetInner()); });
    row->addWidget(m_offsetEdit);
    row->addWidget(automaticButton);
    row->addStretch(1);
    column->addLayout(row);
    column->addStretch(1);
}

ModuleRequest ZeroOffsetForm::readRequest(const ModuleSelection &) const
{
    return {{}, readZeroOffsetInner()};
}

ModuleRequest ZeroOffsetForm::writeRequest(const ModuleSelection &) const
{
    // Only the length is checked here, so an empty edit gives the error text and no command.
    if (m_offsetEdit->text().size() != 4)
        return {ChannelTexts::CoefficientInvalid, {}};
    return {{}, writeZeroOffsetInner(m_offsetEdit->text())};
}

void ZeroOffsetForm::clear()
{
    m_offsetEdit->clear();
}

void ZeroOffsetForm::showZeroOffsetAnswer(const QString &fromTilde)
{
    // An answer without a whole offset leaves the edit as it was.
    if (const std::optional<QString> text = zeroOffsetText(fromTilde))
        m_offsetEdit->setText(*text);
}
