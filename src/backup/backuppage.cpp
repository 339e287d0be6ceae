#include "backup/backuppage.h"

#include "backup/backuphost.h"
#include "ui/pagehost.h"
#include "backup/blockfields.h"
#include "backup/bulkcommands.h"
#include "backup/bulksession.h"
#include "backup/rowedit.h"
#include "backup/settingsfile.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using zent::blockDifference;
using zent::BlockDifference;
using zent::bulkCaptions;
using zent::BulkProgress;
using zent::BulkRowCount;
using zent::BulkRowInfo;
using zent::bulkRowInfo;
using zent::BulkSession;
using zent::loadSettingsFile;
using zent::RowTexts;
using zent::RowTicks;
using zent::saveSettingsFile;
using zent::trimControl;
namespace BackupTexts = zent::BackupTexts;

const BackupPage::RowMembers BackupPage::s_rows[BulkRowCount] = {
    {&BackupPage::CheckBox23, &BackupPage::Edit69}, {&BackupPage::CheckBox24, &BackupPage::Edit70},
    {&BackupPage::CheckBox25, &BackupPage::Edit71}, {&BackupPage::CheckBox26, &BackupPage::Edit72},
    {&BackupPage::CheckBox27, &BackupPage::Edit73}, {&BackupPage::CheckBox28, &BackupPage::Edit74},
    {&BackupPage::CheckBox29, &BackupPage::Edit75}, {&BackupPage::CheckBox30, &BackupPage::Edit76},
    {&BackupPage::CheckBox31, &BackupPage::Edit77}, {&BackupPage::CheckBox32, &BackupPage::Edit78},
    {&BackupPage::CheckBox33, &BackupPage::Edit79}, {&BackupPage::CheckBox20, &BackupPage::Edit66},
    {&BackupPage::CheckBox48, &BackupPage::Edit85}, {&BackupPage::CheckBox19, &BackupPage::Edit65},
    {&BackupPage::CheckBox21, &BackupPage::Edit67}, {&BackupPage::CheckBox17, &BackupPage::Edit63},
    {&BackupPage::CheckBox18, &BackupPage::Edit64}, {&BackupPage::CheckBox22, &BackupPage::Edit68},
    {&BackupPage::CheckBox50, &BackupPage::Edit94}, {&BackupPage::CheckBox52, &BackupPage::Edit96},
    {&BackupPage::CheckBox51, &BackupPage::Edit95},
};

BackupPage::BackupPage(PageHost &host, BackupHost &backupHost, BulkSession &session, QWidget *parent)
    : QWidget(parent), m_host(host), m_backupHost(backupHost), m_session(session)
{
    setObjectName(QStringLiteral("TabSheet8"));

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setWidgetResizable(true);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto *area = new QWidget;
    buildRows(area);
    ScrollBox1->setWidget(area);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ScrollBox1, 1);
    layout->addWidget(buildPanel());
    connectSession();
}

void BackupPage::connectSession()
{
    connect(&m_session, &BulkSession::rowChanged, this,
            [this](int entry, const QString &text) { rowEdit(entry)->setText(text); });
    connect(&m_session, &BulkSession::rowMarked, this,
            [this](int entry, bool marked) { rowEdit(entry)->setMarked(marked); });
    connect(&m_session, &BulkSession::rowProblem, this,
            [this](int entry, const QString &tooltip, bool refused) {
                rowEdit(entry)->setProblem(tooltip, refused);
            });
    connect(&m_session, &BulkSession::runningChanged, this, &BackupPage::showRunning);
    connect(&m_session, &BulkSession::progressed, this, &BackupPage::showProgress);
    connect(&m_session, &BulkSession::runEnded, this, &BackupPage::runEnded);
    connect(&m_session, &BulkSession::compared, this, &BackupPage::showDifferences);
    // The engine holds the rows; every change of an edit, typed or set, is handed to it.
    for (int entry = 1; entry <= BulkRowCount; ++entry)
        connect(rowEdit(entry), &QLineEdit::textChanged, this,
                [this, entry](const QString &text) { m_session.setRow(entry, text); });
}

