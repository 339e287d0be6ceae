// The trends of the tab "Каналы" against the simulated controller with real timers and the real
// serial port.
#include "channels/channelspage.h"
#include "livestate/stateanswer.h"
#include "simfixture.h"
#include "trends/trendbuffer.h"
#include "trends/trendchart.h"
#include "trends/trendview.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace zent;

// Records the trends of a running poll to a file and checks that file against the buffer, the
// fields on the tab and the chart's readout. The recording is started before the test waits for
// answers, and stopped once the buffer holds three. After that wait the test does not return to
// the event loop itself, so the buffer, the fields and the last line of the file can be compared
// as belonging to one answer.
class TestE2eTrends : public QObject {
    Q_OBJECT
private slots:
    void trends_linesMoveAndTheRecordingHoldsEveryAnswer()
    {
        SimFixture f;
        QTemporaryDir dir;
        f.nextFile = dir.filePath(QStringLiteral("rec.csv"));
        QVERIFY(f.start());
        f.widget<QTabWidget>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
        f.widget<QPushButton>(QStringLiteral("TrendToggle"))->click();
        f.widget<QPushButton>(QStringLiteral("TrendRecord"))->click();
        const TrendBuffer &buffer = f.widget<ChannelsPage>(QStringLiteral("TabSheet2"))->trends()->buffer();
        QTRY_VERIFY_WITH_TIMEOUT(buffer.size() >= 3, 8000);
        f.widget<QPushButton>(QStringLiteral("TrendStopRecord"))->click();

        QFile file(f.nextFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Trimmed first, since the closing line break would otherwise add an empty last line to
        // the count.
        const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
        // One heading line and one line per buffered answer: three answers make four lines.
        QCOMPARE(lines.size(), 1 + buffer.size());
        const QStringList cells = QString::fromUtf8(lines.last()).trimmed().split(QLatin1Char(';'));
        QCOMPARE(cells.size(), 33);
        // The file holds the fields' values as numbers.
        const QStringList analogFields{"Edit10", "Edit26", "Edit27", "Edit28",
                                       "Edit29", "Edit30", "Edit31", "Edit32"};
        // The analog values stand in cells 1 to 8, after the leading cell 0. A field whose text
        // gives no number must have left its cell empty, not 0.
        for (qsizetype c = 0; c < analogFields.size(); ++c) {
            const std::optional<double> shown = analogValue(f.widget<QLineEdit>(analogFields.at(c))->text());
            QCOMPARE(cells.at(1 + c).isEmpty(), !shown);
            if (shown)
                QCOMPARE(cells.at(1 + c).toDouble(), *shown);
        }
        // The simulator's values move from answer to answer, and the cursor reads the last one out.
        const int last = buffer.size() - 1;
        QVERIFY(buffer.valueAt(0, 0) != buffer.valueAt(0, last));
        const QString readout =
            f.widget<TrendChart>(QStringLiteral("TrendChart"))->readoutAt(buffer.timeAt(last));
        bool isNumber = false;
        const double value = cells.at(1).toDouble(&isNumber);
        QVERIFY2(isNumber, qPrintable(cells.at(1)));
        // The space after %1 ends the number: without it, 1.5 would also be found in a readout of
        // 1.52.
        QVERIFY2(readout.contains(QStringLiteral("Ас1\u00A0=\u00A0%1 ").arg(value)), qPrintable(readout));
    }
};

QTEST_MAIN(TestE2eTrends)
#include "tst_e2e_trends.moc"
