/*
 * Builds the pressure control tab and carries its setpoints between the widgets and the
 * 35-character block. A read empties the widgets and sends the read command; the answer arrives
 * later through the route set up in registerRoutes and fills just the fields parseKoralPc found. A
 * write goes the other way: the widgets' texts are gathered into KoralPcValues and the built block
 * follows the record's write head. The page keeps no copy of the setpoints, so the widgets are
 * their only state.
 */
#include "pumps/koralpcpage.h"

#include "ui/pagehost.h"
#include "blocks/blockcatalogue.h"
#include "link/answerroutes.h"
#include "pumps/koralpcblock.h"
#include "pumps/pumptexts.h"
#include "widgets/fieldbinding.h"
#include "widgets/maskedit.h"
#include "widgets/named.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace zent;

namespace {

// Hands the widget back in its own type, so creating, naming and sizing fit in one assignment
// without a cast.
template <typename T>
T *fixedWidth(T *widget, int width)
{
    widget->setFixedWidth(width);
    return widget;
}

}  // namespace

KoralPcPage::KoralPcPage(PageHost &host, QWidget *parent) : QWidget(parent), m_host(host)
{
    setObjectName(QStringLiteral("TabSheet10"));

    // A setpoint's edit is bound to its field of the block: it takes only what the field takes.
    struct Row {
        const char *caption;
        const char *name;
        const char *field;
    };
    // Row i belongs to m_pressureEdits[i] and to pressures[i] of the block structures, so the rows
    // must stay in block order; swapping two would put captions on the wrong setpoints.
    static const Row pressureRows[KoralPcPressureCount] = {
        {"3. Значение поддерживаемого давления, кг/см2", "MaskEdit14", "koral-pch.setPressure"},
        {"4. макс. отклонение от значения поддерживаемого давления, в кг/см2", "MaskEdit15",
         "koral-pch.deviation"},
        {"5. Нижний аварийный уровень, кг/см2", "MaskEdit16", "koral-pch.lowerAlarm"},
        {"6. Верхний аварийный уровень, кг/см2", "MaskEdit17", "koral-pch.upperAlarm"},
    };
    struct ValueRow {
        const char *caption;
        const char *name;
        const char *field;
    };
    // These rows share their index with m_valueEdits and KoralPcValueWidths: row 0 is setpoint 8,
    // three characters wide.
    static const ValueRow valueRows[KoralPcValueCount] = {
        {"8. Период формирования управляющего воздействия, сек", "Edit88", "koral-pch.period"},
        {"9. Величина управляющего воздействия, 1-15 ед.", "Edit89", "koral-pch.step"},
        {"10. Время гидроудара, сек", "Edit90", "koral-pch.hammerTime"},
        {"11. Значение выходов, уст. при включении доп.  насоса, 0-15 ед.", "Edit91", "koral-pch.outputsOn"},
        {"12. Значение выходов, уст. при выключении доп. насоса, 0-15 ед.", "Edit92", "koral-pch.outputsOff"},
        {"13. Максимальное кол-во одновременно запущенных насосов \n"
         "(за исключением насоса под управлением ПЧ)",
         "Edit93", "koral-pch.mostPumps"},
    };

    auto *panel = new QWidget;
    auto *grid = new QGridLayout(panel);
    grid->setColumnStretch(0, 1);
    m_rotationBox = named(new QCheckBox(QStringLiteral("1. Разрешить ротацию"), panel), "CheckBox49");
    m_rotationBox->setLayoutDirection(Qt::RightToLeft);  // caption on the left of the box
    bindCheckBox(m_rotationBox, QStringLiteral("koral-pch.rotation"));
    grid->addWidget(m_rotationBox, 0, 0, Qt::AlignAbsolute | Qt::AlignLeft);
    // The other setpoints one per row: the caption on the left, the box on the right.
    const auto addRow = [grid, panel](const QString &caption, QWidget *box) {
        auto *label = new QLabel(caption, panel);
        label->setWordWrap(true);
        label->setBuddy(box);
        // Taken once, before the label goes in, because adding the label raises rowCount. The
        // check box fills row 0, so the first setpoint lands in row 1.
        const int row = grid->rowCount();
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1, Qt::AlignTop);
    };

    m_sensorRangeEdit = fixedWidth(named(new MaskEdit(QStringLiteral("0,00;0;*"), panel), "MaskEdit12"), 72);
    bindMaskEdit(m_sensorRangeEdit, QStringLiteral("koral-pch.sensor"));
    addRow(QStringLiteral("2. Тип датчика давления, Мпа "), m_sensorRangeEdit);
    for (int i = 0; i < KoralPcPressureCount; ++i) {
        m_pressureEdits[i] =
            fixedWidth(named(new MaskEdit(QStringLiteral("00,00;0;*"), panel), pressureRows[i].name), 72);
        bindMaskEdit(m_pressureEdits[i], QLatin1String(pressureRows[i].field));
        // The captions are Cyrillic and need decoding as UTF-8; the field keys are plain ASCII,
        // for which Latin-1 is enough.
        addRow(QString::fromUtf8(pressureRows[i].caption), m_pressureEdits[i]);
    }
    m_channelBox = fixedWidth(named(new QComboBox(panel), "ComboBox16"), 72);
    // The items run from 1, the indexes from 0: channel 3 is index 2.
    for (int i = 1; i <= 8; ++i)
        m_channelBox->addItem(QString::number(i));
    bindComboBox(m_channelBox, QStringLiteral("koral-pch.channel"));
    addRow(QStringLiteral("7. Номер аналогового канала управляющего датчика (1-8)"), m_channelBox);
    for (int i = 0; i < KoralPcValueCount; ++i) {
        m_valueEdits[i] = fixedWidth(named(new QLineEdit(panel), valueRows[i].name), 72);
        bindEdit(m_valueEdits[i], QLatin1String(valueRows[i].field));
        addRow(QString::fromUtf8(valueRows[i].caption), m_valueEdits[i]);
    }
    // The row after the last setpoint is empty and takes the spare height, which keeps the
    // setpoints together at the top.
    grid->setRowStretch(grid->rowCount(), 1);

    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area takes ownership of the panel, which was created without a parent. The
    // panel's layout has to be in place before this call.
    scroll->setWidget(panel);

    m_readButton = named(new QPushButton(QStringLiteral("Прочитать"), this), "Прочитать");
    m_writeButton = named(new QPushButton(QStringLiteral("Записать"), this), "Записать");
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_readButton);
    buttons->addWidget(m_writeButton);

    auto *page = new QVBoxLayout(this);
    page->addWidget(scroll, 1);
    page->addLayout(buttons);

    connect(m_readButton, &QPushButton::clicked, this, &KoralPcPage::readSetpoints);
    connect(m_writeButton, &QPushButton::clicked, this, &KoralPcPage::writeSetpoints);
}

