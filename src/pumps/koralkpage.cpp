#include "pumps/koralkpage.h"

#include "ui/pagehost.h"
#include "link/answerroutes.h"
#include "pumps/koralkblock.h"
#include "pumps/pumptexts.h"
#include "pumps/radiogroup.h"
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

using zent::AnswerRoutes;
using zent::buildKoralK;
using zent::KoralKLevelCount;
using zent::KoralKOutputCount;
using zent::KoralKRead;
using zent::KoralKValues;
using zent::padLevel;
using zent::parseKoralK;
namespace PumpText = zent::PumpText;

namespace {

QLineEdit *levelEdit(const char *name, QWidget *parent)
{
    auto *edit = named(new QLineEdit(parent), name);
    edit->setFixedWidth(64);
    return edit;
}

}  // namespace

KoralKPage::KoralKPage(PageHost &host, QWidget *parent) : QWidget(parent), m_host(host)
{
    setObjectName(QStringLiteral("TabSheet7"));

    auto *panel = new QWidget;
    auto *columns = new QHBoxLayout(panel);
    columns->addWidget(buildLeftColumn(), 0, Qt::AlignTop);
    columns->addWidget(buildRightColumn(), 1, Qt::AlignTop);
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(panel);

    Button45 = named(new QPushButton(QStringLiteral("Прочитать"), this), "Button45");
    Button46 = named(new QPushButton(QStringLiteral("Записать"), this), "Button46");
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button45);
    buttons->addWidget(Button46);

    auto *page = new QVBoxLayout(this);
    page->addWidget(scroll, 1);
    page->addLayout(buttons);

    connect(Button45, &QPushButton::clicked, this, &KoralKPage::Button45Click);
    connect(Button46, &QPushButton::clicked, this, &KoralKPage::Button46Click);
    // Only a change of state runs the handler, as when the tool sets the box itself.
    connect(CheckBox8, &QCheckBox::toggled, this, &KoralKPage::CheckBox8Click);

    GroupBox3->setEnabled(false);
}

QWidget *KoralKPage::buildLeftColumn()
{
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    CheckBox8 = named(new QCheckBox(QStringLiteral("Включить управление насосами"), column), "CheckBox8");
    layout->addWidget(CheckBox8);
    layout->addWidget(buildLevels());

    CheckBox9 = named(new QCheckBox(QStringLiteral("Ротация"), column), "CheckBox9");
    layout->addWidget(CheckBox9);

    GroupBox1 = named(new QGroupBox(QStringLiteral("Датчик"), column), "GroupBox1");
    MaskEdit13 = named(new MaskEdit(QStringLiteral("0,00;0;*"), GroupBox1), "MaskEdit13");
    MaskEdit13->setFixedWidth(64);
    auto *sensor = new QHBoxLayout(GroupBox1);
    sensor->addWidget(MaskEdit13);
    sensor->addWidget(new QLabel(QStringLiteral("МПа"), GroupBox1));
    sensor->addStretch(1);
    layout->addWidget(GroupBox1);

    GroupBox2 = named(new QGroupBox(QStringLiteral("Режим"), column), "GroupBox2");
    RadioButton1 = named(new QRadioButton(QStringLiteral("КНС"), GroupBox2), "RadioButton1");
    RadioButton2 = named(new QRadioButton(QStringLiteral("Башня"), GroupBox2), "RadioButton2");
    auto *mode = new QHBoxLayout(GroupBox2);
    mode->addWidget(RadioButton1);
    mode->addWidget(RadioButton2);
    mode->addStretch(1);
    layout->addWidget(GroupBox2);

    GroupBox4 = named(new QGroupBox(QStringLiteral("Передача по уровню"), column), "GroupBox4");
    RadioButton3 = named(new QRadioButton(QStringLiteral("Запрещена"), GroupBox4), "RadioButton3");
    RadioButton4 = named(new QRadioButton(QStringLiteral("Разрешена"), GroupBox4), "RadioButton4");
    RadioButton3->setChecked(true);
    auto *reporting = new QHBoxLayout(GroupBox4);
    reporting->addWidget(RadioButton3);
    reporting->addWidget(RadioButton4);
    reporting->addStretch(1);
    layout->addWidget(GroupBox4);
    return column;
}

