/*
 * Holds two coefficient fields, one filled from module answers and one for the value to write, and
 * builds the inner commands without sending them. A request carries either a message or a command.
 * The button only emits calculateRequested; the receiver takes readCoefficient, and a result
 * returns through showCalculatedDigits into the field that writeRequest later reads.
 */
#include "channels/calibrationform.h"

#include "channels/channeltexts.h"
#include "channels/moduleprotocol.h"
#include "widgets/maskedit.h"
#include "widgets/named.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace zent;

namespace {

// The escaped 0 and point are fixed, which leaves four places to type: the digits "1023" show as
// "01.023".
const QString CoefficientMask = QStringLiteral("\\09\\.999;0;*");

}  // namespace

CalibrationForm::CalibrationForm(QWidget *parent) : ModuleForm(parent)
{
    auto *column = new QVBoxLayout(this);
    column->addWidget(new QLabel(QStringLiteral("Значение программной юстировки"), this));
    m_readCoefficientEdit = named(new QLineEdit(this), "Edit44");
    m_readCoefficientEdit->setMaximumWidth(100);
    column->addWidget(m_readCoefficientEdit);
    auto *hint = new QLabel(QStringLiteral("На вход датчика нужно подать ток 12 мА"), this);
    QFont bold = hint->font();
    bold.setBold(true);
    hint->setFont(bold);
    hint->setWordWrap(true);
    column->addWidget(hint);
    auto *row = new QHBoxLayout;
    m_newCoefficientEdit = named(new MaskEdit(CoefficientMask, this), "MaskEdit10");
    m_newCoefficientEdit->setMaximumWidth(100);
    auto *calculateButton = named(new QPushButton(QStringLiteral("Рассчитать"), this), "Button32");
    connect(calculateButton, &QPushButton::clicked, this, &CalibrationForm::calculateRequested);
    row->addWidget(m_newCoefficientEdit);
    row->addWidget(calculateButton);
    row->addStretch(1);
    column->addLayout(row);
    column->addStretch(1);
}

ModuleRequest CalibrationForm::readRequest(const ModuleSelection &selection) const
{
    // Channels count from 1, so a lower number means none is chosen and the request carries just
    // the message.
    if (selection.channel < 1)
        return {ChannelTexts::NoChannelSelected, {}};
    return {{}, readCoefficientInner(selection.module, selection.channel)};
}

ModuleRequest CalibrationForm::writeRequest(const ModuleSelection &selection) const
{
    if (selection.channel < 1)
        return {ChannelTexts::NoChannelSelected, {}};
    // Four is the number of free places in the mask, so a half-filled field is stopped before a
    // command is built.
    if (m_newCoefficientEdit->enteredText().size() != 4)
        return {ChannelTexts::CoefficientInvalid, {}};
    // The command takes the text as shown, with the mask's fixed 0 and point, not the bare digits.
    return {{}, writeCoefficientInner(selection.channel, m_newCoefficientEdit->shownText())};
}

void CalibrationForm::clear()
{
    m_newCoefficientEdit->clearEntry();
    m_readCoefficientEdit->clear();
}

void CalibrationForm::showCoefficientAnswer(const QString &fromTilde)
{
    // An answer without a whole coefficient leaves the earlier text standing.
    if (const std::optional<QString> text = coefficientText(fromTilde))
        m_readCoefficientEdit->setText(*text);
}

QString CalibrationForm::readCoefficient() const
{
    return m_readCoefficientEdit->text();
}

void CalibrationForm::showCalculatedDigits(const QString &digits)
{
    m_newCoefficientEdit->setEnteredText(digits);
}
