#include "channels/modulepanel.h"

#include "ui/pagehost.h"
#include "channels/calibration.h"
#include "channels/channeltexts.h"
#include "channels/decimaltext.h"
#include "channels/moduleprotocol.h"
#include "channels/setpointchecks.h"
#include "widgets/maskedit.h"
#include "widgets/named.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using zent::analogReadInner;
using zent::AnalogSetpoints;
using zent::analogWriteInner;
using zent::calculateCoefficient;
using zent::CalibrationResult;
using zent::checkLimits;
using zent::coefficientText;
using zent::commaDecimal;
using zent::discreteModes;
using zent::discreteWriteInner;
using zent::isDiscreteAnswer;
using zent::LimitValues;
using zent::moduleCommand;
using zent::ModuleRouting;
using zent::parseAnalogSetpoints;
using zent::Plus;
using zent::routeModuleAnswer;
using zent::Tochka_Zapitai;
using zent::unitCode;
using zent::Vilkor;
using zent::zeroOffsetText;
namespace ChannelTexts = zent::ChannelTexts;
namespace Colors = zent::Colors;

namespace {

const QString LimitMask = QStringLiteral("#9CCC;0;*");
const QString CoefficientMask = QStringLiteral("\\09\\.999;0;*");

QComboBox *newCombo(const QString &name, const QStringList &items, bool editable, QWidget *parent)
{
    auto *box = named(new QComboBox(parent), name);
    box->addItems(items);
    box->setEditable(editable);
    if (editable)
        box->setInsertPolicy(QComboBox::NoInsert);
    box->setCurrentIndex(-1);
    return box;
}

// The item the editable selector shows: typed text counts only when it is one of the items, so
// nothing but "000"/"999" or "1".."8" can reach a command.
int selected(const QComboBox *box)
{
    return box->findText(box->currentText(), Qt::MatchExactly);
}

}  // namespace

ModulePanel::ModulePanel(PageHost &host, QString &slot, Vilkor &values, QWidget *parent)
    : QWidget(parent), m_host(host), temp_komand(slot), vilkor(values)
{
    setObjectName(QStringLiteral("ModulePanel"));
    PageControl2 = new QTabWidget(this);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    // A row of buttons rather than file-card tabs: the selected one looks pressed.
    PageControl2->setDocumentMode(true);
    PageControl2->setStyleSheet(QStringLiteral(
        "QTabBar::tab { border: 1px solid palette(mid); border-radius: 3px; padding: 3px 10px;"
        " margin: 2px 4px 4px 0; background: palette(button); }"
        "QTabBar::tab:selected { background: palette(highlight); color: palette(highlighted-text); }"
        "QTabWidget::tab-bar { left: 0; }"));
    PageControl2->addTab(buildAnalogPage(), QStringLiteral("Аналог."));
    PageControl2->addTab(buildDiscretePage(), QStringLiteral("Дискр."));
    PageControl2->addTab(buildCalibrationPage(), QStringLiteral("Юст."));
    PageControl2->addTab(buildZeroOffsetPage(), QStringLiteral("Смещени 0"));

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(PageControl2, 1);
    row->addWidget(buildSelectors(), 0, Qt::AlignTop);
}

QWidget *ModulePanel::buildSelectors()
{
    auto *box = new QWidget(this);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new QLabel(QStringLiteral("Номер прибора"), box));
    ComboBox2 = newCombo(QStringLiteral("ComboBox2"), ChannelTexts::Moduli, true, box);
    ComboBox2->setFixedWidth(80);
    connect(ComboBox2, &QComboBox::currentTextChanged, this, &ModulePanel::ComboBox2Change);
    column->addWidget(ComboBox2);
    column->addWidget(new QLabel(QStringLiteral("Канал"), box));
    ComboBox3 = newCombo(QStringLiteral("ComboBox3"), ChannelTexts::Kanaly, true, box);
    ComboBox3->setFixedWidth(80);
    column->addWidget(ComboBox3);
    column->addSpacing(6);
    Button30 = named(new QPushButton(QStringLiteral("Прочитать"), box), QStringLiteral("Button30"));
    Button31 = named(new QPushButton(QStringLiteral("Записать"), box), QStringLiteral("Button31"));
    connect(Button30, &QPushButton::clicked, this, &ModulePanel::Button30Click);
    connect(Button31, &QPushButton::clicked, this, &ModulePanel::Button31Click);
    column->addWidget(Button30);
    column->addWidget(Button31);
    return box;
}

