/*
 * Lets the user read, write, compare, save, load and report the controller's settings blocks, each
 * shown as a tick box and an edit. The session holds the texts: edits hand it their changes, and
 * its signals set the edits, marks, progress bar and buttons. A run starts from a button with the
 * ticks of that moment and comes back through showRunning, showProgress, showDifferences and
 * showRunEnd. Entries 1 to BulkRowCount are rows kept in arrays; extra blocks are kept by block
 * id. m_lastCompare holds the controller's texts for reports until clear or the next compare.
 */
#include "backup/backuppage.h"

#include "backup/backuphost.h"
#include "ui/pagehost.h"
#include "backup/blockfields.h"
#include "backup/bulkprogress.h"
#include "backup/bulkcommands.h"
#include "backup/bulksession.h"
#include "backup/rowedit.h"
#include "backup/settingsfile.h"
#include "backup/reporttexts.h"
#include "backup/stationreport.h"
#include "widgets/named.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using namespace zent;

BackupPage::BackupPage(PageHost &host, BackupHost &backupHost, BulkSession &session, QWidget *parent)
    : QWidget(parent), m_host(host), m_backupHost(backupHost), m_session(session)
{
    setObjectName(QStringLiteral("TabSheet8"));

    m_rowsArea = named(new QScrollArea(this), "ScrollBox1");
    m_rowsArea->setWidgetResizable(true);
    m_rowsArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto *area = new QWidget;
    buildRows(area);
    m_rowsArea->setWidget(area);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_rowsArea, 1);
    layout->addWidget(buildPanel());
    // Last, because it connects to the edits that buildRows creates.
    connectSession();
}

void BackupPage::connectSession()
{
    // Session and edits feed each other: rowChanged sets the edit, whose textChanged calls setRow
    // again. QLineEdit emits textChanged only when the text really differs, so setting an equal
    // text ends the circle.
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
    connect(&m_session, &BulkSession::runEnded, this, &BackupPage::showRunEnd);
    connect(&m_session, &BulkSession::compared, this, &BackupPage::showDifferences);
    // The engine holds the rows; every change of an edit, typed or set, is handed to it.
    for (int entry = 1; entry <= BulkRowCount; ++entry)
        connect(rowEdit(entry), &QLineEdit::textChanged, this,
                [this, entry](const QString &text) { m_session.setRow(entry, text); });
    for (auto edit = m_extraEdits.cbegin(); edit != m_extraEdits.cend(); ++edit)
        connect(edit.value(), &QLineEdit::textChanged, this,
                [this, id = edit.key()](const QString &text) { m_session.setExtra(id, text); });
}

namespace {

// "TcpBlock" for the TCP server's block, "LimitedModeBlock" for "limited-mode": each word of its
// name with a capital, and "Block".
QString extraWidgetName(const BlockRecord &record, QLatin1String kind)
{
    QString name;
    // With kind "Check", "limited-mode" grows from "Limited" to "LimitedMode" and ends as
    // "LimitedModeBlockCheck". Only the first letter of a word is changed, and doubled dashes add
    // nothing.
    for (const QString &word : record.name.split(QLatin1Char('-'), Qt::SkipEmptyParts))
        name += word.left(1).toUpper() + word.mid(1);
    return name + QLatin1String("Block") + kind;
}

}  // namespace

// Puts the caption on its own line above the tick box and edit. The label takes its parent from
// the edit, so the edit must be created with one first.
void BackupPage::addRow(QVBoxLayout *column, const QString &caption, QCheckBox *check, RowEdit *edit)
{
    edit->setFixedWidth(600);
    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    row->addWidget(check);
    row->addWidget(edit);
    row->addStretch(1);
    column->addWidget(new QLabel(caption, edit->parentWidget()));
    column->addLayout(row);
}

