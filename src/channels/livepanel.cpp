#include "channels/livepanel.h"

#include "channels/analogchannels.h"
#include "channels/channeltexts.h"
#include "channels/fieldcolor.h"
#include "blocks/liverecords.h"
#include "livestate/stateanswer.h"
#include "ui/pagehost.h"
#include "widgets/named.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace zent;

namespace {

QLabel *caption(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::StyledPanel);
    return label;
}

// Any value other than Lime and Red leaves the field as it is, so the colour of the previous
// answer stays.
void paintIndicator(QLineEdit *field, Indicator color)
{
    if (color == Indicator::Lime)
        paintField(field, Colors::Lime);
    else if (color == Indicator::Red)
        paintField(field, Colors::Red);
}

// Sets the text only when it differs: a line edit lays its text out anew on every setText, and
// the state answer comes every second with mostly the same texts.
void showText(QLineEdit *field, const QString &text)
{
    if (field->text() != text)
        field->setText(text);
}

}  // namespace

// The panel is no widget itself: both blocks belong to the parent widget, and the panel keeps bare
// pointers to their fields. The builders must run here, because the other methods use those
// pointers without a null check. The host is held by reference and has to outlive the panel.
LivePanel::LivePanel(PageHost &host, QWidget *parent) : QObject(parent), m_host(host)
{
    m_inputsBlock = buildInputs(parent);
    m_outputsBlock = new QWidget(parent);
    auto *row = new QHBoxLayout(m_outputsBlock);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(buildOutputs(m_outputsBlock), 0, Qt::AlignTop);
    auto *line = new QFrame(m_outputsBlock);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    row->addWidget(line);
    row->addWidget(buildClock(m_outputsBlock), 0, Qt::AlignTop);
    row->addStretch(1);
}

QLineEdit *LivePanel::newField(const QString &name, int width, QWidget *parent)
{
    auto *field = named(new QLineEdit(parent), name);
    // The user can neither edit nor focus the field, so its text comes from the program alone.
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    field->setFixedWidth(width);
    return field;
}

QWidget *LivePanel::buildInputs(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    grid->addWidget(caption(QStringLiteral("ВИЛКОР-000"), box), 0, 0, 1, 4);
    // Position i in both lists belongs to channel i + 1. The names are spelled out because they
    // follow no single step: "Edit10" lies between the first two discrete names but belongs to the
    // first analog channel.
    const QStringList discrete000Names{QStringLiteral("Edit9"),  QStringLiteral("Edit11"),
                                       QStringLiteral("Edit12"), QStringLiteral("Edit13"),
                                       QStringLiteral("Edit14"), QStringLiteral("Edit15"),
                                       QStringLiteral("Edit16"), QStringLiteral("Edit17")};
    const QStringList analog000Names{QStringLiteral("Edit10"), QStringLiteral("Edit26"),
                                     QStringLiteral("Edit27"), QStringLiteral("Edit28"),
                                     QStringLiteral("Edit29"), QStringLiteral("Edit30"),
                                     QStringLiteral("Edit31"), QStringLiteral("Edit32")};
    for (int i = 0; i < 8; ++i) {
        m_discrete000Edits[i] = newField(discrete000Names.at(i), 80, box);
        m_analog000Edits[i] = newField(analog000Names.at(i), 72, box);
        grid->addWidget(new QLabel(QStringLiteral("%1к. (Дс%1)").arg(i + 1), box), 1 + i, 0);
        grid->addWidget(m_discrete000Edits[i], 1 + i, 1);
        grid->addWidget(new QLabel(QStringLiteral("%1к. (Ас%1)").arg(i + 1), box), 1 + i, 2);
        grid->addWidget(m_analog000Edits[i], 1 + i, 3);
    }
    // Row 0 holds the first caption and rows 1 to 8 its channels. Row 9 is the gap, row 10 the
    // second caption, rows 11 to 18 the channels of the second module, and row 19 takes the spare
    // height.
    grid->setRowMinimumHeight(9, 8);
    grid->addWidget(caption(QStringLiteral("ВИЛКОР-999"), box), 10, 0, 1, 4);
    for (int i = 0; i < 8; ++i) {
        // The names run from "Edit18" to "Edit25". The discrete numbers go on from the first
        // module, so channel 1 here is labelled Дс9.
        m_discrete999Edits[i] = newField(QStringLiteral("Edit%1").arg(18 + i), 80, box);
        grid->addWidget(new QLabel(QStringLiteral("%1к. (Дс%2)").arg(i + 1).arg(9 + i), box), 11 + i, 0);
        grid->addWidget(m_discrete999Edits[i], 11 + i, 1);
    }
    grid->setRowStretch(19, 1);
    return box;
}

