// The window on the ports that are not serial lines: a settings file read, compared and written by
// the data tab and a settings tab, a missing and a foreign file at «Пуск», what only a controller
// does, and the demo behind the channels tab; the port box, the lamp and the title.
#include "app/apptitle.h"
#include "app/portwatcher.h"
#include "blocks/blockcatalogue.h"
#include "backup/rowedit.h"
#include "backup/settingsfile.h"
#include "controller/controllertexts.h"
#include "channels/channeltexts.h"
#include "link/statustext.h"
#include "link/zentlink.h"
#include "widgets/indicatorlamp.h"
#include "fileaccess.h"
#include "samplerows.h"
#include "windowfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace zent;

namespace {

// Upper limit in milliseconds for one wait. The waits end as soon as their condition holds, so
// only a failing test spends all of it.
constexpr int Wait = 5000;

// A window fixture together with a sample settings file in a temporary directory. Each test that
// needs one builds its own, so what it writes into the file can't reach another test.
class Offline {
public:
    // A failed save only prints a warning and construction goes on, so look for that warning first
    // when a test finds no usable file.
    Offline()
    {
        m_path = m_dir.filePath(QStringLiteral("station.ini"));
        QString error;
        if (!saveSettingsFile(m_path, sampleRows(), &error, sampleExtras()))
            qWarning("%s", qPrintable(error));
    }
    WindowFixture w;
    const QString &path() const { return m_path; }
    // The port name for the file: the prefix "file:" and then the path with forward slashes, as in
    // file:/tmp/x/station.ini. The prefix is what tells it from a serial port's name.
    QString port() const { return QStringLiteral("file:") + m_path; }
    // The path as log lines and messages spell it. On Windows the separators differ from those of
    // path(), so expected texts must be built from this form.
    QString shown() const { return QDir::toNativeSeparators(m_path); }
    // Only builds a path beside the sample file and creates nothing, which is why the tests of a
    // missing file can use it.
    QString otherPath(const QString &name) const { return m_dir.filePath(name); }

    RowEdit *edit(int entry) { return w.widget<RowEdit>(rowRecord(entry).editName); }
    void click(const char *name) { w.widget<QAbstractButton>(QLatin1String(name))->click(); }
    // Looks for a whole line equal to the given one, from index "from" on. Take "from" before the
    // click that starts a run: the same closing line may be in the log from an earlier run and
    // would end the wait at once.
    bool waitForLog(const QString &line, qsizetype from)
    {
        return QTest::qWaitFor([&] { return w.logLines().mid(from).contains(line); }, Wait);
    }
    // Waits until the link has nothing on the line and nothing queued.
    bool settled()
    {
        // Both conditions are needed, because a request still in the queue is unfinished work even
        // when no answer is awaited.
        return QTest::qWaitFor(
            [this] { return !w.window().link().isAwaiting() && w.window().link().queued() == 0; }, Wait);
    }
    int count(const QString &line) const { return int(w.logLines().count(line)); }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

}  // namespace

class TestOfflineWindow : public QObject {
    Q_OBJECT
private slots:
    void bulkReadOfAFile_fillsEveryRowAsTheFileHoldsIt_andCompareFindsItEqual()
    {
        Offline o;
        o.w.start(o.port());
        QVERIFY(o.w.window().isStarted());
        o.click("Button43");
        o.click("Button41");
        QVERIFY(o.waitForLog(statusText[StatusId::CommandDone], 0));
        // The expected texts are read back from the file on disk. They are indexed by entry
        // number, which starts at 1, so no offset is applied below.
        const RowTexts rows = rowsOf(o.path());
        for (int entry = 1; entry <= BulkRowCount; ++entry)
            QVERIFY2(o.edit(entry)->text() == rows[std::size_t(entry)], qPrintable(rowRecord(entry).name));
        // The TCP and update servers' blocks too, as the file's sections hold them.
        QCOMPARE(o.w.widget<RowEdit>(QStringLiteral("TcpBlockEdit"))->text(),
                 blockRecord(BlockId::Tcp).sample);
        QCOMPARE(o.w.widget<RowEdit>(QStringLiteral("UpdateBlockEdit"))->text(),
                 blockRecord(BlockId::UpdateServer).sample);

        // The read has already logged the same closing line, so the compare is searched for from
        // here on.
        const qsizetype from = o.w.logLines().size();
        o.click("Button49");
        QVERIFY(o.waitForLog(statusText[StatusId::CommandDone], from));
        QVERIFY(o.w.logLines().mid(from).contains(BackupTexts::BlocksDiffer.arg(0)));
        // The count of 0 in the log and the marks on the rows are separate outputs of the compare,
        // so both are checked.
        for (int entry = 1; entry <= BulkRowCount; ++entry)
            QVERIFY(!o.edit(entry)->isMarked());
    }

