/*
 * Keeps eight drop-down lists whose order is the order of the characters in a mode text: list
 * index 0 stands for "0" and index 1 for "1". writeRequest joins the indexes into that text and
 * showModes spreads an answer's text back over the lists. The requests are only built here, not
 * sent.
 */
#include "channels/discretemodesform.h"

#include "channels/channeltexts.h"
#include "channels/choicebox.h"
#include "channels/moduleprotocol.h"
#include "widgets/fieldbinding.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

using namespace zent;

DiscreteModesForm::DiscreteModesForm(QWidget *parent) : ModuleForm(parent)
{
    auto *grid = new QGridLayout(this);
    grid->setVerticalSpacing(2);
    for (int i = 0; i < int(m_modeBoxes.size()); ++i) {
        // The form shows the chosen module's inputs: bound to the fields both modules share.
        m_modeBoxes[i] = newChoiceBox(QStringLiteral("ComboBox%1").arg(6 + i), {}, false, this);
        bindComboBox(m_modeBoxes[i], QStringLiteral("discrete*.input%1").arg(i + 1));
        // Inputs 1 to 4 in the first pair of columns, 5 to 8 in the second.
        const int row = i % 4;
        // Input 6 (i = 5) lands in row 1, with its label in column 2 and its list in column 3.
        const int column = (i / 4) * 2;
        grid->addWidget(new QLabel(QStringLiteral("%1 к.").arg(i + 1), this), row, column);
        grid->addWidget(m_modeBoxes[i], row, column + 1);
    }
    grid->setRowStretch(4, 1);
}

ModuleRequest DiscreteModesForm::readRequest(const ModuleSelection &selection) const
{
    return {{}, readModesInner(selection.module)};
}

ModuleRequest DiscreteModesForm::writeRequest(const ModuleSelection &selection) const
{
    QString modes;
    for (const QComboBox *box : m_modeBoxes) {
        // One unset input stops the whole write, because a character's position tells which input
        // it belongs to.
        if (box->currentIndex() < 0)
            return {ChannelTexts::NotAllFieldsFilled, {}};
        modes += QString::number(box->currentIndex());
    }
    return {{}, writeModesInner(selection.module, modes)};
}

void DiscreteModesForm::clear()
{
    for (QComboBox *box : m_modeBoxes)
        box->setCurrentIndex(-1);
}

void DiscreteModesForm::showModes(const QString &modes)
{
    // A character such as "2" selects index 1 and would be written back as "1".
    for (int i = 0; i < modes.size(); ++i)
        m_modeBoxes[i]->setCurrentIndex(modes.at(i) == QLatin1Char('0') ? 0 : 1);
}
