/*
 * Shows the setpoint block of the pump control as editable widgets and turns the widgets back into
 * a block to write. A read empties the widgets and sends the block's read command; the answer
 * comes in separately, through the route set in registerRoutes, and showKoralKBlock fills in only
 * the fields the block holds. A write gathers the widgets into KoralKValues, stops at a level or
 * channel it cannot write, and otherwise sends the write head followed by the built block. Both
 * directions take the level edits from levelEditsInBlockOrder, so they agree on which edit belongs
 * to which place. The pump control box decides which groups can be edited, not what is written.
 */
#include "pumps/koralkpage.h"

#include "ui/pagehost.h"
#include "blocks/blockcatalogue.h"
#include "link/answerroutes.h"
#include "pumps/koralkblock.h"
#include "pumps/pumptexts.h"
#include "pumps/radiogroup.h"
#include "blocks/fielddescription.h"
#include "widgets/fieldbinding.h"
#include "widgets/maskedit.h"
#include "widgets/named.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace zent;

namespace {

QLineEdit *levelEdit(const char *name, QWidget *parent)
{
    auto *edit = named(new QLineEdit(parent), name);
    edit->setFixedWidth(64);
    return edit;
}

}  // namespace

// The columns have to be built before the connects: buildLeftColumn creates m_pumpControlBox and
// m_levelsGroup, which are null until then.
KoralKPage::KoralKPage(PageHost &host, QWidget *parent) : QWidget(parent), m_host(host)
{
    setObjectName(QStringLiteral("TabSheet7"));

    // The panel starts without a parent; the scroll area takes ownership of it in setWidget().
    auto *panel = new QWidget;
    auto *columns = new QHBoxLayout(panel);
    columns->addWidget(buildLeftColumn(), 0, Qt::AlignTop);
    columns->addWidget(buildRightColumn(), 1, Qt::AlignTop);
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(panel);

    m_readButton = named(new QPushButton(QStringLiteral("Прочитать"), this), "Button45");
    m_writeButton = named(new QPushButton(QStringLiteral("Записать"), this), "Button46");
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_readButton);
    buttons->addWidget(m_writeButton);

    // The buttons go below the scroll area, not into it, so they stay in view however far the
    // panel is scrolled.
    auto *page = new QVBoxLayout(this);
    page->addWidget(scroll, 1);
    page->addLayout(buttons);

    connect(m_readButton, &QPushButton::clicked, this, &KoralKPage::readSetpoints);
    connect(m_writeButton, &QPushButton::clicked, this, &KoralKPage::writeSetpoints);
    // Only a change of state runs the handler, as when the tool sets the box itself.
    connect(m_pumpControlBox, &QCheckBox::toggled, this, &KoralKPage::updateSetpointGroupsEnabled);

    // The box was built before its handler was connected, so no toggle has set the groups yet.
    // Only the levels start out disabled; the other groups follow the box from the first run of
    // updateSetpointGroupsEnabled.
    m_levelsGroup->setEnabled(false);
}

