#include "app/tform1.h"

#include "backup/backuppage.h"
#include "channels/channelspage.h"
#include "link/dispatcher.h"
#include "link/mtext.h"
#include "link/serialportio.h"
#include "link/zentlink.h"
#include "pumps/koralkpage.h"
#include "pumps/koralpcpage.h"
#include "settings/settingspage.h"
#include "update/updatepage.h"
#include "widgets/richedit.h"
#include "widgets/shape.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSerialPortInfo>
#include <QTabWidget>
#include <QVBoxLayout>

TForm1::TForm1(std::unique_ptr<PortIo> port, UiHooks hooks, QWidget *parent)
    : QWidget(parent), m_hooks(std::move(hooks))
{
    const UiHooks real = defaultUiHooks(this);
    if (!m_hooks.message)
        m_hooks.message = real.message;
    if (!m_hooks.chooseFile)
        m_hooks.chooseFile = real.chooseFile;
    if (!m_hooks.confirm)
        m_hooks.confirm = real.confirm;
    if (!port)
        port = std::make_unique<SerialPortIo>();
    m_link = std::make_unique<ZentLink>(std::move(port));
    m_phoneChain = std::make_unique<PhoneWriteChain>(*m_link);
    m_session = std::make_unique<BulkSession>(*m_link, *m_phoneChain);

    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(AppTitle));
    buildWindow();

    connect(m_link.get(), &ZentLink::answerBuffer, this, &TForm1::onAnswerBuffer);
    connect(m_link.get(), &ZentLink::unanswered, this, &TForm1::onUnanswered);
    connect(m_link.get(), &ZentLink::logLine, this, &TForm1::ZvetRich);
    connect(m_link.get(), &ZentLink::portLost, this, &TForm1::onPortLost);
    connect(m_phoneChain.get(), &PhoneWriteChain::logLine, this, &TForm1::ZvetRich);
    connect(m_session.get(), &BulkSession::logLine, this, &TForm1::ZvetRich);

    m_routes.showVersion = [this](const QString &version) { Label44->setText(version); };
    m_settings->registerRoutes(m_routes);
    m_channels->registerRoutes(m_routes);
    m_koralK->registerRoutes(m_routes);
    m_koralPc->registerRoutes(m_routes);
    m_update->registerRoutes(m_routes);

    FormCreate();
}

TForm1::~TForm1()
{
    // Closing the window closes the port with it, without a log line.
    m_link->close();
}

void TForm1::buildWindow()
{
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(12);
    setFont(font);
    resize(741, 761);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setDocumentMode(true);
    m_settings = new SettingsPage(*this, *m_phoneChain);
    m_channels = new ChannelsPage(*this);
    m_koralK = new KoralKPage(*this);
    m_koralPc = new KoralPcPage(*this);
    m_backup = new BackupPage(*this, *m_session);
    m_update = new UpdatePage(*this);
    PageControl1->addTab(m_settings, QStringLiteral("Настройка"));
    PageControl1->addTab(m_channels, QStringLiteral("Каналы"));
    PageControl1->addTab(m_koralK, QStringLiteral("КОРАЛ-К"));
    PageControl1->addTab(m_koralPc, QStringLiteral("КОРАЛ-ПЧ"));
    PageControl1->addTab(m_backup, QStringLiteral("Данные"));
    PageControl1->addTab(m_update, QStringLiteral("Обновление"));
    connect(PageControl1, &QTabWidget::currentChanged, this, &TForm1::onTabChanged);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(PageControl1, 1);
    layout->addWidget(buildBottomPanel());
}