    void bulkWriteIntoAMissingFile_asksFirst_thenFillsItWithEveryRow()
    {
        Offline o;
        const QString fresh = o.otherPath(QStringLiteral("new.ini"));
        o.w.start(QStringLiteral("file:") + fresh);
        // Comparing the whole list also proves that the question was asked just once.
        QCOMPARE(o.w.questions,
                 QStringList{ControllerTexts::CreateFile.arg(QDir::toNativeSeparators(fresh))});
        QVERIFY(o.w.window().isStarted());
        // Checked before anything is written: the start itself has to create the file, and already
        // with its restricted permissions.
        QVERIFY(isOwnerOnly(fresh));
        const RowTexts rows = sampleRows();
        // The rows are filled after the start, since starting empties the data tab.
        for (int entry = 1; entry <= BulkRowCount; ++entry)
            o.edit(entry)->setText(rows[std::size_t(entry)]);
        o.click("Button43");
        o.click("Button42");
        QVERIFY(o.waitForLog(statusText[StatusId::CommandDone], 0));
        QCOMPARE(rowsOf(fresh), rows);
        QVERIFY(o.w.messages.isEmpty());
    }

    void missingFile_declined_isNeitherMadeNorOpened()
    {
        Offline o;
        // The answer has to be set before the start, which asks its question while it runs.
        o.w.confirmAnswer = false;
        const QString fresh = o.otherPath(QStringLiteral("new.ini"));
        o.w.start(QStringLiteral("file:") + fresh);
        QCOMPARE(o.w.questions.size(), 1);
        QVERIFY(!o.w.window().isStarted());
        QVERIFY(!QFile::exists(fresh));
    }

    void foreignFile_isRefusedAtStart_withTheDataTabsMessage()
    {
        Offline o;
        const QString foreign = o.otherPath(QStringLiteral("notes.ini"));
        QFile file(foreign);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // An ordinary ini file with a section and a key, so it is refused for its content and not
        // for being empty or unreadable.
        file.write("[mail]\r\nto=someone\r\n");
        file.close();
        o.w.start(QStringLiteral("file:") + foreign);
        QVERIFY(!o.w.window().isStarted());
        // The file exists, so the offer to create one must not appear.
        QVERIFY(o.w.questions.isEmpty());
        QCOMPARE(o.w.messages.size(), 1);
        QVERIFY2(o.w.messages.first().contains(BackupTexts::OpenFailed.arg(QDir::toNativeSeparators(foreign),
                                                                           BackupTexts::NotASettingsFile)),
                 qPrintable(o.w.messages.first()));
        // Byte for byte, line ends included: a refused file must not be rewritten even in an
        // equivalent form.
        QCOMPARE(fileContents(foreign), QByteArray("[mail]\r\nto=someone\r\n"));
    }

    void settingsTabWrite_changesExactlyItsBlockInTheFile()
    {
        Offline o;
        o.w.start(o.port());
        o.click("Button39");
        // The edit below has to wait for the read to arrive, or the answer could overwrite the
        // typed 5. The 150 read here is also the half of the block that goes back unchanged.
        QTRY_COMPARE_WITH_TIMEOUT(o.w.widget<QLineEdit>(QStringLiteral("Edit61"))->text(),
                                  QStringLiteral("150"), Wait);
        o.w.widget<QLineEdit>(QStringLiteral("Edit60"))->setText(QStringLiteral("5"));
        const qsizetype from = o.w.logLines().size();
        o.click("Button40");
        QVERIFY(o.waitForLog(blockRecord(BlockId::Period).confirmation, from));
        QVERIFY(o.w.logLines().mid(from).contains(ControllerTexts::BlockSaved.arg(
            o.shown(), rowRecord(zent::entryOf(BlockId::Period)).caption.trimmed())));
        RowTexts expected = sampleRows();
        // The block joins both fields padded with zeros: 5 becomes 005 and 150 becomes 0150,
        // giving 0050150.
        expected[zent::entryOf(BlockId::Period)] = QStringLiteral("0050150");
        // All rows are compared, so a write that touched a neighbouring block fails here too.
        QCOMPARE(rowsOf(o.path()), expected);
    }