QWidget *ModulePanel::buildAnalogPage()
{
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);
    grid->setVerticalSpacing(2);
    ComboBox4 = newCombo(QStringLiteral("ComboBox4"), ChannelTexts::TipyDatchika, false, page);
    ComboBox5 = newCombo(QStringLiteral("ComboBox5"), ChannelTexts::Edinicy, false, page);
    ComboBox4->setFixedWidth(110);
    ComboBox5->setFixedWidth(60);
    grid->addWidget(new QLabel(QStringLiteral("Тип датчика"), page), 0, 0);
    grid->addWidget(ComboBox4, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Единицы измерения"), page), 1, 0);
    grid->addWidget(ComboBox5, 1, 1);
    const QStringList captions{
        QStringLiteral("Верхнее значение датчика"), QStringLiteral("Нижнее значение датчика"),
        QStringLiteral("Верхнее аварийное значение"), QStringLiteral("Нижнее аварийное значение")};
    for (int i = 0; i < 4; ++i) {
        auto *edit = new MaskEdit(LimitMask, page);
        edit->setObjectName(QStringLiteral("MaskEdit%1").arg(6 + i));
        edit->setFixedWidth(60);
        m_limits << edit;
        grid->addWidget(new QLabel(captions.at(i), page), 2 + i, 0);
        grid->addWidget(edit, 2 + i, 1);
    }
    grid->setRowStretch(6, 1);
    grid->setColumnStretch(2, 1);
    return page;
}

QWidget *ModulePanel::buildDiscretePage()
{
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);
    grid->setVerticalSpacing(2);
    for (int i = 0; i < 8; ++i) {
        QComboBox *mode =
            newCombo(QStringLiteral("ComboBox%1").arg(6 + i), ChannelTexts::Rezhimy, false, page);
        m_modes << mode;
        const int row = i % 4;
        const int column = (i / 4) * 2;
        grid->addWidget(new QLabel(QStringLiteral("%1 к.").arg(i + 1), page), row, column);
        grid->addWidget(mode, row, column + 1);
    }
    grid->setRowStretch(4, 1);
    return page;
}

QWidget *ModulePanel::buildCalibrationPage()
{
    auto *page = new QWidget(this);
    auto *column = new QVBoxLayout(page);
    column->addWidget(new QLabel(QStringLiteral("Значение программной юстировки"), page));
    Edit44 = new QLineEdit(page);
    Edit44->setObjectName(QStringLiteral("Edit44"));
    Edit44->setMaximumWidth(100);
    column->addWidget(Edit44);
    auto *hint = new QLabel(QStringLiteral("На вход датчика нужно подать ток 12 мА"), page);
    QFont bold = hint->font();
    bold.setBold(true);
    hint->setFont(bold);
    hint->setWordWrap(true);
    column->addWidget(hint);
    auto *row = new QHBoxLayout;
    MaskEdit10 = new MaskEdit(CoefficientMask, page);
    MaskEdit10->setObjectName(QStringLiteral("MaskEdit10"));
    MaskEdit10->setMaximumWidth(100);
    Button32 = named(new QPushButton(QStringLiteral("Рассчитать"), page), QStringLiteral("Button32"));
    connect(Button32, &QPushButton::clicked, this, &ModulePanel::Button32Click);
    row->addWidget(MaskEdit10);
    row->addWidget(Button32);
    row->addStretch(1);
    column->addLayout(row);
    column->addStretch(1);
    return page;
}