// The column is returned without a parent and gets one when the constructor adds it to the panel's
// layout. The levels group, also made without a parent, is taken over by this column's layout in
// the same way.
QWidget *KoralKPage::buildLeftColumn()
{
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pumpControlBox =
        named(new QCheckBox(QStringLiteral("Включить управление насосами"), column), "CheckBox8");
    bindCheckBox(m_pumpControlBox, QStringLiteral("koral-k.enabled"));
    layout->addWidget(m_pumpControlBox);
    layout->addWidget(buildLevelsGroup());

    m_rotationBox = named(new QCheckBox(QStringLiteral("Ротация"), column), "CheckBox9");
    bindCheckBox(m_rotationBox, QStringLiteral("koral-k.rotation"));
    layout->addWidget(m_rotationBox);

    m_sensorGroup = named(new QGroupBox(QStringLiteral("Датчик"), column), "GroupBox1");
    // The mask has three digit places, the same number as the block's positions 3-5; the comma
    // belongs to the mask and is not part of the field.
    m_sensorRangeEdit = named(new MaskEdit(QStringLiteral("0,00;0;*"), m_sensorGroup), "MaskEdit13");
    m_sensorRangeEdit->setFixedWidth(64);
    bindMaskEdit(m_sensorRangeEdit, QStringLiteral("koral-k.sensor"));
    auto *sensor = new QHBoxLayout(m_sensorGroup);
    sensor->addWidget(m_sensorRangeEdit);
    sensor->addWidget(new QLabel(QStringLiteral("МПа"), m_sensorGroup));
    sensor->addStretch(1);
    layout->addWidget(m_sensorGroup);

    m_modeGroup = named(new QGroupBox(QStringLiteral("Режим"), column), "GroupBox2");
    // Radio buttons with the same parent exclude each other. A group box for each pair keeps the
    // mode apart from the reporting choice, and checking one button is enough to release its
    // partner.
    m_pumpingStationButton = named(new QRadioButton(m_modeGroup), "RadioButton1");
    m_towerButton = named(new QRadioButton(m_modeGroup), "RadioButton2");
    bindChoiceButtons({m_pumpingStationButton, m_towerButton}, QStringLiteral("koral-k.mode"));
    auto *mode = new QHBoxLayout(m_modeGroup);
    mode->addWidget(m_pumpingStationButton);
    mode->addWidget(m_towerButton);
    mode->addStretch(1);
    layout->addWidget(m_modeGroup);

    m_reportingGroup = named(new QGroupBox(QStringLiteral("Передача по уровню"), column), "GroupBox4");
    m_reportingForbiddenButton = named(new QRadioButton(m_reportingGroup), "RadioButton3");
    m_reportingAllowedButton = named(new QRadioButton(m_reportingGroup), "RadioButton4");
    bindChoiceButtons({m_reportingForbiddenButton, m_reportingAllowedButton},
                      QStringLiteral("koral-k.reporting"));
    m_reportingForbiddenButton->setChecked(true);
    auto *reporting = new QHBoxLayout(m_reportingGroup);
    reporting->addWidget(m_reportingForbiddenButton);
    reporting->addWidget(m_reportingAllowedButton);
    reporting->addStretch(1);
    layout->addWidget(m_reportingGroup);
    return column;
}