void KoralPcPage::registerRoutes(AnswerRoutes &routes)
{
    // The handler captures this page, so it must not be run after the page is destroyed.
    routes.showBlock(BlockId::KoralPc, [this](const QString &answer) { showKoralPcBlock(answer); });
}

// The channel list goes back to its first item, channel 1, and not to "none chosen".
void KoralPcPage::clear()
{
    m_rotationBox->setChecked(false);
    m_sensorRangeEdit->clearEntry();
    for (MaskEdit *edit : m_pressureEdits)
        edit->clearEntry();
    m_channelBox->setCurrentIndex(0);
    for (QLineEdit *edit : m_valueEdits)
        edit->clear();
}

void KoralPcPage::readSetpoints()
{
    // Emptied before the request, so a field the answer lacks shows as empty instead of keeping a
    // value from an earlier read.
    clear();
    m_host.sendCommand(blockRecord(BlockId::KoralPc).read);
}

void KoralPcPage::writeSetpoints()
{
    // Without a chosen item the block would carry channel "0", which names no channel.
    if (m_channelBox->currentIndex() < 0) {
        // The index is -1 after a read whose channel digit was 0 or 9, until the user picks an
        // item.
        m_host.dialogs().errorBox(PumpText::NoChannelSelected);
        return;
    }
    KoralPcValues values;
    values.rotation = m_rotationBox->isChecked();
    values.sensor = m_sensorRangeEdit->enteredText();
    for (int i = 0; i < KoralPcPressureCount; ++i)
        values.pressures[i] = m_pressureEdits[i]->enteredText();
    values.channelIndex = m_channelBox->currentIndex();
    // buildKoralPc keeps the last characters of a text that is too long: "123" for the
    // two-character setpoint 9 would go out as "23".
    for (int i = 0; i < KoralPcValueCount; ++i)
        values.values[i] = m_valueEdits[i]->text();
    m_host.sendCommand(blockRecord(BlockId::KoralPc).writeHead + buildKoralPc(values));
}

void KoralPcPage::showKoralPcBlock(const QString &answer)
{
    // The block starts after the answer's first five characters, so block position 1 is answer
    // index 5. A shorter answer gives an empty block.
    const KoralPcRead read = parseKoralPc(answer.mid(5));
    if (read.rotation)
        m_rotationBox->setChecked(*read.rotation);
    if (read.sensor)
        m_sensorRangeEdit->setEnteredText(*read.sensor);
    for (int i = 0; i < KoralPcPressureCount; ++i)
        if (read.pressures[i])
            m_pressureEdits[i]->setEnteredText(*read.pressures[i]);
    // An index of -1 leaves the list without a choice, and writeSetpoints then refuses to send.
    if (read.channelIndex)
        m_channelBox->setCurrentIndex(*read.channelIndex);
    for (int i = 0; i < KoralPcValueCount; ++i)
        if (read.values[i])
            m_valueEdits[i]->setText(*read.values[i]);
    // Reported last: the rotation, sensor and pressures stand before the channel position, so
    // those that were read stay on display behind the message.
    if (read.error)
        m_host.dialogs().messageBox(PumpText::ReadError);
}