void BackupPage::buildRows(QWidget *area)
{
    auto *column = new QVBoxLayout(area);
    column->setContentsMargins(8, 6, 8, 6);
    column->setSpacing(2);

    m_tickAllButton = named(new QPushButton(BackupTexts::SelectAll, area), "Button43");
    m_untickAllButton = named(new QPushButton(BackupTexts::SelectNone, area), "Button44");
    connect(m_tickAllButton, &QPushButton::clicked, this, &BackupPage::tickAllRows);
    connect(m_untickAllButton, &QPushButton::clicked, this, &BackupPage::untickAllRows);
    auto *selection = new QHBoxLayout;
    selection->addWidget(m_tickAllButton);
    selection->addWidget(m_untickAllButton);
    selection->addStretch(1);
    column->addLayout(selection);
    column->addSpacing(4);

    for (int entry = 1; entry <= BulkRowCount; ++entry) {
        const BlockRecord &info = rowRecord(entry);
        auto *check = named(new QCheckBox(area), info.checkBoxName);
        auto *edit = named(new RowEdit(area), info.editName);
        // Entries count from 1 and these arrays from 0, so entry 1 is kept at index 0.
        m_rowChecks.at(std::size_t(entry - 1)) = check;
        m_rowEdits.at(std::size_t(entry - 1)) = edit;
        addRow(column, info.caption, check, edit);
    }
    // The blocks other tabs read and write that a whole backup holds too, each as its tab sends it.
    for (const BlockRecord *extra : extraRecords()) {
        auto *check = new QCheckBox(area);
        check->setObjectName(extraWidgetName(*extra, QLatin1String("Check")));
        auto *edit = new RowEdit(area);
        edit->setObjectName(extraWidgetName(*extra, QLatin1String("Edit")));
        m_extraChecks.insert(extra->id, check);
        m_extraEdits.insert(extra->id, edit);
        addRow(column, extra->caption, check, edit);
    }
    column->addStretch(1);
}

QWidget *BackupPage::buildPanel()
{
    m_runPanel = named(new QWidget(this), "Panel27");
    m_readButton = named(new QPushButton(BackupTexts::Read, m_runPanel), "Button41");
    m_writeButton = named(new QPushButton(BackupTexts::Write, m_runPanel), "Button42");
    m_compareButton = named(new QPushButton(BackupTexts::Compare, m_runPanel), "Button49");
    m_reportButton = named(new QPushButton(BackupTexts::Report, m_runPanel), "ReportButton");
    connect(m_reportButton, &QPushButton::clicked, this, &BackupPage::chooseFileAndReport);
    m_saveButton = named(new QToolButton(m_runPanel), "SpeedButton5");
    m_saveButton->setToolTip(BackupTexts::SaveHint);
    m_saveButton->setFixedSize(26, 26);
    m_openButton = named(new QToolButton(m_runPanel), "SpeedButton6");
    m_openButton->setToolTip(BackupTexts::OpenHint);
    m_openButton->setFixedSize(26, 26);
    connect(m_readButton, &QPushButton::clicked, this, &BackupPage::readBlocks);
    connect(m_writeButton, &QPushButton::clicked, this, &BackupPage::writeBlocks);
    connect(m_compareButton, &QPushButton::clicked, this, &BackupPage::compareBlocks);
    connect(m_saveButton, &QToolButton::clicked, this, &BackupPage::chooseFileAndSave);
    connect(m_openButton, &QToolButton::clicked, this, &BackupPage::chooseFileAndLoad);
    m_runBar = named(new QProgressBar(m_runPanel), "BulkProgress");
    m_runBar->setFormat(BackupTexts::ProgressFormat);
    m_runBar->setVisible(false);
    m_stopButton = named(new QPushButton(BackupTexts::Stop, m_runPanel), "BulkStop");
    m_stopButton->setVisible(false);
    connect(m_stopButton, &QPushButton::clicked, this, &BackupPage::stopRun);

    auto *row = new QHBoxLayout(m_runPanel);
    row->setContentsMargins(8, 4, 8, 4);
    row->addWidget(m_readButton);
    row->addWidget(m_writeButton);
    row->addWidget(m_compareButton);
    row->addWidget(m_runBar, 1);
    row->addWidget(m_stopButton);
    // While the bar is hidden this stretch takes the free width and keeps the report and file
    // buttons at the right.
    row->addStretch(1);
    row->addWidget(m_reportButton);
    row->addWidget(m_saveButton);
    row->addWidget(m_openButton);
    return m_runPanel;
}

