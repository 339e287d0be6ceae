#pragma once
// The tab "Данные": the view of the bulk engine's 21 rows and, below them, the extra blocks a backup
// holds (the TCP server, the update server), its run buttons and progress, and the settings file.
#include "backup/bulklist.h"
#include "backup/settingsfile.h"

#include <QMap>
#include <QWidget>
#include <array>
#include <optional>

namespace zent {
class BulkSession;
}  // namespace zent
class BackupHost;
class PageHost;
class QCheckBox;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;
class RowEdit;

class BackupPage : public QWidget {
    Q_OBJECT
public:
    BackupPage(PageHost &host, BackupHost &backupHost, zent::BulkSession &session, QWidget *parent = nullptr);

    // Empties the rows and the extra blocks and takes away the compare colour (the data tab's part of
    // clearForLinkStart).
    void clear();
    bool isRunning() const;

    // Reads the ticked rows' blocks from the controller into the rows.
    void readBlocks();
    // Writes the ticked rows to the controller, after checking them and asking the engineer.
    void writeBlocks();
    void tickAllRows();
    void untickAllRows();
    // Reads the ticked rows' blocks and marks the rows that differ from them.
    void compareBlocks();
    void chooseFileAndSave();
    void chooseFileAndLoad();
    // «Отчёт…»: the rows as a station report, beside the last compare's controller blocks.
    void chooseFileAndReport();
    // «Стоп»: ends the run.
    void stopRun();

    // Writes the rows into the settings file; a failure is shown and leaves the old file as it was.
    void saveFile(const QString &fileName);
    // Loads the rows from the settings file; a file that cannot be loaded is shown with the
    // reason and leaves the rows as they were.
    void loadFile(const QString &fileName);
    // Saves the rows as a station report (differencesOnly: the blocks and fields the last compare
    // found different).
    void saveReport(const QString &fileName, bool differencesOnly);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildRows(QWidget *area);
    // The caption, the check box and the edit of a row or an extra block, added to column.
    void addRow(QVBoxLayout *column, const QString &caption, QCheckBox *check, RowEdit *edit);
    QWidget *buildPanel();
    void connectSession();
    // A row's, or an extra block's at its entry (entryRecord, backup/bulkprogress.h).
    QCheckBox *rowCheck(int entry) const;
    RowEdit *rowEdit(int entry) const;
    // Every check box: the rows', then the extra blocks'.
    QList<QCheckBox *> allChecks() const;
    zent::RowTicks ticks() const;
    // The extra blocks ticked.
    QList<zent::BlockId> extraTicks() const;
    void showRunning(bool running);
    void showProgress();
    void showRunEnd(const QString &message);
    // After a compare: the differing blocks, field by field where their layout is known.
    void showDifferences();
    // Asks before a write goes out; true when there is nothing to ask or the engineer agrees.
    bool confirmWrite();
    // Asks before saving rows that the last read did not fill, or ticked rows that are empty.
    bool confirmSave();

    PageHost &m_host;
    BackupHost &m_backupHost;
    zent::BulkSession &m_session;
    QScrollArea *m_rowsArea = nullptr;
    QWidget *m_runPanel = nullptr;
    QPushButton *m_readButton = nullptr;
    QPushButton *m_writeButton = nullptr;
    QPushButton *m_tickAllButton = nullptr;
    QPushButton *m_untickAllButton = nullptr;
    QPushButton *m_compareButton = nullptr;
    QPushButton *m_reportButton = nullptr;
    QToolButton *m_saveButton = nullptr;
    QToolButton *m_openButton = nullptr;
    QProgressBar *m_runBar = nullptr;
    QPushButton *m_stopButton = nullptr;

    // The rows' check boxes and edits by entry (index entry - 1), made from the row table.
    std::array<QCheckBox *, zent::BulkRowCount> m_rowChecks{};
    std::array<RowEdit *, zent::BulkRowCount> m_rowEdits{};
    // The extra blocks' check boxes and edits, after the rows.
    QMap<zent::BlockId, QCheckBox *> m_extraChecks;
    QMap<zent::BlockId, RowEdit *> m_extraEdits;
    // The last compare: the rows it compared and the controller's texts of them, and the controller's
    // texts of the extra blocks it compared.
    struct LastCompare {
        zent::RowTicks ticks{};
        zent::RowTexts rows;
        zent::ExtraTexts extras;
    };
    std::optional<LastCompare> m_lastCompare;
};