void BackupPage::buildRows(QWidget *area)
{
    auto *column = new QVBoxLayout(area);
    column->setContentsMargins(8, 6, 8, 6);
    column->setSpacing(2);

    Button43 = new QPushButton(BackupTexts::SelectAll, area);
    Button43->setObjectName(QStringLiteral("Button43"));
    Button44 = new QPushButton(BackupTexts::SelectNone, area);
    Button44->setObjectName(QStringLiteral("Button44"));
    connect(Button43, &QPushButton::clicked, this, &BackupPage::Button43Click);
    connect(Button44, &QPushButton::clicked, this, &BackupPage::Button44Click);
    auto *selection = new QHBoxLayout;
    selection->addWidget(Button43);
    selection->addWidget(Button44);
    selection->addStretch(1);
    column->addLayout(selection);
    column->addSpacing(4);

    for (int entry = 1; entry <= BulkRowCount; ++entry) {
        const BulkRowInfo &info = bulkRowInfo(entry);
        auto *caption = new QLabel(info.caption, area);
        auto *check = new QCheckBox(area);
        check->setObjectName(info.checkBox);
        auto *edit = new RowEdit(area);
        edit->setObjectName(info.edit);
        edit->setFixedWidth(600);
        this->*s_rows[entry - 1].check = check;
        this->*s_rows[entry - 1].edit = edit;

        auto *row = new QHBoxLayout;
        row->setSpacing(6);
        row->addWidget(check);
        row->addWidget(edit);
        row->addStretch(1);
        column->addWidget(caption);
        column->addLayout(row);
    }
    column->addStretch(1);
}

QWidget *BackupPage::buildPanel()
{
    Panel27 = new QWidget(this);
    Panel27->setObjectName(QStringLiteral("Panel27"));
    Button41 = new QPushButton(BackupTexts::Read, Panel27);
    Button41->setObjectName(QStringLiteral("Button41"));
    Button42 = new QPushButton(BackupTexts::Write, Panel27);
    Button42->setObjectName(QStringLiteral("Button42"));
    Button49 = new QPushButton(BackupTexts::Compare, Panel27);
    Button49->setObjectName(QStringLiteral("Button49"));
    SpeedButton5 = new QToolButton(Panel27);
    SpeedButton5->setObjectName(QStringLiteral("SpeedButton5"));
    SpeedButton5->setToolTip(BackupTexts::SaveHint);
    SpeedButton5->setFixedSize(26, 26);
    SpeedButton6 = new QToolButton(Panel27);
    SpeedButton6->setObjectName(QStringLiteral("SpeedButton6"));
    SpeedButton6->setToolTip(BackupTexts::OpenHint);
    SpeedButton6->setFixedSize(26, 26);
    connect(Button41, &QPushButton::clicked, this, &BackupPage::Button41Click);
    connect(Button42, &QPushButton::clicked, this, &BackupPage::Button42Click);
    connect(Button49, &QPushButton::clicked, this, &BackupPage::Button49Click);
    connect(SpeedButton5, &QToolButton::clicked, this, &BackupPage::SpeedButton5Click);
    connect(SpeedButton6, &QToolButton::clicked, this, &BackupPage::SpeedButton6Click);
    m_runBar = new QProgressBar(Panel27);
    m_runBar->setObjectName(QStringLiteral("BulkProgress"));
    m_runBar->setFormat(BackupTexts::ProgressFormat);
    m_runBar->setVisible(false);
    m_stopButton = new QPushButton(BackupTexts::Stop, Panel27);
    m_stopButton->setObjectName(QStringLiteral("BulkStop"));
    m_stopButton->setVisible(false);
    connect(m_stopButton, &QPushButton::clicked, this, &BackupPage::stopClick);

    auto *row = new QHBoxLayout(Panel27);
    row->setContentsMargins(8, 4, 8, 4);
    row->addWidget(Button41);
    row->addWidget(Button42);
    row->addWidget(Button49);
    row->addWidget(m_runBar, 1);
    row->addWidget(m_stopButton);
    row->addStretch(1);
    row->addWidget(SpeedButton5);
    row->addWidget(SpeedButton6);
    return Panel27;
}

QCheckBox *BackupPage::rowCheck(int entry) const
{
    return this->*s_rows[entry - 1].check;
}
RowEdit *BackupPage::rowEdit(int entry) const
{
    return this->*s_rows[entry - 1].edit;
}

void BackupPage::clear()
{
    m_session.clearRows();
}

bool BackupPage::isRunning() const
{
    return m_session.isRunning();
}

RowTicks BackupPage::ticks() const
{
    RowTicks ticks{};
    for (int entry = 1; entry <= BulkRowCount; ++entry)
        ticks[std::size_t(entry)] = rowCheck(entry)->isChecked();
    return ticks;
}

void BackupPage::showEvent(QShowEvent *event)
{
    // The style's first icon searches the icon themes and loads their plugins: it is done when the
    // tab is first shown rather than while the window starts.
    if (SpeedButton5->icon().isNull()) {
        SpeedButton5->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
        SpeedButton6->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    }
    QWidget::showEvent(event);
}