// Takes the entry of a row or of an extra block. An id not in m_extraChecks would give null, and
// callers use the result unchecked, so the entry must come from a known record.
QCheckBox *BackupPage::rowCheck(int entry) const
{
    return isRowEntry(entry) ? m_rowChecks.at(std::size_t(entry - 1))
                             : m_extraChecks.value(entryRecord(entry).id);
}
RowEdit *BackupPage::rowEdit(int entry) const
{
    return isRowEntry(entry) ? m_rowEdits.at(std::size_t(entry - 1))
                             : m_extraEdits.value(entryRecord(entry).id);
}

QList<QCheckBox *> BackupPage::allChecks() const
{
    QList<QCheckBox *> checks(m_rowChecks.begin(), m_rowChecks.end());
    return checks + m_extraChecks.values();
}

// The last compare goes with the rows, so a report made afterwards has no controller texts until
// another compare.
void BackupPage::clear()
{
    m_session.clearRows();
    m_lastCompare.reset();
}

bool BackupPage::isRunning() const
{
    return m_session.isRunning();
}

// RowTicks is indexed by the entry itself and slot 0 stays false: entry 3 is ticks[3] here, but
// index 2 in m_rowChecks.
RowTicks BackupPage::ticks() const
{
    RowTicks ticks{};
    for (int entry = 1; entry <= BulkRowCount; ++entry)
        ticks[std::size_t(entry)] = rowCheck(entry)->isChecked();
    return ticks;
}

QList<BlockId> BackupPage::extraTicks() const
{
    QList<BlockId> ticked;
    for (auto check = m_extraChecks.cbegin(); check != m_extraChecks.cend(); ++check)
        if (check.value()->isChecked())
            ticked.append(check.key());
    return ticked;
}

void BackupPage::showEvent(QShowEvent *event)
{
    // The style's first icon searches the icon themes and loads their plugins: it is done when the
    // tab is first shown rather than while the window starts.
    if (m_saveButton->icon().isNull()) {
        m_saveButton->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
        m_openButton->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    }
    QWidget::showEvent(event);
}

void BackupPage::showRunning(bool running)
{
    // A range of 0 to 0 would turn the bar into a busy indicator, so an empty run gets 0 to 1. The
    // range is set before the value, because QProgressBar ignores a value outside its range.
    m_runBar->setRange(0, qMax(1, m_session.progress().total()));
    showProgress();
    m_runBar->setVisible(running);
    m_stopButton->setVisible(running);
    // Opening a file is held back during a run because it would replace the rows the run works
    // with; saving and reporting stay available.
    for (QAbstractButton *button :
         std::initializer_list<QAbstractButton *>{m_readButton, m_writeButton, m_compareButton, m_openButton})
        button->setEnabled(!running);
}

void BackupPage::showProgress()
{
    const BulkProgress &progress = m_session.progress();
    // Refused blocks count as dealt with: 5 done and 2 refused put the bar at 7.
    m_runBar->setValue(progress.doneCount() + int(progress.refusedEntries().size()));
}

