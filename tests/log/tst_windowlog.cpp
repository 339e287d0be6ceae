// The window's log kept on disk and its context menu: every line in the daily file with its time
// in milliseconds, a long line shortened on screen but whole on disk, one note when the file
// cannot be written, and the menu's save, clear and open folder.
#include "fileaccess.h"
#include "link/statustext.h"
#include "log/dailylog.h"
#include "log/logfilekeeper.h"
#include "textlines.h"
#include "widgets/logview.h"
#include "windowfixture.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace zent;

namespace {

// The lines of the day's log files, oldest day first: the folder is emptied before each test, and a
// test that runs across midnight writes into two files.
QStringList loggedLines()
{
    const DailyLog log(DailyLog::defaultFolder());
    QStringList lines;
    for (QDate day = QDate::currentDate().addDays(-1); day <= QDate::currentDate(); day = day.addDays(1)) {
        QFile file(log.fileFor(day));
        if (file.open(QIODevice::ReadOnly))
            lines += nativeLines(file.readAll());
    }
    return lines;
}

// Matches the full text of an item. A missing one ends the program through qFatal, which does not
// return, so callers may use the result without a null check.
QAction *menuAction(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions())
        if (action->text() == text)
            return action;
    qFatal("no menu item %s", qPrintable(text));
}

}  // namespace

class TestWindowLog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Never the engineer's own log folder.
        QStandardPaths::setTestModeEnabled(true);
    }
    // Deletes the whole log folder before each test, so it depends on initTestCase having switched
    // to the test location; Qt Test runs that one first. Without it the user's real logs would be
    // removed.
    void init() { QDir(DailyLog::defaultFolder()).removeRecursively(); }
    void cleanupTestCase() { QDir(DailyLog::defaultFolder()).removeRecursively(); }

    void everyLogLine_isAppendedToTheDailyFileWithMilliseconds()
    {
        const QDate before = QDate::currentDate();
        WindowFixture w;
        w.start();
        w.window().appendLog(QStringLiteral("Нет ответа от ЗЕНТ"), Colors::Red);
        const QDate after = QDate::currentDate();
        const QStringList lines = loggedLines();
        QVERIFY(lines.size() >= 2);
        // The line carries the day it was written on.
        const QString days = QStringLiteral("(%1|%2)").arg(before.toString(QStringLiteral("yyyy-MM-dd")),
                                                           after.toString(QStringLiteral("yyyy-MM-dd")));
        const QRegularExpression line(
            QStringLiteral("^%1 \\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d Нет ответа от ЗЕНТ$").arg(days));
        QVERIFY2(line.match(lines.constLast()).hasMatch(), qPrintable(lines.constLast()));
        QVERIFY2(lines.at(lines.size() - 2)
                     .endsWith(QLatin1Char(' ') + statusText[StatusId::PortOpened]
                               + QStringLiteral("  /dev/ttyFAKE0")),
                 qPrintable(lines.at(lines.size() - 2)));
        // It holds whole answers: folder and file are the user's only.
        QVERIFY(isOwnerOnlyFolder(DailyLog::defaultFolder()));
        QVERIFY(isOwnerOnly(DailyLog(DailyLog::defaultFolder()).fileFor(after)));
    }

    void longLine_isShortenedOnScreenWithItsLengthAndWholeOnDisk()
    {
        WindowFixture w;
        // Four characters and 4996 digits make 5000, the number the shortened line must state.
        const QString answer = QStringLiteral("$ZES") + QString(4996, QLatin1Char('7'));
        w.window().appendLog(answer, Colors::Blue);
        QCOMPARE(w.lastLog(), answer.left(LogView::ShownChars) + QStringLiteral("… (5000 символов)"));
        // The comparison with the whole answer fails if the shortened text was what reached the
        // file.
        QVERIFY(loggedLines().constLast().endsWith(QLatin1Char(' ') + answer));
    }

    void unwritableFolder_givesOneRedNoteAndTheLogGoesOn()
    {
        QTemporaryDir dir;
        // An ordinary file stands where the path below needs a folder, so file/logs cannot be
        // created. This does not depend on permissions, which an administrator's account may
        // bypass.
        QFile blocker(dir.filePath(QStringLiteral("file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        LogView log;
        // Declared after the log it refers to, so it is destroyed first.
        LogFileKeeper keeper(log, dir.filePath(QStringLiteral("file/logs")));
        for (int i = 0; i < 3; ++i)
            log.appendLog(QString::number(i), Colors::Black);
        // Three lines and one note make four. The note comes right after "0", the first line that
        // failed to be written; "1" and "2" fail too but add no note of their own.
        QCOMPARE(log.lineCount(), 4);
        QCOMPARE(log.lineText(0), QStringLiteral("0"));
        QVERIFY(log.lineText(1).startsWith(QStringLiteral("Журнал не записывается на диск")));
        QCOMPARE(log.lineColor(1), Colors::Red);
        QCOMPARE(log.lineText(3), QStringLiteral("2"));
    }

    void menu_savesClearsAndOpensTheLogFolder()
    {
        WindowFixture w;
        QTemporaryDir dir;
        w.window().appendLog(QStringLiteral("первая"), Colors::Black);
        w.window().appendLog(QStringLiteral("вторая\rчасть"), Colors::Black);
        LogView &log = w.log();
        QMenu *menu = log.createLogMenu();
        QVERIFY(!menuAction(menu, QStringLiteral("Копировать"))->isEnabled());

        w.nextFile = dir.filePath(QStringLiteral("журнал.txt"));
        menuAction(menu, QStringLiteral("Сохранить как…"))->trigger();
        QVERIFY(isOwnerOnly(w.nextFile));
        QFile saved(w.nextFile);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QStringList lines = nativeLines(saved.readAll());
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines.at(0).endsWith(QStringLiteral(" первая")));
        QVERIFY(lines.at(1).endsWith(QStringLiteral(" вторая")));
        QCOMPARE(lines.at(2), QStringLiteral("часть"));

        menuAction(menu, QStringLiteral("Открыть папку журнала"))->trigger();
        QCOMPARE(w.openedUrls, QList<QUrl>{QUrl::fromLocalFile(DailyLog::defaultFolder())});

        menuAction(menu, QStringLiteral("Выделить всё"))->trigger();
        QVERIFY(log.textCursor().hasSelection());
        QVERIFY(log.createLogMenu()->actions().constFirst()->isEnabled());
        menuAction(menu, QStringLiteral("Очистить"))->trigger();
        QCOMPARE(log.lineCount(), 0);
        // The file keeps what the window let go.
        QVERIFY(loggedLines().join(QLatin1Char('\n')).contains(QStringLiteral("вторая\n    часть")));
    }
};

QTEST_MAIN(TestWindowLog)
#include "tst_windowlog.moc"
