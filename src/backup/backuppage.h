#pragma once
// The tab "Данные": the view of the bulk engine's 21 rows, its run buttons and progress, and the
// settings file.
#include "backup/bulklist.h"

#include <QWidget>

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
class RowEdit;

class BackupPage : public QWidget {
    Q_OBJECT
public:
    BackupPage(PageHost &host, BackupHost &backupHost, zent::BulkSession &session, QWidget *parent = nullptr);

    // Empties the 21 rows and takes away the compare colour (the data tab's part of clearForLinkStart).
    void clear();
    bool isRunning() const;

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
    void connectSession();
    QCheckBox *rowCheck(int entry) const;
    RowEdit *rowEdit(int entry) const;
    zent::RowTicks ticks() const;
    void showRunning(bool running);
    void showProgress();
    void runEnded(const QString &message);
    // After a compare: the differing blocks, field by field where their layout is known.
    void showDifferences();
    // Asks before a write goes out; true when there is nothing to ask or the engineer agrees.
    bool confirmWrite();
    // Asks before saving rows that the last read did not fill, or ticked rows that are empty.
    bool confirmSave();

    PageHost &m_host;
    BackupHost &m_backupHost;
    zent::BulkSession &m_session;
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
    static const RowMembers s_rows[zent::BulkRowCount];
};
