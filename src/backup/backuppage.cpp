#include "backup/backuppage.h"

#include "app/host.h"
#include "backup/bulkanswer.h"
#include "backup/bulkcommands.h"
#include "backup/bulkrowcheck.h"
#include "backup/rowedit.h"
#include "backup/settingsfile.h"
#include "link/answerframe.h"
#include "link/mtext.h"
#include "settings/settingspage.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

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

BackupPage::BackupPage(Host &host, QWidget *parent) : QWidget(parent), m_host(host)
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

void BackupPage::OchistitVSE()
{
    for (int entry = 1; entry <= BulkRowCount; ++entry)
        rowEdit(entry)->clear();
    for (int entry = 1; entry <= BulkRowCount; ++entry)
        rowEdit(entry)->setMarked(false);
}

void BackupPage::SozdatZaprosi()
{
    M_Zaros.SozdatZaprosi();
}

void BackupPage::VsegoAktivnih()
{
    RowTicks ticks{};
    for (int entry = 1; entry <= BulkRowCount; ++entry)
        ticks[std::size_t(entry)] = rowCheck(entry)->isChecked();
    M_Zaros.VsegoAktivnih(ticks);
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

void BackupPage::PoslatZaprosi()
{
    const int entry = M_Zaros.takeNextEntry();
    if (entry > 0) {
        m_host.bulk().DannieDliaObnovlenia = true;
        m_progress.sending(entry);
        m_host.sendBulk(M_Zaros[entry].Komanda);
        return;
    }
    endRun(BulkStop::None);
}

void BackupPage::startRun(BulkRunKind kind)
{
    m_progress.begin(kind, M_Zaros.pendingEntries());
    showRunning(true);
    PoslatZaprosi();
}

void BackupPage::endRun(BulkStop why)
{
    M_Zaros.disableAll();
    m_host.bulk().DannieDliaObnovlenia = false;
    const bool write = m_progress.kind() == BulkRunKind::Write;
    if (write && m_progress.current() == PhoneEntry)
        m_host.settingsPage().setPhoneWrite({}, 0);
    const QList<int> left = m_progress.notReached();
    const QString message = m_progress.end(why);
    for (const int entry : left)
        rowEdit(entry)->setProblem(write ? BackupTexts::NotWritten : BackupTexts::NotRead);
    if (m_progress.kind() == BulkRunKind::Read)
        m_unread = left + m_progress.refusedEntries();
    showRunning(false);
    if (message.isEmpty()) {
        m_host.ZvetRich(Mtext[35], Colors::Blue);
        return;
    }
    m_host.ZvetRich(message.section(QLatin1Char('\n'), 0, 0), Colors::Red);
    m_host.messageBox(message);
}

void BackupPage::showRunning(bool running)
{
    m_runBar->setRange(0, qMax(1, m_progress.total()));
    m_runBar->setValue(m_progress.doneCount() + int(m_progress.refusedEntries().size()));
    m_runBar->setVisible(running);
    m_stopButton->setVisible(running);
    for (QAbstractButton *button :
         {static_cast<QAbstractButton *>(Button41), static_cast<QAbstractButton *>(Button42),
          static_cast<QAbstractButton *>(Button49), static_cast<QAbstractButton *>(SpeedButton6)})
        button->setEnabled(!running);
}

void BackupPage::stopClick()
{
    if (m_progress.isRunning())
        endRun(BulkStop::User);
}

void BackupPage::bulkUnanswered()
{
    if (m_progress.isRunning())
        endRun(BulkStop::NoAnswer);
}

void BackupPage::portClosed()
{
    if (m_progress.isRunning())
        endRun(BulkStop::PortClosed);
}

void BackupPage::Button41Click()
{
    m_host.bulk().DannieDliaObnovlenia = true;
    m_host.bulk().Sravnenie = false;
    SozdatZaprosi();
    VsegoAktivnih();
    m_host.OchistitVSE();
    startRun(BulkRunKind::Read);
}

void BackupPage::Button49Click()
{
    // The rows keep their texts: they are what the controller's blocks are compared with.
    m_host.bulk().DannieDliaObnovlenia = true;
    m_host.bulk().Sravnenie = true;
    SozdatZaprosi();
    VsegoAktivnih();
    startRun(BulkRunKind::Compare);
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

void BackupPage::Otvet_Obnova(const QString &bu)
{
    const QString b_u_f = cutAnswer(bu);
    const std::optional<QString> answer = checkedAnswer(b_u_f);
    if (!answer) {
        // The run ends; the collected text is shown, the FTP password hidden.
        m_host.ZvetRich(Mtext[4], Colors::Red);
        m_host.ZvetRich(maskPassword(b_u_f), Colors::Red);
        endRun(BulkStop::Checksum);
        return;
    }
    const BulkAnswer taken = classifyBulkAnswer(*answer);
    if (taken.entry > 0)
        fileBlock(taken.entry, taken.block);
    if (!taken.logLine.isEmpty())
        m_host.ZvetRich(taken.logLine, Colors::Blue);
    if (taken.then == BulkThen::End) {
        endRun(taken.logLine.isEmpty() ? BulkStop::ModuleAbsent : BulkStop::TimeSet);
        return;
    }
    countAnswer(taken);
    if (taken.then == BulkThen::PhoneChain && m_progress.current() == PhoneEntry)
        m_host.settingsPage().Peredaca_nomerov();
    else
        PoslatZaprosi();
}

void BackupPage::countAnswer(const BulkAnswer &taken)
{
    const int entry = m_progress.current();
    if (entry == 0)
        return;
    bool taken_ok = taken.entry == entry;
    if (m_progress.kind() == BulkRunKind::Write) {
        taken_ok = !taken.logLine.isEmpty() || (taken.then == BulkThen::PhoneChain && entry == PhoneEntry);
        // The phone row is done when the chain confirms its fifth slot.
        if (taken.then == BulkThen::PhoneChain && taken_ok)
            return;
    }
    if (taken_ok) {
        m_progress.done();
    } else if (m_progress.kind() == BulkRunKind::Write) {
        if (entry == PhoneEntry)
            m_host.settingsPage().phoneChainRefused();
        m_host.ZvetRich(BackupTexts::BlockRefused.arg(bulkCaptions({entry})), Colors::Red);
        rowEdit(entry)->setProblem(BackupTexts::Refused, true);
        m_progress.refused();
    } else {
        m_host.ZvetRich(BackupTexts::BlockNotGiven.arg(bulkCaptions({entry})), Colors::Red);
        rowEdit(entry)->setProblem(BackupTexts::NotGiven, true);
        m_progress.refused();
    }
    m_runBar->setValue(m_progress.doneCount() + int(m_progress.refusedEntries().size()));
}

void BackupPage::fileBlock(int entry, const QString &block)
{
    RowEdit *edit = rowEdit(entry);
    edit->setMarked(false);
    m_unread.removeAll(entry);
    if (m_host.bulk().Sravnenie) {
        // Compared as the write would send them, so that a row loaded from a file (which keeps no
        // final CR) equals the block it was saved from.
        if (bulkCompareText(edit->text()) != bulkCompareText(block))
            edit->setMarked(true);
    } else {
        edit->setText(block);
    }
}

void BackupPage::phonesWrittenInBulk()
{
    M_Zaros[1].Razreshenie = false;
    if (m_progress.current() == PhoneEntry)
        m_progress.done();
    m_runBar->setValue(m_progress.doneCount() + int(m_progress.refusedEntries().size()));
    PoslatZaprosi();
}

void BackupPage::refuseWrite(int entry)
{
    // Nothing prepared so far goes out, and a run still going ends here.
    M_Zaros.disableAll();
    m_host.bulk().DannieDliaObnovlenia = false;
    if (m_progress.isRunning())
        endRun(BulkStop::User);
    m_host.errorBox(bulkRowInfo(entry).emptyMessage);
}

bool BackupPage::prepareWrite(int entry)
{
    if (!rowCheck(entry)->isChecked()) {
        M_Zaros[entry].Razreshenie = false;
        return true;
    }
    const QString text = rowEdit(entry)->text();
    if (text.isEmpty()) {
        refuseWrite(entry);
        return false;
    }
    M_Zaros[entry] = R_Zaros{writeCommand(entry, text), true};
    return true;
}

void BackupPage::Button42Click()
{
    m_host.bulk().Sravnenie = false;
    for (int entry = 1; entry < PhoneEntry; ++entry)
        if (!prepareWrite(entry))
            return;

    SettingsPage &settings = m_host.settingsPage();
    settings.setPhoneWrite({}, settings.poriadok());
    if (!rowCheck(PhoneEntry)->isChecked()) {
        M_Zaros[PhoneEntry].Razreshenie = false;
    } else {
        // A row without five whole records is refused: the controller would get empty or cut
        // numbers.
        const std::optional<QStringList> commands = phoneWriteCommands(rowEdit(PhoneEntry)->text());
        if (!commands) {
            refuseWrite(PhoneEntry);
            return;
        }
        M_Zaros[PhoneEntry] = R_Zaros{commands->constFirst(), true};
        // The list sends slot 1 itself; the chain sends the other four.
        settings.setPhoneWrite(*commands, 1, true);
    }

    for (int entry = PhoneEntry + 1; entry <= BulkRowCount; ++entry)
        if (!prepareWrite(entry))
            return;
    M_Zaros[BulkEntryCount].Razreshenie = false;
    if (!rowsFitTheirBlocks() || !confirmWrite()) {
        M_Zaros.disableAll();
        settings.setPhoneWrite({}, 0);
        return;
    }
    startRun(BulkRunKind::Write);
}

bool BackupPage::rowsFitTheirBlocks()
{
    // A row cut short (an interrupted copy, a hand edit) is refused before anything goes out.
    for (const int entry : M_Zaros.pendingEntries()) {
        if (const std::optional<QString> problem = bulkRowProblem(entry, rowEdit(entry)->text())) {
            m_host.errorBox(*problem);
            return false;
        }
    }
    return true;
}

bool BackupPage::confirmWrite()
{
    const qsizetype blocks = M_Zaros.pendingEntries().size();
    if (blocks == 0)
        return true;
    QString question = BackupTexts::ConfirmWrite.arg(blocks);
    const QString version = m_host.versionText();
    if (!version.isEmpty())
        question += QLatin1Char('\n') + BackupTexts::ControllerVersion.arg(version);
    return m_host.confirm(question);
}

void BackupPage::SpeedButton5Click()
{
    if (!confirmSave())
        return;
    const QString fileName = m_host.chooseFile(FileDialogKind::Save);
    if (!fileName.isEmpty())
        Sohranaem(fileName);
}

void BackupPage::SpeedButton6Click()
{
    const QString fileName = m_host.chooseFile(FileDialogKind::Open);
    if (!fileName.isEmpty())
        Chitaem(fileName);
}

bool BackupPage::confirmSave()
{
    QList<int> emptyTicked;
    for (int entry = 1; entry <= BulkRowCount; ++entry)
        if (rowCheck(entry)->isChecked() && trimControl(rowEdit(entry)->text()).isEmpty()
            && !m_unread.contains(entry))
            emptyTicked.append(entry);
    if (m_unread.isEmpty() && emptyTicked.isEmpty())
        return true;
    QStringList lines;
    if (!m_unread.isEmpty())
        lines << BackupTexts::SaveUnread.arg(bulkCaptions(m_unread));
    if (!emptyTicked.isEmpty())
        lines << BackupTexts::SaveEmpty.arg(bulkCaptions(emptyTicked));
    lines << BackupTexts::SaveAnyway;
    return m_host.confirm(lines.join(QLatin1Char('\n')));
}

void BackupPage::Sohranaem(const QString &fileName)
{
    RowTexts rows;
    for (int entry = 1; entry <= BulkRowCount; ++entry)
        rows[std::size_t(entry)] = rowEdit(entry)->text();
    QString error;
    if (!saveSettingsFile(fileName, rows, &error))
        m_host.errorBox(BackupTexts::SaveFailed.arg(fileName, error));
}

void BackupPage::Chitaem(const QString &fileName)
{
    // A file that cannot be loaded is named with the reason, and the rows keep their texts.
    RowTexts rows;
    QString error;
    if (!loadSettingsFile(fileName, &rows, &error)) {
        m_host.errorBox(BackupTexts::OpenFailed.arg(fileName, error));
        return;
    }
    for (int entry = 1; entry <= BulkRowCount; ++entry)
        rowEdit(entry)->setText(rows.at(std::size_t(entry)));
    m_unread.clear();
}