QWidget *ModulePanel::buildZeroOffsetPage()
{
    auto *page = new QWidget(this);
    auto *column = new QVBoxLayout(page);
    column->addWidget(
        new QLabel(QStringLiteral("Смещение нуля\n(вход канала 1 отключить от датчика)"), page));
    auto *row = new QHBoxLayout;
    Edit45 = new QLineEdit(page);
    Edit45->setObjectName(QStringLiteral("Edit45"));
    Edit45->setMaximumWidth(100);
    Button33 = named(new QPushButton(QStringLiteral("Автоматически"), page), QStringLiteral("Button33"));
    connect(Button33, &QPushButton::clicked, this, &ModulePanel::Button33Click);
    row->addWidget(Edit45);
    row->addWidget(Button33);
    row->addStretch(1);
    column->addLayout(row);
    column->addStretch(1);
    return page;
}

QString ModulePanel::module() const
{
    return ComboBox2->itemText(selected(ComboBox2));
}

void ModulePanel::queue(const QString &inner)
{
    temp_komand = moduleCommand(inner);
}

void ModulePanel::ComboBox2Change()
{
    vilkor.reset();
}

void ModulePanel::KomandaProchitat(int x)
{
    queue(analogReadInner(module(), x));
}

void ModulePanel::Button30Click()
{
    if (selected(ComboBox2) < 0) {
        m_host.dialogs().errorBox(ChannelTexts::NetNomera);
        return;
    }
    const int channel = selected(ComboBox3) + 1;
    switch (PageControl2->currentIndex()) {
    case Analog:
        if (channel < 1)
            m_host.dialogs().errorBox(ChannelTexts::NetKanala);
        else
            KomandaProchitat(channel);
        break;
    case Discrete: KomandaProchitat(9); break;
    case Calibration:
        if (channel < 1)
            m_host.dialogs().errorBox(ChannelTexts::NetKanala);
        else
            queue(QStringLiteral("#VLK") + module() + QLatin1Char('d') + QString::number(channel));
        break;
    case ZeroOffset: queue(QStringLiteral("#VLK000z0")); break;
    default: break;
    }
}

void ModulePanel::Button31Click()
{
    if (selected(ComboBox2) < 0) {
        m_host.dialogs().errorBox(ChannelTexts::NetNomera);
        return;
    }
    switch (PageControl2->currentIndex()) {
    case Analog: writeAnalog(); break;
    case Discrete: writeDiscrete(); break;
    case Calibration:
        if (selected(ComboBox3) < 0)
            m_host.dialogs().errorBox(ChannelTexts::NetKanala);
        else if (MaskEdit10->enteredText().size() != 4)
            m_host.dialogs().errorBox(ChannelTexts::KoefNePravilno);
        else
            queue(QStringLiteral("#VLK000D") + QString::number(selected(ComboBox3) + 1)
                  + MaskEdit10->shownText());
        break;
    case ZeroOffset:
        if (Edit45->text().size() != 4)
            m_host.dialogs().errorBox(ChannelTexts::KoefNePravilno);
        else
            queue(QStringLiteral("#VLK000Z0") + Edit45->text());
        break;
    default: break;
    }
}

void ModulePanel::writeAnalog()
{
    if (selected(ComboBox3) < 0) {
        m_host.dialogs().errorBox(ChannelTexts::NetKanala);
        return;
    }
    if (ComboBox4->currentIndex() < 0) {
        m_host.dialogs().errorBox(ChannelTexts::NetTipa);
        return;
    }
    const QString unit = unitCode(ComboBox5->currentIndex());
    QStringList texts;
    for (const MaskEdit *edit : m_limits)
        texts << edit->enteredText();
    const LimitValues limits = checkLimits(texts);
    if (!limits.error.isEmpty()) {
        m_host.dialogs().errorBox(limits.error);
        return;
    }
    queue(analogWriteInner(selected(ComboBox3) + 1, ComboBox4->currentIndex(), unit, limits.values));
}

void ModulePanel::writeDiscrete()
{
    QString modes;
    for (const QComboBox *mode : m_modes) {
        if (mode->currentIndex() < 0) {
            m_host.dialogs().errorBox(ChannelTexts::NeVsePolia);
            return;
        }
        modes += QString::number(mode->currentIndex());
    }
    queue(discreteWriteInner(module(), modes));
}

