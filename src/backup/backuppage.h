#pragma once
// The tab "Данные": bulk read, compare and write of the settings blocks, and the settings file.
#include "backup/bulklist.h"
#include "backup/bulkprogress.h"

#include <QWidget>

class Host;
class QCheckBox;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QToolButton;
class RowEdit;
struct BulkAnswer;

class BackupPage : public QWidget {
    Q_OBJECT
public:
    BackupPage(Host &host, QWidget *parent = nullptr);

    // Empties the 21 rows and takes away the compare colour (the data tab's part of OchistitVSE).
    void OchistitVSE();
    // Sends the first pending bulk request, or ends the run.
    void PoslatZaprosi();
    // The bulk collector: takes one finished receive buffer while bulk mode is on.
    void Otvet_Obnova(const QString &bu);
    // The phone write chain has confirmed its fifth slot during a bulk write.
    void phonesWrittenInBulk();
    // The command on the line got no answer the collector could take.
    void bulkUnanswered();
    // The port was closed or lost: a run still going ends.
    void portClosed();
    bool isRunning() const { return m_progress.isRunning(); }

    // Fills the list with the read requests, nothing pending.
    void SozdatZaprosi();
    // Makes the ticked rows' entries pending.
    void VsegoAktivnih();

    void Button41Click();  // "Прочитать"
    void Button42Click();  // "Записать"
    void Button43Click();  // "Выбрать все"
    void Button44Click();  // "Снять выбор"
    void Button49Click();  // "Сравнить"
    void SpeedButton5Click();  // save to a file
    void SpeedButton6Click();  // load from a file
    void stopClick();  // «Стоп»: ends the run

    // Writes the rows into the settings file; a failure is shown and leaves the old file as it was.
    void Sohranaem(const QString &fileName);
    // Loads the rows from the settings file; a file that cannot be loaded is shown with the
    // reason and leaves the rows as they were.
    void Chitaem(const QString &fileName);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildRows(QWidget *area);
    QWidget *buildPanel();
    QCheckBox *rowCheck(int entry) const;
    RowEdit *rowEdit(int entry) const;
    // Files a block into its row, or compares it with the row in compare mode.
    void fileBlock(int entry, const QString &block);
    // A ticked row without data: the message, and nothing of the list goes out.
    void refuseWrite(int entry);
    // The write command of one row of the list, or false when the row is ticked and empty.
    bool prepareWrite(int entry);
    // Starts a run over the pending entries of the list and sends the first.
    void startRun(BulkRunKind kind);
    // Ends the run: marks the blocks not done, says what happened, gives the buttons back.
    void endRun(BulkStop why);
    void showRunning(bool running);
    // Counts the answer against the block on the line; false when the run has ended.
    void countAnswer(const BulkAnswer &taken);
    // Checks every row to be written against its block's layout; the first that does not fit is
    // named in a message and nothing is sent.
    bool rowsFitTheirBlocks();
    // Asks before a write goes out; true when there is nothing to ask or the engineer agrees.
    bool confirmWrite();
    // Asks before saving rows that the last read did not fill, or ticked rows that are empty.
    bool confirmSave();

    Host &m_host;
    BulkList M_Zaros;
    BulkProgress m_progress;
    // Blocks the last read did not fill (not reached or not given).
    QList<int> m_unread;

    QScrollArea *ScrollBox1 = nullptr;
    QWidget *Panel27 = nullptr;
    QPushButton *Button41 = nullptr;
    QPushButton *Button42 = nullptr;
    QPushButton *Button43 = nullptr;
    QPushButton *Button44 = nullptr;
    QPushButton *Button49 = nullptr;
    QToolButton *SpeedButton5 = nullptr;
    QToolButton *SpeedButton6 = nullptr;
    QProgressBar *m_runBar = nullptr;
    QPushButton *m_stopButton = nullptr;

    // The rows' check boxes and edits, in the order of the list entries they belong to.
    QCheckBox *CheckBox23 = nullptr, *CheckBox24 = nullptr, *CheckBox25 = nullptr, *CheckBox26 = nullptr,
              *CheckBox27 = nullptr, *CheckBox28 = nullptr, *CheckBox29 = nullptr, *CheckBox30 = nullptr,
              *CheckBox31 = nullptr, *CheckBox32 = nullptr, *CheckBox33 = nullptr, *CheckBox20 = nullptr,
              *CheckBox48 = nullptr, *CheckBox19 = nullptr, *CheckBox21 = nullptr, *CheckBox17 = nullptr,
              *CheckBox18 = nullptr, *CheckBox22 = nullptr, *CheckBox50 = nullptr, *CheckBox52 = nullptr,
              *CheckBox51 = nullptr;
    RowEdit *Edit69 = nullptr, *Edit70 = nullptr, *Edit71 = nullptr, *Edit72 = nullptr, *Edit73 = nullptr,
            *Edit74 = nullptr, *Edit75 = nullptr, *Edit76 = nullptr, *Edit77 = nullptr, *Edit78 = nullptr,
            *Edit79 = nullptr, *Edit66 = nullptr, *Edit85 = nullptr, *Edit65 = nullptr, *Edit67 = nullptr,
            *Edit63 = nullptr, *Edit64 = nullptr, *Edit68 = nullptr, *Edit94 = nullptr, *Edit96 = nullptr,
            *Edit95 = nullptr;

    struct RowMembers {
        QCheckBox *BackupPage::*check;
        RowEdit *BackupPage::*edit;
    };
    static const RowMembers s_rows[BulkRowCount];
};