    void controllerOnlyCommands_logOneRedLineNamingTheFile_andNoNoAnswerWarning()
    {
        Offline o;
        o.w.start(o.port());
        const QString refusal = ControllerTexts::OnlyOnController.arg(o.shown());
        // «Версия», «Сброс тер.», then the outputs and the clock on the channels tab.
        o.click("Button6");
        // Counting only after the link has gone quiet means a second refusal line for the same
        // command would be noticed.
        QVERIFY(o.settled());
        QCOMPARE(o.count(refusal), 1);
        o.click("Button34");
        QVERIFY(o.settled());
        QCOMPARE(o.count(refusal), 2);
        o.w.widget<QTabWidget>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
        // The tab sends each with its polling, whose own requests stay silent.
        o.click("Button11");
        // With the channels tab shown, polling keeps giving the link new requests, so the test
        // waits for the count itself and not for settled().
        QTRY_COMPARE_WITH_TIMEOUT(o.count(refusal), 3, Wait);
        o.click("Button29");
        QTRY_COMPARE_WITH_TIMEOUT(o.count(refusal), 4, Wait);
        QCOMPARE(o.w.lastLogColor(), Colors::Red);
        QCOMPARE(o.w.widget<QLabel>(QStringLiteral("Label44"))->text(),
                 ControllerTexts::FileVersion.arg(QStringLiteral("station.ini")));
        // The polling of the shown channels tab stays silent, and the link is not held up.
        const qsizetype lines = o.w.logLines().size();
        // The order matters. The poll goes first and gets no answer from a file, then an ordinary
        // read follows; Edit80 showing 45 proves that the poll did not block the queue behind it.
        o.w.window().sendStatePoll(QStringLiteral("!ZEST"));
        o.w.window().sendCommand(QStringLiteral("!ZESa"));
        QTRY_COMPARE_WITH_TIMEOUT(o.w.widget<QLineEdit>(QStringLiteral("Edit80"))->text(),
                                  QStringLiteral("45"), Wait);
        // The count was taken after the four refusals, so one more line of any kind, from the poll
        // or the read, fails the test.
        QCOMPARE(o.w.logLines().size(), lines);
        QVERIFY(!o.w.logLines().contains(statusText[StatusId::NoAnswer]));
    }

    void demo_feedsTheChannelsTab_andSwitchesItsOutputs()
    {
        WindowFixture w;
        w.start(QStringLiteral("demo"));
        QVERIFY(w.window().isStarted());
        // The demo answers the version request with its own version, beside «Версия» and in the log.
        QTRY_COMPARE_WITH_TIMEOUT(w.widget<QLabel>(QStringLiteral("Label44"))->text(),
                                  ControllerTexts::DemoVersion, Wait);
        QVERIFY(w.logLines().contains(ControllerTexts::DemoVersion));
        w.widget<QTabWidget>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
        // The clock and the first analog value are awaited before the output is switched, so the
        // demo is known to be answering state requests by then.
        QTRY_VERIFY_WITH_TIMEOUT(!w.widget<QLineEdit>(QStringLiteral("Edit41"))->text().isEmpty(), Wait);
        QTRY_VERIFY_WITH_TIMEOUT(!w.widget<QLineEdit>(QStringLiteral("Edit10"))->text().isEmpty(), Wait);
        w.widget<QPushButton>(QStringLiteral("Button11"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(w.widget<QLineEdit>(QStringLiteral("Edit33"))->text(),
                                  zent::ChannelTexts::OutputClosed, Wait);
    }

    void portBoxLampAndTitle_followTheKindOfPort()
    {
        Offline o;
        auto *box = o.w.widget<QComboBox>(QStringLiteral("ComboBox1"));
        o.w.ports = QStringList{QStringLiteral("ttyUSB0")};
        // Refreshed by hand so that the replaced port list is in the box at once.
        o.w.window().portWatcher().refresh();
        QCOMPARE(box->findText(QStringLiteral("ttyUSB0")), 0);
        // An index above 0 means both that the item exists, as findText gives -1 otherwise, and
        // that it comes after the serial port.
        QVERIFY(box->findText(ControllerTexts::DemoItem) > 0);
        QVERIFY(box->findText(ControllerTexts::FileItem) > 0);

        // «Файл настроек…» asks for a file and puts its port name into the box.
        o.w.nextFile = o.path();
        // Another text is put in first, so the match below can only come from choosing the file.
        box->setEditText(QStringLiteral("ttyUSB0"));
        // The signal is emitted directly because Qt sends activated only for a user's choice, not
        // when code changes the index.
        box->activated(box->findText(ControllerTexts::FileItem));
        QCOMPARE(box->currentText(), o.port());

        o.click("Button1");
        QVERIFY(o.w.window().isStarted());
        QVERIFY(o.w.window().windowTitle().startsWith(QStringLiteral("station.ini")));
        auto *lamp = o.w.widget<IndicatorLamp>(QStringLiteral("Shape1"));
        QVERIFY(lamp->toolTip().contains(o.shown()));
        // An open file must look different from both Lime and Red; the exact colour is left free.
        QVERIFY(lamp->color() != Colors::Lime && lamp->color() != Colors::Red);
        // The same button stops the link, and title and lamp have to return to their closed state.
        o.click("Button1");
        QCOMPARE(o.w.window().windowTitle(), appTitle());
        QCOMPARE(lamp->color(), Colors::Red);
    }
};

QTEST_MAIN(TestOfflineWindow)
#include "tst_offlinewindow.moc"