QWidget *TForm1::buildBottomPanel()
{
    auto *Panel3 = new QWidget(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setFixedHeight(124);
    RichEdit1 = new RichEdit(Panel3);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    QFont logFont;
    logFont.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")});
    logFont.setPixelSize(11);
    RichEdit1->setFont(logFont);

    auto *Panel4 = new QWidget(Panel3);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setFixedHeight(35);
    ComboBox1 = new QComboBox(Panel4);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setMinimumWidth(89);
    ComboBox1->setMaximumWidth(140);
    Shape1 = new Shape(Panel4);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Button1 = new QPushButton(QStringLiteral("Пуск"), Panel4);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button6 = new QPushButton(QStringLiteral("Версия"), Panel4);
    Button6->setObjectName(QStringLiteral("Button6"));
    Label44 = new QLabel(Panel4);
    Label44->setObjectName(QStringLiteral("Label44"));
    Button34 = new QPushButton(QStringLiteral("Сброс тер."), Panel4);
    Button34->setObjectName(QStringLiteral("Button34"));
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
    connect(Button34, &QPushButton::clicked, this, &TForm1::Button34Click);

    auto *row = new QHBoxLayout(Panel4);
    row->setContentsMargins(4, 4, 4, 4);
    row->addWidget(ComboBox1);
    row->addWidget(Shape1);
    row->addWidget(Button1);
    row->addWidget(Button6);
    row->addWidget(Label44, 1);
    row->addWidget(Button34);

    auto *column = new QVBoxLayout(Panel3);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(RichEdit1, 1);
    column->addWidget(Panel4);
    return Panel3;
}

void TForm1::FormCreate()
{
    ComboBox1->clear();
    ComboBox1->setEditText(QString());
    OchistitNastroiki();
    m_channels->OchistitKanaki();
    m_koralK->OchistitZENTK();
    m_koralPc->OchistitZENTPC();
    OchistitVSE();
    PageControl1->setCurrentIndex(0);
    m_session->flags() = {};
    ComboBox1->addItems(EnumComPorts());
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(QString());
    m_settings->prepareGrid();
    Shape1->setBrushColor(Colors::Red);
    m_puskKnopka = false;
    Button1->setText(QStringLiteral("Пуск"));
}

void TForm1::OchistitNastroiki()
{
    m_settings->OchistitNastroiki();
    RichEdit1->clear();
    Label44->clear();
}

void TForm1::OchistitVSE()
{
    m_backup->OchistitVSE();
    m_settings->resetForOchistitVSE();
    m_update->resetForOchistitVSE();
}

QStringList TForm1::EnumComPorts()
{
    QStringList names;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        names << info.portName();
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return names;
}

void TForm1::pered_com(const QString &command)
{
    m_link->pered_com(command, CommandOrigin::Window);
}

void TForm1::sendStatePoll(const QString &command)
{
    m_link->pered_com(command, CommandOrigin::StatePoll);
}

void TForm1::ZvetRich(const QString &text, ColorRef color)
{
    RichEdit1->ZvetRich(text, color);
}

void TForm1::errorBox(const QString &text)
{
    m_hooks.message(text, true);
}

void TForm1::messageBox(const QString &text)
{
    m_hooks.message(text, false);
}

bool TForm1::confirm(const QString &question)
{
    return m_hooks.confirm(question);
}

QString TForm1::versionText() const
{
    return Label44->text();
}

QString TForm1::chooseFile(FileDialogKind kind)
{
    return m_hooks.chooseFile(kind);
}

void TForm1::Button1Click()
{
    m_puskKnopka = !m_puskKnopka;
    Knopka();
}

void TForm1::Knopka()
{
    if (!m_puskKnopka) {
        Konec();
        return;
    }
    const QString name = ComboBox1->currentText();
    if (name.size() < 4) {
        m_puskKnopka = false;
        errorBox(Mtext[MtextId::NoPortSelected]);
        return;
    }
    OchistitVSE();
    m_session->flags() = {};
    QString error;
    if (!m_link->open(name, &error)) {
        m_puskKnopka = false;
        errorBox(error);
        return;
    }
    m_openPortName = name;
    Nachalo();
}

void TForm1::Nachalo()
{
    Button1->setText(QStringLiteral("Стоп"));
    Shape1->setBrushColor(Colors::Lime);
    ZvetRich(Mtext[MtextId::PortOpened] + QStringLiteral("  ") + m_openPortName, Colors::Black);
}

void TForm1::Konec()
{
    Button1->setText(QStringLiteral("Пуск"));
    m_link->close();
    Shape1->setBrushColor(Colors::Red);
    ZvetRich(Mtext[MtextId::PortClosed], Colors::Black);
    m_session->portClosed();
}

void TForm1::onPortLost(const QString &errorText)
{
    ZvetRich(QStringLiteral("Связь с портом %1 потеряна: %2").arg(m_openPortName, errorText), Colors::Red);
    m_puskKnopka = false;
    Konec();
}

void TForm1::Button6Click()
{
    pered_com(QStringLiteral("!ZESV"));
}

void TForm1::Button34Click()
{
    pered_com(QStringLiteral("!ZECQ"));
}

void TForm1::onAnswerBuffer(const QString &buffer, CommandOrigin origin)
{
    // An answer to a bulk command goes to the bulk session while its run goes on; after the run
    // ended (stopped, given up) it goes to the dispatcher like any other.
    if (origin == CommandOrigin::Bulk && m_session->isRunning()) {
        m_session->answer(buffer);
        return;
    }
    Otvet(buffer, m_routes, [this](const QString &text, ColorRef color) { ZvetRich(text, color); });
}

void TForm1::onUnanswered(CommandOrigin origin)
{
    if (origin == CommandOrigin::Bulk)
        m_session->unanswered();
}

void TForm1::onTabChanged(int index)
{
    if (m_shownTab == 1 && index != 1)
        m_channels->TabSheet2Hide();
    if (index == 1 && m_shownTab != 1)
        m_channels->TabSheet2Show();
    m_shownTab = index;
}

void TForm1::setPortText(const QString &name)
{
    ComboBox1->setEditText(name);
}
