#include "channels/livepanel.h"

#include "ui/pagehost.h"
#include "channels/channeltexts.h"
#include "channels/fieldcolor.h"
#include "channels/stateanswer.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using zent::analogNormal;
using zent::analogValue;
using zent::controllerDateTimeText;
using zent::datePieceText;
using zent::discreteClosed;
using zent::guardColor;
using zent::Indicator;
using zent::isModulePiece;
using zent::ModulePiece;
using zent::NoValue;
using zent::OutputAnswer;
using zent::parseModulePiece;
using zent::parseOutputAnswer;
using zent::parseStateAnswer;
using zent::powerColor;
using zent::StateAnswer;
using zent::Vilkor;
namespace ChannelTexts = zent::ChannelTexts;
namespace Colors = zent::Colors;

namespace {

const QString OutputCommand = QStringLiteral("!ZECW");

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

LivePanel::LivePanel(PageHost &host, QString &slot, Vilkor &values, QWidget *parent)
    : QObject(parent), m_host(host), temp_komand(slot), vilkor(values)
{
    m_inputs = buildInputs(parent);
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
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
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
    const QStringList discrete000{QStringLiteral("Edit9"),  QStringLiteral("Edit11"),
                                  QStringLiteral("Edit12"), QStringLiteral("Edit13"),
                                  QStringLiteral("Edit14"), QStringLiteral("Edit15"),
                                  QStringLiteral("Edit16"), QStringLiteral("Edit17")};
    const QStringList analog000{QStringLiteral("Edit10"), QStringLiteral("Edit26"), QStringLiteral("Edit27"),
                                QStringLiteral("Edit28"), QStringLiteral("Edit29"), QStringLiteral("Edit30"),
                                QStringLiteral("Edit31"), QStringLiteral("Edit32")};
    for (int i = 0; i < 8; ++i) {
        m_discrete000 << newField(discrete000.at(i), 80, box);
        m_analog000 << newField(analog000.at(i), 72, box);
        grid->addWidget(new QLabel(QStringLiteral("%1к. (Дс%1)").arg(i + 1), box), 1 + i, 0);
        grid->addWidget(m_discrete000.last(), 1 + i, 1);
        grid->addWidget(new QLabel(QStringLiteral("%1к. (Ас%1)").arg(i + 1), box), 1 + i, 2);
        grid->addWidget(m_analog000.last(), 1 + i, 3);
    }
    grid->setRowMinimumHeight(9, 8);
    grid->addWidget(caption(QStringLiteral("ВИЛКОР-999"), box), 10, 0, 1, 4);
    for (int i = 0; i < 8; ++i) {
        m_discrete999 << newField(QStringLiteral("Edit%1").arg(18 + i), 80, box);
        grid->addWidget(new QLabel(QStringLiteral("%1к. (Дс%2)").arg(i + 1).arg(9 + i), box), 11 + i, 0);
        grid->addWidget(m_discrete999.last(), 11 + i, 1);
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
        m_outputs << newField(QStringLiteral("Edit%1").arg(33 + i), 84, box);
        const int on = i == 0 ? 11 : 15 + 2 * (i - 1);
        auto *onButton = new QPushButton(QStringLiteral("Вкл."), box);
        onButton->setObjectName(QStringLiteral("Button%1").arg(on));
        auto *offButton = new QPushButton(QStringLiteral("Выкл."), box);
        offButton->setObjectName(QStringLiteral("Button%1").arg(on + 1));
        for (QPushButton *b : {onButton, offButton})
            b->setFixedWidth(52);
        // Each switch button only fills the slot; the next polling tick sends it.
        connect(onButton, &QPushButton::clicked, this,
                [this, i] { temp_komand = OutputCommand + QString::number(i) + QLatin1Char('1'); });
        connect(offButton, &QPushButton::clicked, this,
                [this, i] { temp_komand = OutputCommand + QString::number(i) + QLatin1Char('0'); });
        grid->addWidget(new QLabel(QStringLiteral("Тк%1").arg(i + 1), box), i, 0);
        grid->addWidget(m_outputs.last(), i, 1);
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
    Edit41 = newField(QStringLiteral("Edit41"), 122, box);
    column->addWidget(Edit41);
    Button29 = new QPushButton(QStringLiteral("Установить"), box);
    Button29->setObjectName(QStringLiteral("Button29"));
    connect(Button29, &QPushButton::clicked, this, &LivePanel::Button29Click);
    column->addWidget(Button29);
    column->addSpacing(8);
    Edit42 = newField(QStringLiteral("Edit42"), 122, box);
    Edit42->setText(ChannelTexts::Guard);
    Edit42->setAlignment(Qt::AlignCenter);
    Edit43 = newField(QStringLiteral("Edit43"), 122, box);
    Edit43->setText(ChannelTexts::Power);
    Edit43->setAlignment(Qt::AlignCenter);
    column->addWidget(Edit42);
    column->addWidget(Edit43);
    column->addSpacing(8);
    CheckBox58 = new QCheckBox(QStringLiteral("Уменьшить\nчастоту опроса"), box);
    CheckBox58->setObjectName(QStringLiteral("CheckBox58"));
    column->addWidget(CheckBox58);
    return box;
}

void LivePanel::showStateAnswer(const QString &s)
{
    const StateAnswer state = parseStateAnswer(s);
    paintIndicator(Edit42, guardColor(state.guard));
    paintIndicator(Edit43, powerColor(state.power));
    for (const QString &piece : state.pieces) {
        if (isModulePiece(piece)) {
            ras_VILKOR(piece);
        } else if (piece.startsWith(QLatin1Char('D'))) {
            if (const std::optional<QString> text = datePieceText(piece, state.time))
                Edit41->setText(*text);
        }
    }
}

void LivePanel::ras_VILKOR(const QString &piece)
{
    const ModulePiece m = parseModulePiece(piece);
    const bool m000 = m.address == QLatin1String("000");
    const QVector<QLineEdit *> &discrete = m000 ? m_discrete000 : m_discrete999;
    // Every field of the module shows what this piece carries; a field it does not fill is emptied.
    for (int i = 0; i < discrete.size(); ++i) {
        QString text;
        if (m.errorText.isEmpty() && i < m.discrete.size())
            text = discreteClosed(m.discrete.at(i)) ? ChannelTexts::Zamknut : ChannelTexts::Razomknut;
        showText(discrete[i], text);
    }
    if (m000) {
        for (int i = 0; i < m_analog000.size(); ++i) {
            if (!m.errorText.isEmpty()) {
                showText(m_analog000[i], QString());
                continue;
            }
            // A piece cut before this channel leaves its field empty and its value unknown, so
            // that no calculation uses the reading of an earlier answer.
            if (i >= m.analog.size()) {
                showText(m_analog000[i], QString());
                vilkor[i + 1].tek = NoValue;
                continue;
            }
            const QString &field = m.analog.at(i);
            showText(m_analog000[i], field);
            if (analogNormal(field))
                clearFieldColor(m_analog000[i]);
            else
                paintField(m_analog000[i], Colors::Red);
            vilkor[i + 1].tek = analogValue(field).value_or(NoValue);
        }
    }
    if (!m.errorText.isEmpty())
        m_host.appendLog(m.address + QLatin1Char(' ') + m.errorText, Colors::Red);
}

void LivePanel::showOutputAnswer(const QString &s)
{
    const std::optional<OutputAnswer> answer = parseOutputAnswer(s);
    if (!answer || !answer->state)
        return;
    QLineEdit *field = m_outputs.at(answer->index);
    if (*answer->state == QLatin1Char('0')) {
        field->setText(ChannelTexts::Razomknuto);
        paintField(field, Colors::Red);
    } else {
        field->setText(ChannelTexts::Zamknuto);
        paintField(field, Colors::Lime);
    }
    // Whether the controller carried the command out is kept with the field as its tip.
    if (answer->done)
        field->setToolTip(*answer->done ? ChannelTexts::Vypolneno : ChannelTexts::NeVypolneno);
}

void LivePanel::Button29Click()
{
    temp_komand = QStringLiteral("!ZECD") + controllerDateTimeText(QDateTime::currentDateTime(), false);
}

void LivePanel::clear()
{
    for (const QVector<QLineEdit *> *group : {&m_discrete000, &m_analog000, &m_discrete999, &m_outputs})
        for (QLineEdit *field : *group) {
            field->clear();
            field->setToolTip(QString());
            clearFieldColor(field);
        }
    Edit41->clear();
    clearFieldColor(Edit42);
    clearFieldColor(Edit43);
}