QGroupBox *KoralKPage::buildLevels()
{
    GroupBox3 = named(new QGroupBox(QStringLiteral("Уровни (См)")), "GroupBox3");
    Edit46 = levelEdit("Edit46", GroupBox3);
    Edit47 = levelEdit("Edit47", GroupBox3);
    Edit48 = levelEdit("Edit48", GroupBox3);
    Edit49 = levelEdit("Edit49", GroupBox3);
    Edit50 = levelEdit("Edit50", GroupBox3);
    Edit51 = levelEdit("Edit51", GroupBox3);
    Edit52 = levelEdit("Edit52", GroupBox3);
    Edit53 = levelEdit("Edit53", GroupBox3);
    Edit54 = levelEdit("Edit54", GroupBox3);
    Edit55 = levelEdit("Edit55", GroupBox3);
    Edit56 = levelEdit("Edit56", GroupBox3);
    Edit57 = levelEdit("Edit57", GroupBox3);
    Edit58 = levelEdit("Edit58", GroupBox3);
    Edit59 = levelEdit("Edit59", GroupBox3);

    QLineEdit *const rows[7][2] = {{Edit46, Edit47}, {Edit48, Edit49}, {Edit50, Edit51}, {Edit52, Edit53},
                                   {Edit54, Edit55}, {Edit56, Edit57}, {Edit58, Edit59}};
    const QString captions[7] = {QStringLiteral("1."),   QStringLiteral("2."), QStringLiteral("3."),
                                 QStringLiteral("4."),   QStringLiteral("5."), QStringLiteral("6."),
                                 QStringLiteral("Авар.")};
    auto *grid = new QGridLayout(GroupBox3);
    grid->addWidget(new QLabel(QStringLiteral("Нижний"), GroupBox3), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Верхний"), GroupBox3), 0, 2);
    for (int row = 0; row < 7; ++row) {
        grid->addWidget(new QLabel(captions[row], GroupBox3), row + 1, 0);
        grid->addWidget(rows[row][0], row + 1, 1);
        grid->addWidget(rows[row][1], row + 1, 2);
    }
    return GroupBox3;
}

QWidget *KoralKPage::buildRightColumn()
{
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *delayLabel = new QLabel(QStringLiteral("Задержка управления по пересечению уровня (сек)"), column);
    delayLabel->setWordWrap(true);
    Edit62 = named(new QLineEdit(column), "Edit62");
    Edit62->setFixedWidth(64);
    auto *delay = new QHBoxLayout;
    delay->addWidget(delayLabel, 1);
    delay->addWidget(Edit62, 0, Qt::AlignTop);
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

    layout->addWidget(buildZent65());
    return column;
}

QGroupBox *KoralKPage::buildZent65()
{
    GroupBox7 = named(new QGroupBox(QStringLiteral("Для ЗЕНТ 65")), "GroupBox7");
    auto *layout = new QVBoxLayout(GroupBox7);

    RadioGroup1 = named(
        new RadioGroup(QStringLiteral("Режим управления"),
                       {QStringLiteral("по интерфейсу rs-485"), QStringLiteral("через дискретные выходы")},
                       GroupBox7),
        "RadioGroup1");
    RadioGroup1->setItemIndex(0);
    layout->addWidget(RadioGroup1);

    GroupBox5 = named(new QGroupBox(QStringLiteral("Управление"), GroupBox7), "GroupBox5");
    RadioButton5 = named(new QRadioButton(QStringLiteral("Аналоговый датчик"), GroupBox5), "RadioButton5");
    RadioButton6 = named(new QRadioButton(QStringLiteral("Дискретный датчик"), GroupBox5), "RadioButton6");
    RadioButton5->setChecked(true);
    auto *control = new QHBoxLayout(GroupBox5);
    control->addWidget(RadioButton5);
    control->addWidget(RadioButton6);
    control->addStretch(1);
    layout->addWidget(GroupBox5);

    GroupBox6 = named(new QGroupBox(QStringLiteral("Дискретные выходы"), GroupBox7), "GroupBox6");
    CheckBox13 = named(new QCheckBox(QStringLiteral("ТК1"), GroupBox6), "CheckBox13");
    CheckBox14 = named(new QCheckBox(QStringLiteral("ТК2"), GroupBox6), "CheckBox14");
    CheckBox15 = named(new QCheckBox(QStringLiteral("ТК3"), GroupBox6), "CheckBox15");
    CheckBox16 = named(new QCheckBox(QStringLiteral("ТК4"), GroupBox6), "CheckBox16");
    CheckBox36 = named(new QCheckBox(QStringLiteral("ТК5"), GroupBox6), "CheckBox36");
    CheckBox37 = named(new QCheckBox(QStringLiteral("ТК6"), GroupBox6), "CheckBox37");
    CheckBox38 = named(new QCheckBox(QStringLiteral("ТК7"), GroupBox6), "CheckBox38");
    CheckBox39 = named(new QCheckBox(QStringLiteral("ТК8"), GroupBox6), "CheckBox39");
    auto *outputs = new QGridLayout(GroupBox6);
    const std::array<QCheckBox *, 8> boxes = outputBoxes();
    for (int i = 0; i < 8; ++i)
        outputs->addWidget(boxes[i], i / 4, i % 4);
    layout->addWidget(GroupBox6);

    ComboBox18 = named(new QComboBox(GroupBox7), "ComboBox18");
    for (int i = 1; i <= 8; ++i)
        ComboBox18->addItem(QString::number(i));
    auto *channel = new QHBoxLayout;
    channel->addWidget(new QLabel(QStringLiteral("Номер канала АС"), GroupBox7));
    channel->addWidget(ComboBox18);
    channel->addStretch(1);
    layout->addLayout(channel);

    auto *pumpsLabel =
        new QLabel(QStringLiteral("Максимальное кол-во одновременно запущенных насосов"), GroupBox7);
    pumpsLabel->setWordWrap(true);
    Edit84 = named(new QLineEdit(GroupBox7), "Edit84");
    Edit84->setFixedWidth(64);
    auto *pumps = new QHBoxLayout;
    pumps->addWidget(pumpsLabel, 1);
    pumps->addWidget(Edit84, 0, Qt::AlignTop);
    layout->addLayout(pumps);
    return GroupBox7;
}

std::array<QLineEdit *, 14> KoralKPage::levelEdits() const
{
    return {Edit46, Edit48, Edit50, Edit52, Edit54, Edit56, Edit47,
            Edit49, Edit51, Edit53, Edit55, Edit57, Edit58, Edit59};
}

std::array<QCheckBox *, 8> KoralKPage::outputBoxes() const
{
    return {CheckBox13, CheckBox14, CheckBox15, CheckBox16, CheckBox36, CheckBox37, CheckBox38, CheckBox39};
}

void KoralKPage::registerRoutes(AnswerRoutes &routes)
{
    routes.koralKBlock = [this](const QString &answer) { showKoralKBlock(answer); };
}

void KoralKPage::clear()
{
    MaskEdit13->clearEntry();
    RadioButton2->setChecked(true);
    CheckBox8->setChecked(false);
    CheckBox9->setChecked(false);
    for (QLineEdit *edit : levelEdits())
        edit->clear();
    Edit62->clear();
    Edit84->clear();
    for (QCheckBox *box : outputBoxes())
        box->setChecked(false);
    ComboBox18->setCurrentIndex(0);
}

void KoralKPage::Button45Click()
{
    clear();
    m_host.sendCommand(PumpText::ReadKoralK);
}

void KoralKPage::Button46Click()
{
    KoralKValues v;
    v.kns = RadioButton1->isChecked();
    v.rotation = CheckBox9->isChecked();
    v.sensor = MaskEdit13->enteredText();
    const std::array<QLineEdit *, 14> levels = levelEdits();
    for (int i = 0; i < KoralKLevelCount; ++i) {
        v.levels[i] = DobavitNol(levels[i]->text());
        if (v.levels[i].isEmpty())
            return;
    }
    v.reportingForbidden = RadioButton3->isChecked();
    const std::array<QCheckBox *, 8> outputs = outputBoxes();
    for (int i = 0; i < KoralKOutputCount; ++i)
        v.outputs[i] = outputs[i]->isChecked();
    v.analogSensor = RadioButton5->isChecked();
    // The group always holds a choice (item 0 from the start, reads choose one); none would
    // otherwise write "-1" into a one-digit field.
    v.driveMode = qMax(0, RadioGroup1->ItemIndex());
    // Without a chosen item the block would carry channel "0", which names no channel.
    if (ComboBox18->currentIndex() < 0) {
        m_host.dialogs().errorBox(PumpText::NoChannel);
        return;
    }
    v.channelIndex = ComboBox18->currentIndex();
    v.enabled = CheckBox8->isChecked();
    v.delay = Edit62->text();
    v.mostPumps = Edit84->text();
    m_host.sendCommand(PumpText::WriteKoralK + buildKoralK(v));
}

QString KoralKPage::DobavitNol(const QString &s)
{
    if (const std::optional<QString> padded = padLevel(s))
        return *padded;
    m_host.dialogs().errorBox(PumpText::LevelsError);
    return QString();
}

void KoralKPage::CheckBox8Click()
{
    PerekluchitAktivnost();
}

void KoralKPage::PerekluchitAktivnost()
{
    const bool on = CheckBox8->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{CheckBox9, GroupBox1, GroupBox2, GroupBox3, GroupBox4,
                                                       GroupBox5, GroupBox6, RadioGroup1, ComboBox18})
        w->setEnabled(on);
}