QWidget *LivePanel::buildOutputs(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    for (int i = 0; i < 8; ++i) {
        m_outputEdits[i] = newField(QStringLiteral("Edit%1").arg(33 + i), 84, box);
        // The buttons' object names: Button11 and Button12 for the first output, then Button15,
        // Button16 and so on.
        const int onNumber = i == 0 ? 11 : 15 + 2 * (i - 1);
        auto *onButton =
            named(new QPushButton(QStringLiteral("Вкл."), box), QStringLiteral("Button%1").arg(onNumber));
        auto *offButton = named(new QPushButton(QStringLiteral("Выкл."), box),
                                QStringLiteral("Button%1").arg(onNumber + 1));
        for (QPushButton *button : {onButton, offButton})
            button->setFixedWidth(52);
        // Each switch button only asks for its command; the next polling tick sends it.
        connect(onButton, &QPushButton::clicked, this, [this, i] {
            emit commandRequested(liveCommand(LiveId::Output) + QString::number(i) + QLatin1Char('1'));
        });
        connect(offButton, &QPushButton::clicked, this, [this, i] {
            emit commandRequested(liveCommand(LiveId::Output) + QString::number(i) + QLatin1Char('0'));
        });
        grid->addWidget(new QLabel(QStringLiteral("Тк%1").arg(i + 1), box), i, 0);
        grid->addWidget(m_outputEdits[i], i, 1);
        grid->addWidget(onButton, i, 2);
        grid->addWidget(offButton, i, 3);
    }
    return box;
}

QWidget *LivePanel::buildClock(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new QLabel(QStringLiteral("Время"), box));
    m_clockEdit = newField(QStringLiteral("Edit41"), 122, box);
    column->addWidget(m_clockEdit);
    auto *setClockButton = named(new QPushButton(QStringLiteral("Установить"), box), "Button29");
    connect(setClockButton, &QPushButton::clicked, this, &LivePanel::setControllerClock);
    column->addWidget(setClockButton);
    column->addSpacing(8);
    m_guardEdit = newField(QStringLiteral("Edit42"), 122, box);
    // The guard and power texts are set once, here; afterwards only the background tells the
    // state, which is why clear() leaves these texts alone.
    m_guardEdit->setText(ChannelTexts::Guard);
    m_guardEdit->setAlignment(Qt::AlignCenter);
    m_powerEdit = newField(QStringLiteral("Edit43"), 122, box);
    m_powerEdit->setText(ChannelTexts::Power);
    m_powerEdit->setAlignment(Qt::AlignCenter);
    column->addWidget(m_guardEdit);
    column->addWidget(m_powerEdit);
    column->addSpacing(8);
    m_slowPollingCheck = named(new QCheckBox(QStringLiteral("Уменьшить\nчастоту опроса"), box), "CheckBox58");
    // The tick is passed on as a signal, and slowPolling() gives the same state to a caller that
    // asks later.
    connect(m_slowPollingCheck, &QCheckBox::toggled, this, &LivePanel::slowPollingToggled);
    column->addWidget(m_slowPollingCheck);
    return box;
}

bool LivePanel::slowPolling() const
{
    return m_slowPollingCheck->isChecked();
}

// The indicators are painted for every answer, whatever pieces it has. The pieces are then handled
// in their order, so a later piece for the same field replaces what an earlier one showed.
void LivePanel::showStateAnswer(const QString &answer)
{
    const StateAnswer state = parseStateAnswer(answer);
    paintIndicator(m_guardEdit, guardColor(state.guard));
    paintIndicator(m_powerEdit, powerColor(state.power));
    for (const QString &piece : state.pieces) {
        // The module test comes first: a piece counts as a date only when it is not a module piece
        // and begins with "D". Other pieces are passed over.
        if (isModulePiece(piece)) {
            showModulePiece(piece);
        } else if (piece.startsWith(QLatin1Char('D'))) {
            // The date piece is combined with the time held elsewhere in the same answer. When no
            // text can be made of them, the clock keeps what it showed before.
            if (const std::optional<QString> text = datePieceText(piece, state.time))
                m_clockEdit->setText(*text);
        }
    }
}

