// The traffic view: every chunk sent and received with time, direction, visible text and hex;
// bounded, paused, cleared and saved; kept without a view while the panel is hidden.
#include "fileaccess.h"
#include "link/linktrace.h"
#include "log/trafficmodel.h"
#include "log/trafficpanel.h"
#include "textlines.h"
#include "windowfixture.h"
#include "zentlinktestaccess.h"

#include <QFile>
#include <QLoggingCategory>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>

using namespace zent;

namespace {

// Kept at file level because a Qt message handler is a plain function that receives no user
// pointer. The list outlives a test, so the test that reads it clears it first.
QStringList traced;
// Collects only the text of the link's own category. Messages of other categories are dropped
// while this handler is installed, so unrelated Qt output cannot disturb an exact comparison of
// the list.
void recordTrace(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    // The category arrives as a C string; wrapping it in QByteArray compares the characters, where
    // == on two char pointers would compare addresses.
    if (QByteArray(context.category) == "zent.link")
        traced << message;
}

// Reads a row through index() and data(), the same way a view does. The cells come in column
// order: time, direction, visible text, hex. Cell 0 differs from run to run, so callers compare
// mid(1) or pick cell 2.
QStringList row(const TrafficModel &model, int r)
{
    QStringList cells;
    for (int c = 0; c < model.columnCount(); ++c)
        cells << model.index(r, c).data().toString();
    return cells;
}

}  // namespace