void BackupPage::showDifferences()
{
    // What the compare reached is kept for a report: its blocks and the controller's texts of them.
    LastCompare compared;
    for (const int entry : m_session.progress().doneEntries()) {
        // Rows go into arrays by entry, extra blocks into a container by id. An entry the compare
        // did not reach keeps a false tick or has no key, so a report is given no controller text
        // for it.
        if (isRowEntry(entry)) {
            compared.ticks[std::size_t(entry)] = true;
            compared.rows[std::size_t(entry)] = m_session.controllerBlock(entry);
        } else {
            compared.extras.insert(entryRecord(entry).id, m_session.controllerBlock(entry));
        }
    }
    // Replaced as a whole, so results of an earlier compare never mix with this one.
    m_lastCompare = compared;
    QList<BlockDifference> blocks;
    for (const int entry : m_session.differing())
        blocks.append(blockDifference(entry, m_session.rows().at(std::size_t(entry)),
                                      m_session.controllerBlock(entry)));
    for (const BlockId id : m_session.differingExtras())
        blocks.append(
            blockDifferenceOf(id, m_session.extras().value(id), m_session.controllerBlock(entryOf(id))));
    // With no differences no view opens, but m_lastCompare is already kept, so a report can still
    // show the controller's side.
    if (!blocks.isEmpty())
        m_backupHost.showDifferences(blocks, [this] {
            const QString fileName = m_host.dialogs().chooseFile(FileDialogKind::SaveReport);
            if (!fileName.isEmpty())
                saveReport(fileName, true);
        });
}

void BackupPage::showRunEnd(const QString &message)
{
    if (message.isEmpty())
        return;
    // The engineer's «Стоп» is no error; a run that went to its end with blocks the controller
    // did not give or take is a refusal; any other end a failure.
    switch (m_session.lastStop()) {
    case BulkStop::User: m_host.dialogs().informationBox(message); break;
    case BulkStop::None: m_host.dialogs().warningBox(message); break;
    default: m_host.dialogs().messageBox(message); break;
    }
}

// Leaves the panel alone: the buttons come back when the session emits runningChanged.
void BackupPage::stopRun()
{
    m_session.stop();
}

void BackupPage::readBlocks()
{
    // The ticks are copied before the clear, so the read covers what was ticked at the click,
    // whatever the clear resets.
    const RowTicks ticked = ticks();
    const QList<BlockId> extras = extraTicks();
    m_backupHost.clearForLinkStart();
    m_session.startRead(ticked, extras);
}

// Clears nothing first, unlike a read: the rows are one side of the comparison.
void BackupPage::compareBlocks()
{
    m_session.startCompare(ticks(), extraTicks());
}

void BackupPage::tickAllRows()
{
    for (QCheckBox *check : allChecks())
        check->setChecked(true);
}

void BackupPage::untickAllRows()
{
    for (QCheckBox *check : allChecks())
        check->setChecked(false);
}

