#include "pumps/koralpcpage.h"

#include "ui/pagehost.h"
#include "link/answerroutes.h"
#include "pumps/koralpcblock.h"
#include "pumps/pumptexts.h"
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

using zent::AnswerRoutes;
using zent::buildKoralPc;
using zent::KoralPcPressureCount;
using zent::KoralPcRead;
using zent::KoralPcValueCount;
using zent::KoralPcValues;
using zent::parseKoralPc;
namespace PumpText = zent::PumpText;

namespace {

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

    auto *panel = new QWidget;
    CheckBox49 = new QCheckBox(QStringLiteral("1. Разрешить ротацию"), panel);
    CheckBox49->setObjectName(QStringLiteral("CheckBox49"));
    CheckBox49->setLayoutDirection(Qt::RightToLeft);  // caption on the left of the box
    MaskEdit12 = fixedWidth(named(new MaskEdit(QStringLiteral("0,00;0;*"), panel), "MaskEdit12"), 72);
    MaskEdit14 = fixedWidth(named(new MaskEdit(QStringLiteral("00,00;0;*"), panel), "MaskEdit14"), 72);
    MaskEdit15 = fixedWidth(named(new MaskEdit(QStringLiteral("00,00;0;*"), panel), "MaskEdit15"), 72);
    MaskEdit16 = fixedWidth(named(new MaskEdit(QStringLiteral("00,00;0;*"), panel), "MaskEdit16"), 72);
    MaskEdit17 = fixedWidth(named(new MaskEdit(QStringLiteral("00,00;0;*"), panel), "MaskEdit17"), 72);
    ComboBox16 = fixedWidth(named(new QComboBox(panel), "ComboBox16"), 72);
    for (int i = 1; i <= 8; ++i)
        ComboBox16->addItem(QString::number(i));
    Edit88 = fixedWidth(named(new QLineEdit(panel), "Edit88"), 72);
    Edit89 = fixedWidth(named(new QLineEdit(panel), "Edit89"), 72);
    Edit90 = fixedWidth(named(new QLineEdit(panel), "Edit90"), 72);
    Edit91 = fixedWidth(named(new QLineEdit(panel), "Edit91"), 72);
    Edit92 = fixedWidth(named(new QLineEdit(panel), "Edit92"), 72);
    Edit93 = fixedWidth(named(new QLineEdit(panel), "Edit93"), 72);

    const std::pair<QString, QWidget *> rows[] = {
        {QStringLiteral("2. Тип датчика давления, Мпа "), MaskEdit12},
        {QStringLiteral("3. Значение поддерживаемого давления, кг/см2"), MaskEdit14},
        {QStringLiteral("4. макс. отклонение от значения поддерживаемого давления, в кг/см2"), MaskEdit15},
        {QStringLiteral("5. Нижний аварийный уровень, кг/см2"), MaskEdit16},
        {QStringLiteral("6. Верхний аварийный уровень, кг/см2"), MaskEdit17},
        {QStringLiteral("7. Номер аналогового канала управляющего датчика (1-8)"), ComboBox16},
        {QStringLiteral("8. Период формирования управляющего воздействия, сек"), Edit88},
        {QStringLiteral("9. Величина управляющего воздействия, 1-15 ед."), Edit89},
        {QStringLiteral("10. Время гидроудара, сек"), Edit90},
        {QStringLiteral("11. Значение выходов, уст. при включении доп.  насоса, 0-15 ед."), Edit91},
        {QStringLiteral("12. Значение выходов, уст. при выключении доп. насоса, 0-15 ед."), Edit92},
        {QStringLiteral("13. Максимальное кол-во одновременно запущенных насосов \n"
                        "(за исключением насоса под управлением ПЧ)"),
         Edit93},
    };
    auto *grid = new QGridLayout(panel);
    grid->setColumnStretch(0, 1);
    grid->addWidget(CheckBox49, 0, 0, Qt::AlignAbsolute | Qt::AlignLeft);
    int row = 1;
    for (const auto &[caption, widget] : rows) {
        auto *label = new QLabel(caption, panel);
        label->setWordWrap(true);
        label->setBuddy(widget);
        grid->addWidget(label, row, 0);
        grid->addWidget(widget, row, 1, Qt::AlignTop);
        ++row;
    }
    grid->setRowStretch(row, 1);

    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(panel);

