/*
 * Lays out the port row and turns its widgets' events into signals, keeping no run state of its
 * own. The watcher fills the box with the serial ports followed by the fixed entries. The box's
 * text is the port name, apart from the demo, which portName() and setPortName() translate. The
 * show methods set the button and the lamp, and the caller picks the one that fits the run.
 */
#include "app/portbar.h"

#include "controller/controllertexts.h"
#include "controller/portkind.h"
#include "link/colorref.h"
#include "network/networkportname.h"
#include "network/networktexts.h"
#include "widgets/indicatorlamp.h"
#include "widgets/named.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace zent;

namespace {

const QString StartText = QStringLiteral("Пуск");
const QString StopText = QStringLiteral("Стоп");
// The lamp while a settings file or the demo is open: no line, so not the serial port's green.
constexpr zent::ColorRef FileLamp = 0xFFFF00;  // aqua
// ColorRef keeps blue in its high byte and red in its low one: the aqua above, 0xFFFF00, is blue
// 255, green 255, red 0. Fuchsia reads the same either way.
constexpr zent::ColorRef DemoLamp = 0xFF00FF;  // fuchsia
// A serial line behind a server on the network: a line, but not the PC's own port.
constexpr zent::ColorRef NetworkLamp = 0xFF8000;  // azure

// A name that does not parse gives an empty tooltip. A protocol other than RFC 2217 is labelled as
// raw TCP.
QString networkLampTip(const QString &portName)
{
    const std::optional<zent::NetworkPortName> name = zent::parseNetworkPortName(portName);
    if (!name)
        return {};
    return NetworkTexts::LampTip.arg(name->server(),
                                     name->protocol == zent::NetworkProtocol::Rfc2217
                                         ? NetworkTexts::Rfc2217Kind
                                         : NetworkTexts::RawTcpKind);
}

}  // namespace

PortBar::PortBar(PortWatcher::PortList listPorts, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Panel4"));
    // The row's margins of 4 above and 4 below leave 27 of these 35 pixels for the widgets.
    setFixedHeight(35);
    m_portBox = named(new QComboBox(this), "ComboBox1");
    m_portBox->setEditable(true);
    m_portBox->setAccessibleName(QStringLiteral("Порт"));
    m_portBox->setInsertPolicy(QComboBox::NoInsert);
    // Wide enough for /dev/ttyUSB10 and a typed pseudo-terminal path.
    m_portBox->setMinimumContentsLength(16);
    // The width follows the 16 characters above, not the longest entry, so the box keeps its size
    // when the watcher refills it.
    m_portBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_portWatcher = new PortWatcher(*m_portBox, std::move(listPorts), this);
    // Only stored for now: the watcher puts them into the box at its first look at the ports.
    m_portWatcher->setFixedItems({ControllerTexts::DemoItem, ControllerTexts::FileItem});
    m_linkLamp = named(new IndicatorLamp(this), "Shape1");
    m_startStopButton = named(new QPushButton(StartText, this), "Button1");
    m_readVersionButton = named(new QPushButton(QStringLiteral("Версия"), this), "Button6");
    m_trafficButton = named(new QPushButton(QStringLiteral("Обмен"), this), "ButtonTraffic");
    m_trafficButton->setCheckable(true);
    m_versionLabel = named(new QLabel(this), "Label44");
    m_resetButton = named(new QPushButton(QStringLiteral("Сброс тер."), this), "Button34");

    connect(m_portBox->lineEdit(), &QLineEdit::returnPressed, this, &PortBar::portEntered);
    // The text before a choice, for «Файл настроек…», which is no port name of its own.
    connect(m_portBox, &QComboBox::editTextChanged, this, [this](const QString &text) {
        if (text != ControllerTexts::FileItem)
            m_shownBeforeChoice = text;
    });
    // The activated signal comes only from the user's own choice, so the watcher's refills, which
    // also change the current entry, do not reach onPortChosen().
    connect(m_portBox, &QComboBox::activated, this, &PortBar::onPortChosen);
    connect(m_startStopButton, &QPushButton::clicked, this, &PortBar::startStopClicked);
    connect(m_readVersionButton, &QPushButton::clicked, this, &PortBar::readVersionClicked);
    connect(m_resetButton, &QPushButton::clicked, this, &PortBar::resetClicked);
    connect(m_trafficButton, &QPushButton::toggled, this, &PortBar::trafficToggled);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(4, 4, 4, 4);
    row->addWidget(m_portBox);
    row->addWidget(m_linkLamp);
    row->addWidget(m_startStopButton);
    row->addWidget(m_readVersionButton);
    row->addWidget(m_trafficButton);
    // The stretch gives the version label the spare width and keeps the reset button at the right.
    row->addWidget(m_versionLabel, 1);
    row->addWidget(m_resetButton);
}