void ModulePanel::Button32Click()
{
    if (selected(ComboBox3) < 0) {
        m_host.dialogs().errorBox(ChannelTexts::NetKanala);
        return;
    }
    const int kan = selected(ComboBox3) + 1;
    const CalibrationResult result =
        calculateCoefficient(Edit44->text(), vilkor[kan], ComboBox4->currentIndex());
    if (!result.error.isEmpty()) {
        m_host.dialogs().errorBox(result.error);
        return;
    }
    MaskEdit10->setEnteredText(result.digits);
}

void ModulePanel::Button33Click()
{
    queue(QStringLiteral("#VLK000ZA"));
}

void ModulePanel::showModuleAnswer(const QString &bufer)
{
    const ModuleRouting r = routeModuleAnswer(bufer);
    if (!r.statusText.isEmpty()) {
        m_host.appendLog(r.statusText, Colors::Red);
        return;
    }
    const QString &s = r.fromTilde;
    // A setpoint answer that cannot be taken apart ends the answer's handling.
    if (r.u && !Poluchili_otvet_VILKOR(s)) {
        m_host.appendLog(ChannelTexts::OshibkaChteniya, Colors::Red);
        return;
    }
    if (r.U) {
        if (!Poluchili_otvet_VILKOR(s)) {
            m_host.appendLog(ChannelTexts::OshibkaChteniya, Colors::Red);
            return;
        }
        m_host.appendLog(ChannelTexts::UstavkiZapisany, Colors::Blue);
    }
    if (r.d)
        PoluchenKoef(s);
    if (r.D)
        PoluchenKoef(s);
    if (r.z)
        PoluchenNol(s);
    if (r.Z)
        PoluchenNol(s);
    if (r.A)
        m_host.appendLog(ChannelTexts::YustirovkaZapisana, Colors::Blue);
}

bool ModulePanel::Poluchili_otvet_VILKOR(const QString &s)
{
    if (isDiscreteAnswer(s)) {
        const QString modes = discreteModes(s);
        for (int i = 0; i < modes.size(); ++i)
            m_modes[i]->setCurrentIndex(modes.at(i) == QLatin1Char('0') ? 0 : 1);
        return true;
    }
    const AnalogSetpoints a = parseAnalogSetpoints(s);
    const bool channelValid = a.channel && *a.channel >= 1 && *a.channel <= 8;
    if (a.channel)
        ComboBox3->setCurrentIndex(channelValid ? *a.channel - 1 : -1);
    if (a.type)
        ComboBox4->setCurrentIndex(*a.type >= 0 && *a.type < ComboBox4->count() ? *a.type : -1);
    if (a.unit)
        ComboBox5->setCurrentIndex(*a.unit >= 0 && *a.unit < ComboBox5->count() ? *a.unit : -1);
    if (a.badField)
        return false;
    for (int i = 0; i < a.limits.size(); ++i)
        m_limits[i]->setEnteredText(Plus(a.limits.at(i)));
    if (!channelValid)
        return true;
    // The sensor range for the calibration; a value that does not convert ends the storing.
    if (a.limits.size() < 1)
        return true;
    const std::optional<double> max = commaDecimal(Tochka_Zapitai(a.limits.at(0)));
    if (!max)
        return true;
    vilkor[*a.channel].max = *max;
    if (a.limits.size() < 2)
        return true;
    if (const std::optional<double> min = commaDecimal(Tochka_Zapitai(a.limits.at(1))))
        vilkor[*a.channel].min = *min;
    return true;
}

void ModulePanel::PoluchenKoef(const QString &s)
{
    if (const std::optional<QString> text = coefficientText(s))
        Edit44->setText(*text);
}

void ModulePanel::PoluchenNol(const QString &s)
{
    if (const std::optional<QString> text = zeroOffsetText(s))
        Edit45->setText(*text);
}

void ModulePanel::clear()
{
    for (QComboBox *box : {ComboBox2, ComboBox3, ComboBox4, ComboBox5})
        box->setCurrentIndex(-1);
    for (QComboBox *box : m_modes)
        box->setCurrentIndex(-1);
    for (MaskEdit *edit : m_limits)
        edit->clearEntry();
    MaskEdit10->clearEntry();
    Edit44->clear();
    Edit45->clear();
}