class TestTraffic : public QObject {
    Q_OBJECT
private slots:
    // A row gives the raw bytes with both renderings, so the readable text and the hex are checked
    // against the same input.
    void visibleText_showsControlCharacters_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hex");
        QTest::newRow("command with LF") << QByteArray("!ZESV69\n") << QStringLiteral("!ZESV69\\n")
                                         << QStringLiteral("21 5A 45 53 56 36 39 0A");
        QTest::newRow("CR LF and tab")
            << QByteArray("a\r\n\tb") << QStringLiteral("a\\r\\n\\tb") << QStringLiteral("61 0D 0A 09 62");
        // The length is given because the first byte is NUL: built from the C string alone, the
        // array would end before it and the row would test empty input.
        QTest::newRow("other control bytes")
            << QByteArray("\x00\x1b\x7f", 3) << QStringLiteral("\\x00\\x1B\\x7F")
            << QStringLiteral("00 1B 7F");
        // Doubling keeps the text unambiguous. The two bytes 5C 72 show as two backslashes and an
        // r, while a real carriage return, 0D, shows as one backslash and an r.
        QTest::newRow("backslash doubled")
            << QByteArray("\\r") << QStringLiteral("\\\\r") << QStringLiteral("5C 72");
        // Bytes above 7F are read as single-byte CP1251, so CF EE F0 F2 gives four letters. Read
        // as UTF-8 they would not be valid text.
        QTest::newRow("CP1251 letters")
            << QByteArray("\xcf\xee\xf0\xf2") << QStringLiteral("Порт") << QStringLiteral("CF EE F0 F2");
        QTest::newRow("empty") << QByteArray() << QString() << QString();
    }
    void visibleText_showsControlCharacters()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(QString, hex);
        QCOMPARE(visibleText(bytes), text);
        QCOMPARE(hexText(bytes), hex);
    }

    // The expected bytes are as long as the input, with one star for one hidden byte. The FTP
    // password runs to the carriage return and the APN password to the semicolon; marker and
    // terminator stay readable.
    void masker_hidesPasswordsByteForByte_howeverTheChunksAreCut_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("FTP password") << QByteArray("$ZECf<user>zent\r<pass>s3cret\r</ftp>")
                                      << QByteArray("$ZECf<user>zent\r<pass>******\r</ftp>");
        QTest::newRow("APN password")
            << QByteArray("apn=x; password=abc; user=u") << QByteArray("apn=x; password=***; user=u");
        // No terminator has come yet, and still both bytes are starred: a secret is hidden as it
        // arrives, without waiting for its end.
        QTest::newRow("cut at the end") << QByteArray("<pass>ab") << QByteArray("<pass>**");
        QTest::newRow("markers in capitals")
            << QByteArray("<PASS>ab\rPASSWORD=cde;") << QByteArray("<PASS>**\rPASSWORD=***;");
        // Six CP1251 letters are six bytes and give six stars; the masker counts bytes and decodes
        // nothing.
        QTest::newRow("Cyrillic secret, byte for byte")
            << QByteArray("<pass>\xcf\xe0\xf0\xee\xeb\xfc\r") << QByteArray("<pass>******\r");
        // Once a secret is open, a second marker is only part of it. x<pass>y is eight bytes, so
        // eight stars, and the semicolon closes it. Had the inner marker opened an FTP secret, z
        // would be starred too, up to the carriage return.
        QTest::newRow("the FTP marker inside the APN password")
            << QByteArray("password=x<pass>y;z\r") << QByteArray("password=********;z\r");
        QTest::newRow("two of them") << QByteArray("<pass>a\r<pass>bc\r")
                                     << QByteArray("<pass>*\r<pass>**\r");
        QTest::newRow("nothing secret") << QByteArray("!ZESV69\n") << QByteArray("!ZESV69\n");
    }
    void masker_hidesPasswordsByteForByte_howeverTheChunksAreCut()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, shown);
        // The whole input in a single call comes first, so a failure here points at the masking
        // itself and not at the state carried between calls.
        QCOMPARE(SecretTraceMasker().mask(bytes), shown);
        // A port hands over what it has read so far: cut in two anywhere, or byte by byte.
        for (qsizetype cut = 1; cut < bytes.size(); ++cut) {
            // A new masker for each cut, since state left by the previous one, such as an unclosed
            // password, would spoil the next. The cut runs from 1 to size - 1, so neither part is
            // empty.
            SecretTraceMasker masker;
            // The two halves are masked in separate statements because their order matters: the
            // second call continues from where the first one stopped.
            QByteArray twice = masker.mask(bytes.left(cut));
            twice += masker.mask(bytes.mid(cut));
            QVERIFY2(twice == shown, qPrintable(QStringLiteral("cut at %1: ").arg(cut) + twice));
        }
        // The hardest case: a marker such as <pass> is spread over six calls, so the masker has to
        // remember how much of it has matched so far.
        SecretTraceMasker masker;
        QByteArray byByte;
        for (const char c : bytes)
            byByte += masker.mask(QByteArray(1, c));
        QCOMPARE(byByte, shown);
    }

    // First a secret is carried over into the next call and closed there by the carriage return.
    // Then a half-seen marker is dropped by reset, so the rest of it no longer opens a secret.
    void masker_reset_forgetsASecretLeftOpen()
    {
        SecretTraceMasker masker;
        QCOMPARE(masker.mask("$ZESf<pass>ab"), QByteArray("$ZESf<pass>**"));
        QCOMPARE(masker.mask("cd\r!"), QByteArray("**\r!"));
        // The start of a possible marker is passed on at once, not held back until the match is
        // decided. What has to be remembered is only the match, and reset clears that.
        QCOMPARE(masker.mask("<pa"), QByteArray("<pa"));
        masker.reset();
        // Without the reset this would complete <pass> and ab would come out as two stars.
        QCOMPARE(masker.mask("ss>ab\r"), QByteArray("ss>ab\r"));
    }

    // The link keeps one masker for each direction: a password cut between two reads stays hidden.
    void window_passwordCutBetweenTwoReads_isHiddenInTheTraffic()
    {
        WindowFixture w;
        auto *panel = w.widget<TrafficPanel>(QStringLiteral("TrafficPanel"));
        w.window().show();
        // The panel is opened before the port is fed, because a model that is not live reports no
        // rows.
        w.widget<QPushButton>(QStringLiteral("ButtonTraffic"))->click();
        w.start();
        w.port().feed(QByteArray("$ZESf<user>zent\r<pa"));
        w.port().feed(QByteArray("ss>zent-"));
        w.port().feed(QByteArray("pass\r</ftp>"));
        const TrafficModel &model = panel->model();
        // Three reads, three rows: chunks are not joined, even where the cut falls inside a
        // marker.
        QCOMPARE(model.rowCount(), 3);
        // Here the marker is completed by ss> and the five bytes of "zent-" become stars. The next
        // row hides the four bytes of "pass" up to the carriage return, though nothing in that
        // chunk itself says that they are secret.
        QCOMPARE(row(model, 1).at(2), QStringLiteral("ss>*****"));
        QCOMPARE(row(model, 2).at(2), QStringLiteral("****\\r</ftp>"));
    }

    void model_keepsTheNewestRowsUpToItsBound()
    {
        TrafficModel model;
        // Live first, so that the additions below go through the shown rows and the bound is
        // tested there; the bound on held chunks has its own test.
        model.setLive(true);
        model.setMaxRows(3);
        for (char c = 'a'; c <= 'e'; ++c)
            model.add(TrafficDirection::Received, QByteArray(1, c));
        // Five chunks, a to e, against a bound of 3: a and b are dropped from the front, leaving
        // c, d and e as rows 0 to 2.
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.index(0, TrafficModel::TextColumn).data().toString(), QStringLiteral("c"));
        QCOMPARE(model.index(2, TrafficModel::TextColumn).data().toString(), QStringLiteral("e"));
    }

    void model_notLive_keepsChunksBoundedAndShowsThemWhenLive()
    {
        TrafficModel model;
        model.setMaxRows(2);
        // Watches the signal a view depends on. The row count alone would not reveal a model that
        // announced rows it does not report.
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        for (char c = 'a'; c <= 'd'; ++c)
            model.add(TrafficDirection::Sent, QByteArray(1, c));
        // Nothing told to a view while not live.
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(inserted.count(), 0);
        // Going live turns the held chunks into rows. The bound of 2 was already in force while
        // they were held, so of a to d only c and d are left, oldest first.
        model.setLive(true);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.index(0, TrafficModel::TextColumn).data().toString(), QStringLiteral("c"));
        QCOMPARE(model.index(1, TrafficModel::TextColumn).data().toString(), QStringLiteral("d"));
    }

    // One chunk goes out and two come in, the first of them with the panel closed. The rows must
    // follow the order of traffic, not the moment the panel was opened.
    void window_trafficButton_showsEveryChunkBothWaysWithTimeAndHex()
    {
        WindowFixture w;
        auto *button = w.widget<QPushButton>(QStringLiteral("ButtonTraffic"));
        auto *panel = w.widget<TrafficPanel>(QStringLiteral("TrafficPanel"));
        QCOMPARE(button->text(), QStringLiteral("Обмен"));
        QVERIFY(button->isCheckable());
        w.window().show();
        QVERIFY(!panel->isVisible());
        w.start();
        w.widget<QPushButton>(QStringLiteral("Button6"))->click();
        // Received while the panel is hidden: kept, and listed once it is shown.
        w.port().feed(QByteArray("$ZESv1.2"));
        button->click();
        QVERIFY(panel->isVisible());
        w.port().feed(QByteArray("3\r\n"));
        // Run before the rows are counted: "$ZESv1.2" and "3\r\n" are two pieces of a single
        // answer, and the link's handling of it must neither merge their rows nor add one.
        ZentLinkTestAccess::onLineQuiet(w.window().link());

        const TrafficModel &model = panel->model();
        QCOMPARE(model.rowCount(), 3);
        // mid(1) leaves out the time, which is checked by its shape further down. The line feed
        // that ends the command is shown as an escape and counted in the hex as 0A.
        QCOMPARE(row(model, 0).mid(1),
                 (QStringList{QStringLiteral("→ ЗЕНТ"), QStringLiteral("!ZESV69\\n"),
                              QStringLiteral("21 5A 45 53 56 36 39 0A")}));
        QCOMPARE(row(model, 1).mid(1),
                 (QStringList{QStringLiteral("← ЗЕНТ"), QStringLiteral("$ZESv1.2"),
                              QStringLiteral("24 5A 45 53 76 31 2E 32")}));
        QCOMPARE(
            row(model, 2).mid(1),
            (QStringList{QStringLiteral("← ЗЕНТ"), QStringLiteral("3\\r\\n"), QStringLiteral("33 0D 0A")}));
        // Only the form is checked, hours to milliseconds, as the value comes from the clock. The
        // anchors at both ends rule out a date or other text around it.
        const QRegularExpression time(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d$"));
        for (int r = 0; r < model.rowCount(); ++r)
            QVERIFY2(time.match(row(model, r).at(0)).hasMatch(), qPrintable(row(model, r).at(0)));

        button->click();
        QVERIFY(!panel->isVisible());
    }

    void category_isOffByDefaultAndTracesBothDirectionsWhenOn()
    {
        WindowFixture w;
        QVERIFY(!zentLinkTrace().isDebugEnabled());
        traced.clear();
        // The handler is process-wide, so the previous one is kept for putting back. It is
        // installed before the first command, which makes the empty list below a real check that
        // nothing was traced.
        const QtMessageHandler previous = qInstallMessageHandler(recordTrace);
        // Put back however the test ends, so that a failed check leaves the next tests' output alone.
        const auto restore = qScopeGuard([previous] {
            // Filter rules are process-wide too. The guard is declared after the window and so
            // runs before the window is destroyed, which keeps teardown messages out of the
            // recorder.
            QLoggingCategory::setFilterRules(QString());
            qInstallMessageHandler(previous);
        });
        w.start();
        w.widget<QPushButton>(QStringLiteral("Button6"))->click();
        QCOMPARE(traced, QStringList());
        // Switched on between the two commands: the first has gone out untraced, and only what
        // follows may appear in the list.
        QLoggingCategory::setFilterRules(QStringLiteral("zent.link.debug=true"));
        // Waits behind the first, which is then let go as if answered.
        w.widget<QPushButton>(QStringLiteral("Button6"))->click();
        ZentLinkTestAccess::releaseAwaited(w.window().link());
        w.port().feed(QByteArray("$ZESv1\r\n"));
        // The same command was clicked twice but is listed once, for the second click. Both
        // directions use the escaped text of the traffic view, so a chunk stays on one line of the
        // log.
        QCOMPARE(traced, (QStringList{QStringLiteral("-> !ZESV69\\n"), QStringLiteral("<- $ZESv1\\r\\n")}));
    }

    void pause_holdsTheListStillClearEmptiesIt()
    {
        WindowFixture w;
        w.window().show();
        w.widget<QPushButton>(QStringLiteral("ButtonTraffic"))->click();
        auto *panel = w.widget<TrafficPanel>(QStringLiteral("TrafficPanel"));
        auto *pause = w.widget<QPushButton>(QStringLiteral("TrafficPause"));
        w.start();
        w.port().feed(QByteArray("1"));
        pause->click();
        // Arrives during the pause: the count stays at 1, and the second click on the button
        // brings it to 2, so a paused chunk is delayed and not lost.
        w.port().feed(QByteArray("2"));
        QCOMPARE(panel->model().rowCount(), 1);
        pause->click();
        QCOMPARE(panel->model().rowCount(), 2);
        w.widget<QPushButton>(QStringLiteral("TrafficClear"))->click();
        QCOMPARE(panel->model().rowCount(), 0);
        // Clearing drops the rows but does not stop the listing; the next chunk becomes the first
        // row of an empty list.
        w.port().feed(QByteArray("3"));
        QCOMPARE(panel->model().rowCount(), 1);
    }

    void save_writesEveryChunkAsTextLines()
    {
        WindowFixture w;
        QTemporaryDir dir;
        w.nextFile = dir.filePath(QStringLiteral("обмен.txt"));
        w.start();
        w.widget<QPushButton>(QStringLiteral("Button6"))->click();
        w.port().feed(QByteArray("$ZESv9\r\n"));
        // Saved from a hidden panel too: what was kept is written.
        w.widget<QPushButton>(QStringLiteral("TrafficSave"))->click();
        QVERIFY(isOwnerOnly(w.nextFile));
        QFile file(w.nextFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = nativeLines(file.readAll());
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines.at(0).endsWith(QStringLiteral("\t→ ЗЕНТ\t!ZESV69\\n\t21 5A 45 53 56 36 39 0A")),
                 qPrintable(lines.at(0)));
        QVERIFY2(lines.at(1).endsWith(QStringLiteral("\t← ЗЕНТ\t$ZESv9\\r\\n\t24 5A 45 53 76 39 0D 0A")),
                 qPrintable(lines.at(1)));

        // A file that cannot be written is said, not passed over.
        w.nextFile = dir.filePath(QStringLiteral("нет/такой/папки.txt"));
        w.widget<QPushButton>(QStringLiteral("TrafficSave"))->click();
        QCOMPARE(w.messages.size(), 1);
        QVERIFY(w.messages.at(0).contains(w.nextFile));
    }
};

QTEST_MAIN(TestTraffic)
#include "tst_traffic.moc"