// Works in three steps: prepareWrite checks the ticked blocks and makes them pending, the user
// confirms, and startWrite sends them. prepareWrite returns a text when it fails and nothing when
// it succeeds. After a success either cancelWrite or startWrite must follow, so that no prepared
// write is left behind.
void BackupPage::writeBlocks()
{
    if (const std::optional<QString> problem = m_session.prepareWrite(ticks(), extraTicks())) {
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
    // Nothing to send needs no question; the answer is still yes, so startWrite is called for an
    // empty write too.
    if (blocks == 0)
        return true;
    QString question = BackupTexts::ConfirmWrite.arg(countedNoun(blocks, BackupTexts::Blocks));
    const QString version = m_backupHost.versionText();
    if (!version.isEmpty())
        question += QLatin1Char('\n') + BackupTexts::ControllerVersion.arg(version);
    return m_host.dialogs().confirm(question);
}

void BackupPage::chooseFileAndSave()
{
    if (!confirmSave())
        return;
    const QString fileName = m_host.dialogs().chooseFile(FileDialogKind::Save);
    if (!fileName.isEmpty())
        saveFile(fileName);
}

void BackupPage::chooseFileAndLoad()
{
    const QString fileName = m_host.dialogs().chooseFile(FileDialogKind::Open);
    if (!fileName.isEmpty())
        loadFile(fileName);
}

// Warns of blocks that would be saved without a proper text: those the session lists as unread,
// and ticked ones whose text is empty after trimControl. Returns true without asking when there
// are neither.
bool BackupPage::confirmSave()
{
    const QList<int> &unread = m_session.unread();
    QList<int> emptyTicked;
    QList<int> entries;
    for (int entry = 1; entry <= BulkRowCount; ++entry)
        entries.append(entry);
    for (const BlockRecord *extra : extraRecords())
        entries.append(entryOf(extra->id));
    // An unread block is left out of the empty list, so no block is named twice: with 2 and 5
    // unread, and 5 and 7 ticked but empty, the first line names 2 and 5 and the second 7 alone.
    // Unticked empty blocks are not added here.
    for (const int entry : entries)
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

// Saves the texts of the rows whether ticked or not. They come from the session, which is handed
// each change of an edit, so the edits need not be read.
void BackupPage::saveFile(const QString &fileName)
{
    QString error;
    // The extra blocks go with the rows, so that a file saved from the tab (or from one it opened)
    // keeps them.
    if (!saveSettingsFile(fileName, m_session.rows(), &error, m_session.extras())) {
        m_host.fileFailed(BackupTexts::SaveFailed.arg(fileName, error));
        return;
    }
    m_host.appendLog(BackupTexts::FileSaved.arg(QFileInfo(fileName).fileName()), Colors::Blue);
}

void BackupPage::chooseFileAndReport()
{
    const QString fileName = m_host.dialogs().chooseFile(FileDialogKind::SaveReport);
    if (!fileName.isEmpty())
        saveReport(fileName, false);
}

void BackupPage::saveReport(const QString &fileName, bool differencesOnly)
{
    ReportInput input;
    input.rows = m_session.rows();
    // A report takes every row, whatever is ticked on the page. Index 0 is cleared because entries
    // start at 1.
    input.ticks.fill(true);
    input.ticks[0] = false;
    // The extra blocks that hold a text or were compared, after the rows.
    input.extras = m_session.extras();
    // A compared block is listed even when its own text is empty, because the controller's text
    // may not be.
    for (const BlockRecord *extra : extraRecords())
        if (!trimControl(input.extras.value(extra->id)).isEmpty()
            || (m_lastCompare && m_lastCompare->extras.contains(extra->id)))
            input.extraBlocks.append(extra->id);
    input.version = m_backupHost.versionText();
    input.port = m_backupHost.portName();
    input.made = QDateTime::currentDateTime();
    if (m_lastCompare) {
        input.otherTicks = m_lastCompare->ticks;
        input.other = m_lastCompare->rows;
        input.otherExtras = m_lastCompare->extras;
        input.otherColumn = ReportTexts::InController;
    }
    // Differences need a compare to come from; without one the request is dropped and the whole
    // report is made.
    input.differencesOnly = differencesOnly && m_lastCompare.has_value();
    const StationReport report = buildStationReport(input);
    QString error;
    if (!m_backupHost.saveReport(report, fileName, &error)) {
        m_host.fileFailed(BackupTexts::SaveFailed.arg(fileName, error));
        return;
    }
    m_host.appendLog(BackupTexts::ReportSaved.arg(QFileInfo(fileName).fileName()), Colors::Blue);
}

void BackupPage::loadFile(const QString &fileName)
{
    // A file that cannot be loaded is named with the reason, and the rows keep their texts.
    RowTexts rows;
    ExtraTexts extras;
    QString error;
    // Reads into local variables, so a failure part way through leaves the session's rows and
    // extra blocks untouched.
    if (!loadSettingsFile(fileName, &rows, &error, &extras)) {
        m_host.fileFailed(BackupTexts::OpenFailed.arg(fileName, error));
        return;
    }
    // The edits are not set here; the session's rowChanged carries its texts to them.
    // m_lastCompare stays, so a later report sets the loaded texts beside the controller's from
    // the last compare.
    m_session.loadRows(rows);
    m_session.loadExtras(extras);
    m_host.appendLog(BackupTexts::FileOpened.arg(QFileInfo(fileName).fileName()), Colors::Blue);
}