QString PortBar::portName() const
{
    const QString text = m_portBox->currentText();
    // The demo's entry is a display text, so it is swapped for DemoPortName; other text is
    // returned just as it stands in the box, untrimmed.
    return text == ControllerTexts::DemoItem ? DemoPortName : text;
}

void PortBar::setPortName(const QString &name)
{
    m_portBox->setEditText(name == DemoPortName ? ControllerTexts::DemoItem : name);
}

void PortBar::clearPorts()
{
    m_portBox->clear();
    m_portBox->addItems(m_portWatcher->fixedItems());
    // Adding entries to an empty box makes the first one current, so that choice is undone.
    m_portBox->setCurrentIndex(-1);
    m_portBox->setEditText(QString());
}

void PortBar::onPortChosen(int index)
{
    if (m_portBox->itemText(index) != ControllerTexts::FileItem)
        return;
    m_portBox->setCurrentIndex(-1);
    m_portBox->setEditText(m_shownBeforeChoice);
    emit settingsFileWanted();
}

void PortBar::setRecentNetworkPorts(const QStringList &names)
{
    // The order here is the order in the list: one recent name gives that name, then the demo,
    // then the file entry. The watcher ignores a list equal to the last one.
    m_portWatcher->setFixedItems(names + QStringList{ControllerTexts::DemoItem, ControllerTexts::FileItem});
}

void PortBar::addAtEnd(QWidget *widget)
{
    widget->setParent(this);
    layout()->addWidget(widget);
}

void PortBar::focusPortBox()
{
    m_portBox->setFocus();
}

void PortBar::showStopped()
{
    m_startStopButton->setText(StartText);
    m_linkLamp->setColor(Colors::Red);
    // A tooltip from a file, demo or network run would otherwise stay on the lamp.
    m_linkLamp->setToolTip(QString());
}

void PortBar::showRunning(const QString &portName)
{
    m_startStopButton->setText(StopText);
    // The kind is worked out from the name alone. A kind with no case here would leave the lamp
    // and its tooltip as they were.
    switch (portKind(portName)) {
    case PortKind::Serial:
        m_linkLamp->setColor(Colors::Lime);
        m_linkLamp->setToolTip(QString());
        break;
    case PortKind::File:
        m_linkLamp->setColor(FileLamp);
        m_linkLamp->setToolTip(
            ControllerTexts::FileLampTip.arg(QDir::toNativeSeparators(settingsFilePath(portName))));
        break;
    case PortKind::Demo:
        m_linkLamp->setColor(DemoLamp);
        m_linkLamp->setToolTip(ControllerTexts::DemoLampTip);
        break;
    case PortKind::Network:
        m_linkLamp->setColor(NetworkLamp);
        m_linkLamp->setToolTip(networkLampTip(portName));
        break;
    }
}

void PortBar::showPortLost()
{
    m_startStopButton->setText(StopText);
    m_linkLamp->setColor(Colors::Red);
}

QString PortBar::versionText() const
{
    return m_versionLabel->text();
}

void PortBar::setVersionText(const QString &text)
{
    // The label is the only place the bar keeps the version: versionText() reads it back, so
    // setting an empty text forgets it.
    m_versionLabel->setText(text);
}