void KoralKPage::showKoralKBlock(const QString &tem)
{
    const KoralKRead r = parseKoralK(tem.mid(5));
    if (r.bashnia)
        (*r.bashnia ? RadioButton2 : RadioButton1)->setChecked(true);
    if (r.rotation)
        CheckBox9->setChecked(*r.rotation);
    if (r.sensor)
        MaskEdit13->setEnteredText(*r.sensor);
    const std::array<QLineEdit *, 14> levels = levelEdits();
    for (int i = 0; i < KoralKLevelCount; ++i)
        if (r.levels[i])
            levels[i]->setText(*r.levels[i]);
    if (r.reportingAllowed)
        (*r.reportingAllowed ? RadioButton4 : RadioButton3)->setChecked(true);
    if (!r.middleRead)
        return;

    const std::array<QCheckBox *, 8> outputs = outputBoxes();
    for (int i = 0; i < KoralKOutputCount; ++i)
        if (r.outputs[i])
            outputs[i]->setChecked(*r.outputs[i]);
    if (r.discreteSensor)
        (*r.discreteSensor ? RadioButton6 : RadioButton5)->setChecked(true);
    if (r.driveMode)
        RadioGroup1->setItemIndex(*r.driveMode);
    if (r.channelIndex)
        ComboBox18->setCurrentIndex(*r.channelIndex);
    if (r.enabled)
        CheckBox8->setChecked(*r.enabled);
    if (r.delay)
        Edit62->setText(*r.delay);
    if (r.mostPumps)
        Edit84->setText(*r.mostPumps);
    if (r.error)
        m_host.dialogs().messageBox(PumpText::ReadError);
    PerekluchitAktivnost();
}