void BackupPage::showRunning(bool running)
{
    m_runBar->setRange(0, qMax(1, m_session.progress().total()));
    showProgress();
    m_runBar->setVisible(running);
    m_stopButton->setVisible(running);
    for (QAbstractButton *button :
         {static_cast<QAbstractButton *>(Button41), static_cast<QAbstractButton *>(Button42),
          static_cast<QAbstractButton *>(Button49), static_cast<QAbstractButton *>(SpeedButton6)})
        button->setEnabled(!running);
}

void BackupPage::showProgress()
{
    const BulkProgress &progress = m_session.progress();
    m_runBar->setValue(progress.doneCount() + int(progress.refusedEntries().size()));
}

void BackupPage::showDifferences()
{
    QList<BlockDifference> blocks;
    for (const int entry : m_session.differing())
        blocks.append(blockDifference(entry, m_session.rows().at(std::size_t(entry)),
                                      m_session.controllerBlock(entry)));
    if (!blocks.isEmpty())
        m_backupHost.showDifferences(blocks);
}

void BackupPage::runEnded(const QString &message)
{
    if (!message.isEmpty())
        m_host.dialogs().messageBox(message);
}

void BackupPage::stopClick()
{
    m_session.stop();
}

void BackupPage::Button41Click()
{
    const RowTicks ticked = ticks();
    m_backupHost.clearForLinkStart();
    m_session.startRead(ticked);
}

void BackupPage::Button49Click()
{
    m_session.startCompare(ticks());
}

void BackupPage::Button43Click()
{
    for (int entry = 1; entry <= BulkRowCount; ++entry)
        rowCheck(entry)->setChecked(true);
}

void BackupPage::Button44Click()
{
    for (int entry = 1; entry <= BulkRowCount; ++entry)
        rowCheck(entry)->setChecked(false);
}

void BackupPage::Button42Click()
{
    if (const std::optional<QString> problem = m_session.prepareWrite(ticks())) {
        m_host.dialogs().errorBox(*problem);
        return;
    }
    if (!confirmWrite()) {
        m_session.cancelWrite();
        return;
    }
    m_session.startWrite();
}

bool BackupPage::confirmWrite()
{
    const qsizetype blocks = m_session.pendingCount();
    if (blocks == 0)
        return true;
    QString question = BackupTexts::ConfirmWrite.arg(blocks);
    const QString version = m_backupHost.versionText();
    if (!version.isEmpty())
        question += QLatin1Char('\n') + BackupTexts::ControllerVersion.arg(version);
    return m_host.dialogs().confirm(question);
}

void BackupPage::SpeedButton5Click()
{
    if (!confirmSave())
        return;
    const QString fileName = m_host.dialogs().chooseFile(FileDialogKind::Save);
    if (!fileName.isEmpty())
        Sohranaem(fileName);
}

void BackupPage::SpeedButton6Click()
{
    const QString fileName = m_host.dialogs().chooseFile(FileDialogKind::Open);
    if (!fileName.isEmpty())
        Chitaem(fileName);
}

bool BackupPage::confirmSave()
{
    const QList<int> &unread = m_session.unread();
    QList<int> emptyTicked;
    for (int entry = 1; entry <= BulkRowCount; ++entry)
        if (rowCheck(entry)->isChecked() && trimControl(rowEdit(entry)->text()).isEmpty()
            && !unread.contains(entry))
            emptyTicked.append(entry);
    if (unread.isEmpty() && emptyTicked.isEmpty())
        return true;
    QStringList lines;
    if (!unread.isEmpty())
        lines << BackupTexts::SaveUnread.arg(bulkCaptions(unread));
    if (!emptyTicked.isEmpty())
        lines << BackupTexts::SaveEmpty.arg(bulkCaptions(emptyTicked));
    lines << BackupTexts::SaveAnyway;
    return m_host.dialogs().confirm(lines.join(QLatin1Char('\n')));
}

void BackupPage::Sohranaem(const QString &fileName)
{
    QString error;
    if (!saveSettingsFile(fileName, m_session.rows(), &error))
        m_host.dialogs().errorBox(BackupTexts::SaveFailed.arg(fileName, error));
}

void BackupPage::Chitaem(const QString &fileName)
{
    // A file that cannot be loaded is named with the reason, and the rows keep their texts.
    RowTexts rows;
    QString error;
    if (!loadSettingsFile(fileName, &rows, &error)) {
        m_host.dialogs().errorBox(BackupTexts::OpenFailed.arg(fileName, error));
        return;
    }
    m_session.loadRows(rows);
}