    Prochitat = named(new QPushButton(QStringLiteral("Прочитать"), this), "Прочитать");
    Zapisat = named(new QPushButton(QStringLiteral("Записать"), this), "Записать");
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Prochitat);
    buttons->addWidget(Zapisat);

    auto *page = new QVBoxLayout(this);
    page->addWidget(scroll, 1);
    page->addLayout(buttons);

    connect(Prochitat, &QPushButton::clicked, this, &KoralPcPage::ProchitatClick);
    connect(Zapisat, &QPushButton::clicked, this, &KoralPcPage::ZapisatClick);
}

std::array<MaskEdit *, 4> KoralPcPage::pressureEdits() const
{
    return {MaskEdit14, MaskEdit15, MaskEdit16, MaskEdit17};
}

std::array<QLineEdit *, 6> KoralPcPage::valueEdits() const
{
    return {Edit88, Edit89, Edit90, Edit91, Edit92, Edit93};
}

void KoralPcPage::registerRoutes(AnswerRoutes &routes)
{
    routes.koralPcBlock = [this](const QString &answer) { showKoralPcBlock(answer); };
}

void KoralPcPage::clear()
{
    CheckBox49->setChecked(false);
    MaskEdit12->clearEntry();
    for (MaskEdit *edit : pressureEdits())
        edit->clearEntry();
    ComboBox16->setCurrentIndex(0);
    for (QLineEdit *edit : valueEdits())
        edit->clear();
}

void KoralPcPage::ProchitatClick()
{
    clear();
    m_host.sendCommand(PumpText::ReadKoralPc);
}

void KoralPcPage::ZapisatClick()
{
    // Without a chosen item the block would carry channel "0", which names no channel.
    if (ComboBox16->currentIndex() < 0) {
        m_host.dialogs().errorBox(PumpText::NoChannel);
        return;
    }
    KoralPcValues v;
    v.rotation = CheckBox49->isChecked();
    v.sensor = MaskEdit12->enteredText();
    const std::array<MaskEdit *, 4> pressures = pressureEdits();
    for (int i = 0; i < KoralPcPressureCount; ++i)
        v.pressures[i] = pressures[i]->enteredText();
    v.channelIndex = ComboBox16->currentIndex();
    const std::array<QLineEdit *, 6> values = valueEdits();
    for (int i = 0; i < KoralPcValueCount; ++i)
        v.values[i] = values[i]->text();
    m_host.sendCommand(PumpText::WriteKoralPc + buildKoralPc(v));
}

void KoralPcPage::showKoralPcBlock(const QString &tem)
{
    const KoralPcRead r = parseKoralPc(tem.mid(5));
    if (r.rotation)
        CheckBox49->setChecked(*r.rotation);
    if (r.sensor)
        MaskEdit12->setEnteredText(*r.sensor);
    const std::array<MaskEdit *, 4> pressures = pressureEdits();
    for (int i = 0; i < KoralPcPressureCount; ++i)
        if (r.pressures[i])
            pressures[i]->setEnteredText(*r.pressures[i]);
    if (r.channelIndex)
        ComboBox16->setCurrentIndex(*r.channelIndex);
    const std::array<QLineEdit *, 6> values = valueEdits();
    for (int i = 0; i < KoralPcValueCount; ++i)
        if (r.values[i])
            values[i]->setText(*r.values[i]);
    if (r.error)
        m_host.dialogs().messageBox(PumpText::ReadError);
}