// Builds one grid line per level, with the lower and the upper edit side by side. The order of the
// table matters beyond the looks: a row's index is its index in m_lowerLevelEdits and
// m_upperLevelEdits, from which levelEditsInBlockOrder picks the numbered rows and the alarm row.
QGroupBox *KoralKPage::buildLevelsGroup()
{
    // Each level's edit is bound to its field of the block: digits only, no more than the block keeps.
    struct LevelRow {
        const char *caption;
        const char *lowerName;
        const char *upperName;
        const char *lowerField;
        const char *upperField;
    };
    static const LevelRow rows[LevelRowCount] = {
        {"1.", "Edit46", "Edit47", "koral-k.level1.lower", "koral-k.level1.upper"},
        {"2.", "Edit48", "Edit49", "koral-k.level2.lower", "koral-k.level2.upper"},
        {"3.", "Edit50", "Edit51", "koral-k.level3.lower", "koral-k.level3.upper"},
        {"4.", "Edit52", "Edit53", "koral-k.level4.lower", "koral-k.level4.upper"},
        {"5.", "Edit54", "Edit55", "koral-k.level5.lower", "koral-k.level5.upper"},
        {"6.", "Edit56", "Edit57", "koral-k.level6.lower", "koral-k.level6.upper"},
        {"Авар.", "Edit58", "Edit59", "koral-k.alarm.lower", "koral-k.alarm.upper"},
    };

    m_levelsGroup = named(new QGroupBox(QStringLiteral("Уровни (См)")), "GroupBox3");
    auto *grid = new QGridLayout(m_levelsGroup);
    grid->addWidget(new QLabel(QStringLiteral("Нижний"), m_levelsGroup), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Верхний"), m_levelsGroup), 0, 2);
    for (int row = 0; row < LevelRowCount; ++row) {
        m_lowerLevelEdits[row] = levelEdit(rows[row].lowerName, m_levelsGroup);
        m_upperLevelEdits[row] = levelEdit(rows[row].upperName, m_levelsGroup);
        bindEdit(m_lowerLevelEdits[row], QLatin1String(rows[row].lowerField));
        bindEdit(m_upperLevelEdits[row], QLatin1String(rows[row].upperField));
        grid->addWidget(new QLabel(QString::fromUtf8(rows[row].caption), m_levelsGroup), row + 1, 0);
        grid->addWidget(m_lowerLevelEdits[row], row + 1, 1);
        grid->addWidget(m_upperLevelEdits[row], row + 1, 2);
    }
    return m_levelsGroup;
}

QWidget *KoralKPage::buildRightColumn()
{
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *delayLabel = new QLabel(QStringLiteral("Задержка управления по пересечению уровня (сек)"), column);
    delayLabel->setWordWrap(true);
    m_delayEdit = named(new QLineEdit(column), "Edit62");
    m_delayEdit->setFixedWidth(64);
    bindEdit(m_delayEdit, QStringLiteral("koral-k.delay"));
    auto *delay = new QHBoxLayout;
    delay->addWidget(delayLabel, 1);
    delay->addWidget(m_delayEdit, 0, Qt::AlignTop);
    layout->addLayout(delay);

    auto *note = new QGroupBox(column);
    auto *noteText = new QLabel(
        QStringLiteral("Если Датчик ниже 1 МПа, индикатор будет показывать в метрах (h) (уровни указать в "
                       "сантиметрах водяного столба).\n\nЕсли датчик от 1 МПа да 6 МПа, индикатор будет "
                       "показывать в атмосферах (d) (уровни указать в дециметрах водяного столба)."),
        note);
    noteText->setWordWrap(true);
    (new QVBoxLayout(note))->addWidget(noteText);
    layout->addWidget(note);

    layout->addWidget(buildZent65Group());
    return column;
}

QGroupBox *KoralKPage::buildZent65Group()
{
    m_zent65Group = named(new QGroupBox(QStringLiteral("Для ЗЕНТ 65")), "GroupBox7");
    auto *layout = new QVBoxLayout(m_zent65Group);

    // The captions come from the choices in the field's description, so their order there fixes
    // the item index: the block's "0" is shown as item 0 and anything else as item 1.
    m_driveModeGroup =
        named(new RadioGroup(QStringLiteral("Режим управления"),
                             boundDescription(QStringLiteral("koral-k.driveMode")).choices, m_zent65Group),
              "RadioGroup1");
    bindChoiceButtons(m_driveModeGroup->buttons(), QStringLiteral("koral-k.driveMode"));
    m_driveModeGroup->setItemIndex(0);
    layout->addWidget(m_driveModeGroup);

    m_controllingSensorGroup = named(new QGroupBox(QStringLiteral("Управление"), m_zent65Group), "GroupBox5");
    m_analogSensorButton = named(new QRadioButton(m_controllingSensorGroup), "RadioButton5");
    m_discreteSensorButton = named(new QRadioButton(m_controllingSensorGroup), "RadioButton6");
    bindChoiceButtons({m_analogSensorButton, m_discreteSensorButton}, QStringLiteral("koral-k.sensorKind"));
    m_analogSensorButton->setChecked(true);
    auto *control = new QHBoxLayout(m_controllingSensorGroup);
    control->addWidget(m_analogSensorButton);
    control->addWidget(m_discreteSensorButton);
    control->addStretch(1);
    layout->addWidget(m_controllingSensorGroup);

    struct Output {
        const char *caption;
        const char *name;
        const char *field;
    };
    // The index in this table is the index in the outputs of KoralKRead and KoralKValues, so the
    // order must stay "ТК1" to "ТК8". The block itself splits them: the first four are at
    // positions 63-66, the last four at 74-77.
    static const Output outputs[KoralKOutputCount] = {
        {"ТК1", "CheckBox13", "koral-k.tk1"}, {"ТК2", "CheckBox14", "koral-k.tk2"},
        {"ТК3", "CheckBox15", "koral-k.tk3"}, {"ТК4", "CheckBox16", "koral-k.tk4"},
        {"ТК5", "CheckBox36", "koral-k.tk5"}, {"ТК6", "CheckBox37", "koral-k.tk6"},
        {"ТК7", "CheckBox38", "koral-k.tk7"}, {"ТК8", "CheckBox39", "koral-k.tk8"},
    };
    m_outputsGroup = named(new QGroupBox(QStringLiteral("Дискретные выходы"), m_zent65Group), "GroupBox6");
    auto *outputGrid = new QGridLayout(m_outputsGroup);
    for (int i = 0; i < KoralKOutputCount; ++i) {
        m_outputBoxes[i] =
            named(new QCheckBox(QString::fromUtf8(outputs[i].caption), m_outputsGroup), outputs[i].name);
        bindCheckBox(m_outputBoxes[i], QLatin1String(outputs[i].field));
        outputGrid->addWidget(m_outputBoxes[i], i / 4, i % 4);
    }
    layout->addWidget(m_outputsGroup);

    m_channelBox = named(new QComboBox(m_zent65Group), "ComboBox18");
    // The items must stay "1" to "8" in this order, since the page passes only the index on: item
    // 0 is channel 1, item 7 is channel 8.
    for (int i = 1; i <= 8; ++i)
        m_channelBox->addItem(QString::number(i));
    bindComboBox(m_channelBox, QStringLiteral("koral-k.channel"));
    auto *channel = new QHBoxLayout;
    channel->addWidget(new QLabel(QStringLiteral("Номер канала АС"), m_zent65Group));
    channel->addWidget(m_channelBox);
    channel->addStretch(1);
    layout->addLayout(channel);

    auto *pumpsLabel =
        new QLabel(QStringLiteral("Максимальное кол-во одновременно запущенных насосов"), m_zent65Group);
    pumpsLabel->setWordWrap(true);
    m_mostPumpsEdit = named(new QLineEdit(m_zent65Group), "Edit84");
    m_mostPumpsEdit->setFixedWidth(64);
    bindEdit(m_mostPumpsEdit, QStringLiteral("koral-k.mostPumps"));
    auto *pumps = new QHBoxLayout;
    pumps->addWidget(pumpsLabel, 1);
    pumps->addWidget(m_mostPumpsEdit, 0, Qt::AlignTop);
    layout->addLayout(pumps);
    return m_zent65Group;
}

// The grid pairs lower and upper by row, while the block holds the six numbered lower levels, then
// the six upper ones, then the alarm pair. Upper level 3 is row 2, so it gets index 6 + 2 = 8;
// with four characters a level from position 6 on, its field starts at 6 + 8 * 4 = 38.
std::array<QLineEdit *, KoralKLevelCount> KoralKPage::levelEditsInBlockOrder() const
{
    // Seven rows of two edits fill the fourteen places. If the counts drifted apart, a place could
    // keep its null pointer, and the callers use the pointers unchecked.
    static_assert(2 * LevelRowCount == KoralKLevelCount);
    std::array<QLineEdit *, KoralKLevelCount> edits{};
    for (int row = 0; row < NumberedLevelRowCount; ++row) {
        edits[row] = m_lowerLevelEdits[row];
        edits[NumberedLevelRowCount + row] = m_upperLevelEdits[row];
    }
    edits[KoralKLevelCount - 2] = m_lowerLevelEdits[AlarmLevelRow];
    edits[KoralKLevelCount - 1] = m_upperLevelEdits[AlarmLevelRow];
    return edits;
}

// The route keeps a plain pointer to this page, so it must not be called after the page is gone.
void KoralKPage::registerRoutes(AnswerRoutes &routes)
{
    routes.showBlock(BlockId::KoralK, [this](const QString &answer) { showKoralKBlock(answer); });
}

// Gives the widgets the state that a field absent from the block will keep. The reporting choice,
// the drive mode and the sensor kind are not touched, so a block without them leaves their last
// choice on show.
void KoralKPage::clear()
{
    m_sensorRangeEdit->clearEntry();
    m_towerButton->setChecked(true);
    // If the box was on, this runs updateSetpointGroupsEnabled and disables the groups until an
    // answer turns the box on again.
    m_pumpControlBox->setChecked(false);
    m_rotationBox->setChecked(false);
    for (QLineEdit *edit : m_lowerLevelEdits)
        edit->clear();
    for (QLineEdit *edit : m_upperLevelEdits)
        edit->clear();
    m_delayEdit->clear();
    m_mostPumpsEdit->clear();
    for (QCheckBox *box : m_outputBoxes)
        box->setChecked(false);
    m_channelBox->setCurrentIndex(0);
}

// Emptying comes first so that values from before cannot pass for part of the answer. If no answer
// arrives, the page stays emptied.
void KoralKPage::readSetpoints()
{
    clear();
    m_host.sendCommand(blockRecord(BlockId::KoralK).read);
}

// Sends nothing unless the levels and the channel pass; the first one that fails shows its message
// and ends the write, so the user sees one message at a time.
void KoralKPage::writeSetpoints()
{
    KoralKValues values;
    // With neither mode button checked this is false, which stands for "Башня".
    values.pumpingStationMode = m_pumpingStationButton->isChecked();
    values.rotation = m_rotationBox->isChecked();
    values.sensor = m_sensorRangeEdit->enteredText();
    const std::array<QLineEdit *, KoralKLevelCount> levels = levelEditsInBlockOrder();
    for (int i = 0; i < KoralKLevelCount; ++i) {
        // A padded level has four characters, "35" becoming "0035", so an empty string can only
        // mean that paddedLevel has already reported a level that is too long.
        values.levels[i] = paddedLevel(levels[i]->text());
        if (values.levels[i].isEmpty())
            return;
    }
    values.reportingForbidden = m_reportingForbiddenButton->isChecked();
    for (int i = 0; i < KoralKOutputCount; ++i)
        values.outputs[i] = m_outputBoxes[i]->isChecked();
    values.analogSensor = m_analogSensorButton->isChecked();
    // The group always holds a choice (item 0 from the start, reads choose one); none would
    // otherwise write "-1" into a one-digit field.
    values.driveMode = qMax(0, m_driveModeGroup->itemIndex());
    // Without a chosen item the block would carry channel "0", which names no channel.
    if (m_channelBox->currentIndex() < 0) {
        m_host.dialogs().errorBox(PumpText::NoChannelSelected);
        return;
    }
    values.channelIndex = m_channelBox->currentIndex();
    values.enabled = m_pumpControlBox->isChecked();
    values.delay = m_delayEdit->text();
    values.mostPumps = m_mostPumpsEdit->text();
    m_host.sendCommand(blockRecord(BlockId::KoralK).writeHead + buildKoralK(values));
}

QString KoralKPage::paddedLevel(const QString &level)
{
    if (const std::optional<QString> padded = padLevel(level))
        return *padded;
    m_host.dialogs().errorBox(PumpText::LevelTooLong);
    return QString();
}

// Lists the parts of the "ЗЕНТ 65" group one by one, because disabling the whole group would take
// the edit for the most pumps with it; that edit and the delay stay open whatever the box says.
// Disabled widgets keep their values, and writeSetpoints still puts them into the block.
void KoralKPage::updateSetpointGroupsEnabled()
{
    const bool on = m_pumpControlBox->isChecked();
    // The list's type is spelled out because the members point to different widget classes, from
    // which no common type would be deduced.
    for (QWidget *group : std::initializer_list<QWidget *>{
             m_rotationBox, m_sensorGroup, m_modeGroup, m_levelsGroup, m_reportingGroup,
             m_controllingSensorGroup, m_outputsGroup, m_driveModeGroup, m_channelBox})
        group->setEnabled(on);
}

void KoralKPage::showKoralKBlock(const QString &answer)
{
    // The first five characters of the answer are not part of the block: its position 1 is the
    // answer's sixth character. An answer of five characters or fewer gives an empty block, and
    // the widgets stay as they are.
    const KoralKRead read = parseKoralK(answer.mid(5));
    if (read.towerMode)
        (*read.towerMode ? m_towerButton : m_pumpingStationButton)->setChecked(true);
    if (read.rotation)
        m_rotationBox->setChecked(*read.rotation);
    if (read.sensor)
        m_sensorRangeEdit->setEnteredText(*read.sensor);
    const std::array<QLineEdit *, KoralKLevelCount> levels = levelEditsInBlockOrder();
    for (int i = 0; i < KoralKLevelCount; ++i)
        if (read.levels[i])
            levels[i]->setText(*read.levels[i]);
    if (read.reportingAllowed)
        (*read.reportingAllowed ? m_reportingAllowedButton : m_reportingForbiddenButton)->setChecked(true);
    // A block under 67 characters ends here, so the pump control box and the enabled state of the
    // groups stay as they were before the answer.
    if (!read.middleRead)
        return;

    // A block of 67 to 78 characters brings only "ТК1" to "ТК4"; the other four boxes keep the
    // unchecked state from clear().
    for (int i = 0; i < KoralKOutputCount; ++i)
        if (read.outputs[i])
            m_outputBoxes[i]->setChecked(*read.outputs[i]);
    if (read.discreteSensor)
        (*read.discreteSensor ? m_discreteSensorButton : m_analogSensorButton)->setChecked(true);
    if (read.driveMode)
        m_driveModeGroup->setItemIndex(*read.driveMode);
    // An index of -1, from the digit "0" or "9", leaves the box without a selection, and a write
    // is then refused until a channel is chosen.
    if (read.channelIndex)
        m_channelBox->setCurrentIndex(*read.channelIndex);
    if (read.enabled)
        m_pumpControlBox->setChecked(*read.enabled);
    if (read.delay)
        m_delayEdit->setText(*read.delay);
    if (read.mostPumps)
        m_mostPumpsEdit->setText(*read.mostPumps);
    // By now the fields before position 69 are on show and stay there; the channel, the pump
    // control box, the delay and the most pumps keep what clear() gave them.
    if (read.error)
        m_host.dialogs().messageBox(PumpText::ReadError);
    // Needed besides the toggled signal, which is silent when the box does not change: after
    // clear() has left it off, a block that also says off would not disable groups that are still
    // enabled from the start.
    updateSetpointGroupsEnabled();
}