void LivePanel::showModulePiece(const QString &piece)
{
    const ModulePiece module = parseModulePiece(piece);
    // An address other than "000" is shown in the fields of module 999, which has no analog fields
    // here.
    const bool isModule000 = module.address == QLatin1String("000");
    const std::array<QLineEdit *, 8> &discrete = isModule000 ? m_discrete000Edits : m_discrete999Edits;
    // Every field of the module shows what this piece carries; a field it does not fill is emptied.
    for (int i = 0; i < int(discrete.size()); ++i) {
        QString text;
        // With an error text, or for a channel beyond the end of the piece, the text stays empty.
        // A piece with five discrete states thus fills channels 1 to 5 and empties 6 to 8.
        if (module.errorText.isEmpty() && i < module.discrete.size())
            text =
                discreteClosed(module.discrete.at(i)) ? ChannelTexts::InputClosed : ChannelTexts::InputOpen;
        showText(discrete[i], text);
    }
    if (isModule000) {
        for (int i = 0; i < int(m_analog000Edits.size()); ++i) {
            QLineEdit *edit = m_analog000Edits[i];
            // A module error empties the analog field but emits no liveValueRead, unlike a piece
            // that is merely cut short. The field's colour is not touched either.
            if (!module.errorText.isEmpty()) {
                showText(edit, QString());
                continue;
            }
            // A piece cut before this channel leaves its field empty and its value unknown, so
            // that no calculation uses the reading of an earlier answer.
            if (i >= module.analog.size()) {
                showText(edit, QString());
                emit liveValueRead(i + 1, NoValue);
                continue;
            }
            const QString &field = module.analog.at(i);
            showText(edit, field);
            // The colour follows analogNormal alone, apart from whether the text converts to a
            // number. A field painted red earlier gets its normal background back here once its
            // reading is normal again.
            if (analogNormal(field))
                clearFieldColor(edit);
            else
                paintField(edit, Colors::Red);
            // Channels are counted from 1 in the signal, so index 0 is announced as channel 1. A
            // text that is not a number is still shown above, but goes out as NoValue.
            emit liveValueRead(i + 1, analogValue(field).value_or(NoValue));
        }
    }
    // The error is logged once for the piece, after the loops, and not once for each channel.
    if (!module.errorText.isEmpty())
        m_host.appendLog(module.address + QLatin1Char(' ') + module.errorText, Colors::Red);
}

void LivePanel::showOutputAnswer(const QString &answer)
{
    const std::optional<OutputAnswer> output = parseOutputAnswer(answer);
    // An answer without an output state is dropped whole, even when it tells whether the command
    // was carried out.
    if (!output || !output->state)
        return;
    // The index counts from 0, and at() throws for one above 7 instead of reaching past the array.
    QLineEdit *field = m_outputEdits.at(output->index);
    // Only "0" means open; any other state character is shown as closed.
    if (*output->state == QLatin1Char('0')) {
        field->setText(ChannelTexts::OutputOpen);
        paintField(field, Colors::Red);
    } else {
        field->setText(ChannelTexts::OutputClosed);
        paintField(field, Colors::Lime);
    }
    // Whether the controller carried the command out is kept with the field as its tip.
    if (output->done)
        field->setToolTip(*output->done ? ChannelTexts::CommandDone : ChannelTexts::CommandNotDone);
}

void LivePanel::setControllerClock()
{
    emit commandRequested(liveCommand(LiveId::Clock)
                          + controllerDateTimeText(QDateTime::currentDateTime(), false));
}

void LivePanel::clear()
{
    // The array holds pointers to the groups, so the loop goes through the members themselves
    // without copying them. The tips are emptied for all four groups, though only the outputs are
    // given one here.
    for (const std::array<QLineEdit *, 8> *group :
         {&m_discrete000Edits, &m_analog000Edits, &m_discrete999Edits, &m_outputEdits})
        for (QLineEdit *field : *group) {
            field->clear();
            field->setToolTip(QString());
            clearFieldColor(field);
        }
    // The tick for slow polling is left as the user set it, and no liveValueRead is emitted for
    // the emptied channels.
    m_clockEdit->clear();
    clearFieldColor(m_guardEdit);
    clearFieldColor(m_powerEdit);
}
