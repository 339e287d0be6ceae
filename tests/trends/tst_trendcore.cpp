// The trends' core without a window: the bounded buffer with its gaps, the CSV lines and the
// recorder's behaviour when the file cannot be written.
#include "fileaccess.h"
#include "trends/csvrecorder.h"
#include "trends/trendbuffer.h"
#include "trends/trendcolumns.h"
#include "trends/trendsample.h"
#include "filesizelimit.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

using namespace zent;

namespace {

// The offset is fixed at +03:00 and the time has 120 ms, so the CSV test can compare a whole line
// with its time text on a machine in another time zone.
const QDateTime Start(QDate(2024, 1, 5), QTime(9, 3, 7, 120), Qt::OffsetFromUTC, 3 * 3600);

// Only channel 0 gets a text. The other channels stay empty, which the buffer tests read as gaps
// and the CSV tests as empty cells.
TrendSample sampleAt(const QDateTime &time, const QString &firstText)
{
    TrendSample s;
    s.time = time;
    s.texts[0] = firstText;
    return s;
}

// Columns compared field by field, for a readable failure.
QString columnsText(std::span<const TrendColumn> columns)
{
    // A column with low 1 and high 5, its low met first and no line leading into it, reads "7:1..5
    // new" for index 7. "down" marks a column whose high came before its low, so the drawing order
    // is compared as well as the range.
    QStringList parts;
    for (const TrendColumn &c : columns)
        parts << QStringLiteral("%1:%2..%3%4%5")
                     .arg(c.index)
                     .arg(double(c.low))
                     .arg(double(c.high))
                     .arg(c.lowFirst ? QStringLiteral("") : QStringLiteral(" down"))
                     .arg(c.joined ? QStringLiteral("") : QStringLiteral(" new"));
    return parts.join(QLatin1Char(' '));
}

// The columns from the one of time from on.
std::span<const TrendColumn> visible(const TrendColumns &columns, qint64 from, double width)
{
    // Kept columns may begin earlier than those built anew, so both are cut at the column that
    // holds the view's start. With from = 5000 and a width of 2000 the start lies in column 2, and
    // columns 0 and 1 are left out of the comparison.
    std::span<const TrendColumn> all = columns.columns();
    size_t i = 0;
    while (i < all.size() && double(all[i].index) < std::floor(double(from) / width))
        ++i;
    return all.subspan(i);
}

// A channel text for answer i: a saw of period 7, with a gap every 50th answer.
QString sawText(int i)
{
    // Answer 10 gives "N003.00", and answers 49, 99, 149 and so on give the out-of-normal text
    // that breaks the line.
    if (i % 50 == 49)
        return QStringLiteral("A001.00");
    return QStringLiteral("N%1.00").arg(i % 7, 3, 10, QLatin1Char('0'));
}

}  // namespace

// Each test builds its own buffer, columns or recorder, so the order of the tests does not matter.
// A slot whose name ends in _data supplies the rows for the slot of the same name without that
// ending.
class TestTrendCore : public QObject {
    Q_OBJECT
private slots:
    void buffer_keepsTheNewestAnswersInFixedMemory()
    {
        TrendBuffer buffer(100);
        for (int i = 0; i < 100; ++i)
            buffer.append(sampleAt(Start.addSecs(i), QStringLiteral("N%1").arg(i, 6, 10, QLatin1Char('0'))));
        // The size is taken once the ring is full. The 150 answers that follow must overwrite old
        // places without allocating, so the later comparison is exact and not a bound.
        const qsizetype full = buffer.allocatedBytes();
        QVERIFY(full > 0);
        for (int i = 100; i < 250; ++i)
            buffer.append(sampleAt(Start.addSecs(i), QStringLiteral("N%1").arg(i, 6, 10, QLatin1Char('0'))));
        QCOMPARE(buffer.size(), 100);
        QCOMPARE(buffer.allocatedBytes(), full);
        // The oldest kept is answer 150, the newest 249, in order across the ring's seam.
        QCOMPARE(buffer.timeAt(0), Start.addSecs(150).toMSecsSinceEpoch());
        QCOMPARE(buffer.valueAt(0, 0), 150.0f);
        QCOMPARE(buffer.valueAt(0, 99), 249.0f);
        for (int i = 1; i < buffer.size(); ++i)
            QCOMPARE(buffer.timeAt(i) - buffer.timeAt(i - 1), qint64(1000));
        // Answer 200 stands 50 places after the oldest kept, answer 150. One millisecond earlier
        // still gives 50, because answer 199 lies 999 ms before that. A time after the newest
        // answer gives size(), here 100, which is not a valid index, and a time before the oldest
        // gives 0.
        QCOMPARE(buffer.firstAtOrAfter(Start.addSecs(200).toMSecsSinceEpoch()), 50);
        QCOMPARE(buffer.firstAtOrAfter(Start.addSecs(200).toMSecsSinceEpoch() - 1), 50);
        QCOMPARE(buffer.firstAtOrAfter(Start.addSecs(400).toMSecsSinceEpoch()), 100);
        QCOMPARE(buffer.firstAtOrAfter(0), 0);
    }

    void buffer_defaultHoldsEightHoursAtOneSecond()
    {
        TrendBuffer buffer;
        QCOMPARE(buffer.capacity(), 8 * 3600);
        QCOMPARE(buffer.allocatedBytes(), qsizetype(0));  // nothing is held before the first answer
    }

    void buffer_gapsWhereTheFieldIsRedOrEmpty_data()
    {
        // "drawn" and "number" are separate because the buffer answers two questions. For
        // "A015.02" valueAt() is NaN, so the chart leaves a gap, while numberAt() still gives
        // 15.02 for the read-out.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("drawn");
        QTest::addColumn<float>("number");
        QTest::addColumn<QChar>("letter");
        const float nan = std::nanf("");
        QTest::newRow("normal") << QStringLiteral("N012.34") << true << 12.34f << QChar('N');
        QTest::newRow("out of normal keeps its number")
            << QStringLiteral("A015.02") << false << 15.02f << QChar('A');
        QTest::newRow("dashes") << QStringLiteral("N---.--") << false << nan << QChar('N');
        QTest::newRow("negative") << QStringLiteral("N-01.50") << true << -1.5f << QChar('N');
        QTest::newRow("not carried") << QString() << false << nan << QChar();
    }
    void buffer_gapsWhereTheFieldIsRedOrEmpty()
    {
        QFETCH(QString, text);
        QFETCH(bool, drawn);
        QFETCH(float, number);
        QFETCH(QChar, letter);
        TrendBuffer buffer(4);
        buffer.append(sampleAt(Start, text));
        QCOMPARE(!std::isnan(buffer.valueAt(0, 0)), drawn);
        QCOMPARE(trendValue(text).has_value(), drawn);
        if (std::isnan(number))
            QVERIFY(std::isnan(buffer.numberAt(0, 0)));
        else
            QCOMPARE(buffer.numberAt(0, 0), number);
        QCOMPARE(buffer.letterAt(0, 0), letter);
        // The channels the sample leaves empty are gaps too.
        QVERIFY(std::isnan(buffer.valueAt(15, 0)));
    }

    void buffer_clockSetBackKeepsTheTimesInOrder()
    {
        // The second answer is stamped an hour before the first and is stored with the first one's
        // time, so times in the buffer never run backwards. The third, two seconds after the
        // first, is later than that held time and keeps its own.
        TrendBuffer buffer(10);
        buffer.append(sampleAt(Start, QString()));
        buffer.append(sampleAt(Start.addSecs(-3600), QString()));
        buffer.append(sampleAt(Start.addSecs(2), QString()));
        QCOMPARE(buffer.timeAt(1), buffer.timeAt(0));
        QCOMPARE(buffer.timeAt(2), Start.addSecs(2).toMSecsSinceEpoch());
    }

    void columns_holdEachPixelsLowAndHigh_andBreakAtGaps()
    {
        TrendBuffer buffer(100);
        const QList<QPair<int, QString>> answers{{0, "N001.00"}, {1, "N005.00"}, {2, "N003.00"},
                                                 {3, "N004.00"}, {4, "N002.00"}, {5, "A009.00"},
                                                 {6, "N006.00"}, {30, "N007.00"}};
        // Columns of 2 s on a grid fixed in time, from a whole even second: answers 0 and 1 share one.
        const qint64 t0 = 1704438000000;
        for (const auto &[second, text] : answers)
            buffer.append(sampleAt(QDateTime::fromMSecsSinceEpoch(t0 + second * 1000LL, Qt::UTC), text));
        TrendColumns columns;
        columns.update(buffer, 0, 2000.0, t0, t0 + 60000);
        const qint64 firstColumn = t0 / 2000;
        // Seconds 0 and 1 give 1..5, seconds 2 and 3 give 3..4, and second 4 gives 2..2 because
        // the out-of-normal answer at second 5 shares its column and adds nothing. The column of
        // second 6 is "new" after that gap. Second 30 falls in column 15 and is "new" too, since
        // 24 s without an answer also break the line.
        QCOMPARE(columnsText(columns.columns()),
                 QStringLiteral("%1:1..5 new %2:3..4 %3:2..2 %4:6..6 new %5:7..7 new")
                     .arg(firstColumn)
                     .arg(firstColumn + 1)
                     .arg(firstColumn + 2)
                     .arg(firstColumn + 3)
                     .arg(firstColumn + 15));
    }

    void columns_keptFromPaintToPaint_equalThoseBuiltAnew_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("span");  // seconds shown
        // The width is in milliseconds per column: 8 h are 28 800 000 ms, which on 1000 pixels
        // makes 28 800 ms. The rows of 600 ms and 60 ms have columns shorter than the one second
        // between answers, so many of their columns stay empty.
        QTest::newRow("8 h on 1000 pixels") << 28800.0 << 8 * 3600;
        QTest::newRow("10 min on 1000 pixels") << 600.0 << 600;
        // Columns of several answers, the view starting inside one of them.
        QTest::newRow("1 h on 1000 pixels") << 3600.0 << 3600;
        QTest::newRow("1 min, a pixel of 60 ms") << 60.0 << 60;
    }
    void columns_keptFromPaintToPaint_equalThoseBuiltAnew()
    {
        QFETCH(double, width);
        QFETCH(int, span);
        // A ring smaller than the answers, so that the oldest are dropped on the way.
        TrendBuffer buffer(4000);
        TrendColumns kept;
        for (int i = 0; i < 5000; ++i) {
            TrendSample sample = sampleAt(Start.addSecs(i), sawText(i));
            buffer.append(sample);
            const qint64 t1 = buffer.timeAt(buffer.size() - 1);
            // The same object is updated after each answer, as a chart does it, so an error in
            // carrying columns over would pile up until the comparison. In the 8 h row the view is
            // longer than the ring, so from answer 4000 on the oldest answer drops out of the
            // visible part each time.
            kept.update(buffer, 0, width, t1 - span * 1000LL, t1);
            // The last answers put the view's start at every place within a column.
            if (i < 4990)
                continue;
            TrendColumns fresh;
            fresh.update(buffer, 0, width, t1 - span * 1000LL, t1);
            QVERIFY(!fresh.columns().empty());
            QCOMPARE(columnsText(visible(kept, t1 - span * 1000LL, width)),
                     columnsText(visible(fresh, t1 - span * 1000LL, width)));
        }
        // What is kept stays within the view: a few more columns than it has pixels.
        QVERIFY(kept.columns().size() <= size_t(span * 1000 / width) + 3);
    }

    void columns_viewMovedBack_areBuiltAgain()
    {
        TrendBuffer buffer(1000);
        for (int i = 0; i < 1000; ++i)
            buffer.append(sampleAt(Start.addSecs(i), sawText(i)));
        const qint64 t1 = buffer.timeAt(999);
        TrendColumns columns;
        // The first view covers the last minute and the second a minute that ended nine minutes
        // before the newest answer. They share no column, so nothing kept from the first can serve
        // the second.
        columns.update(buffer, 0, 1000.0, t1 - 60000, t1);
        columns.update(buffer, 0, 1000.0, t1 - 600000, t1 - 540000);  // ten minutes back
        TrendColumns fresh;
        fresh.update(buffer, 0, 1000.0, t1 - 600000, t1 - 540000);
        QCOMPARE(columnsText(columns.columns()), columnsText(fresh.columns()));
        // With columns of 1000 ms an index is the time in whole seconds. The view starts at answer
        // 399, and the front column is that of answer 398, one second outside it.
        QCOMPARE(columns.columns().front().index, (t1 - 600000) / 1000 - 1);  // the one the line comes from
    }

    void csv_headerAndLine()
    {
        QCOMPARE(
            CsvRecorder::headerLine(),
            QStringLiteral("Время;Ас1;Ас2;Ас3;Ас4;Ас5;Ас6;Ас7;Ас8;Ас9;Ас10;Ас11;Ас12;Ас13;Ас14;Ас15;Ас16;"
                           "Вх1;Вх2;Вх3;Вх4;Вх5;Вх6;Вх7;Вх8;Вх9;Вх10;Вх11;Вх12;Вх13;Вх14;Вх15;Вх16\r\n")
                .toUtf8());
        // A unit known is named beside its channel.
        zent::TrendUnits units;
        units[0] = QStringLiteral("C");
        units[9] = QStringLiteral("°");
        QVERIFY(
            QString::fromUtf8(CsvRecorder::headerLine(units))
                .startsWith(QStringLiteral("Время;Ас1 (C);Ас2;Ас3;Ас4;Ас5;Ас6;Ас7;Ас8;Ас9;Ас10 (°);Ас11;")));
        // Values as numbers with a decimal point, whatever the state letter; no number, no value.
        TrendSample s = sampleAt(Start, QStringLiteral("N012.34"));
        s.texts[1] = QStringLiteral("A---.--");
        s.texts[2] = QStringLiteral("A-05.50");
        s.texts[8] = QStringLiteral("N000.00");
        s.closed[0] = true;
        s.closed[9] = false;
        // Cell 0 is the time, cells 1 to 16 are the analog channels and cells 17 to 32 the inputs.
        // So texts[8] lands in cell 9, closed[0] in cell 17 and closed[9] in cell 26. An input
        // that was never set stays empty, which differs from the 0 of an open one.
        QCOMPARE(CsvRecorder::line(s),
                 QByteArray("2024-01-05T09:03:07.120+03:00;12.34;;-5.5;;;;;;0;;;;;;;;"
                            "1;;;;;;;;;0;;;;;;\r\n"));
        // The PC's clock in UTC is written as local time with the local offset.
        const QDateTime utc = Start.toUTC();
        // The offset depends on the machine that runs the test, so the text is not compared whole.
        // It must name the same instant, end in an offset or Z, and hold the local hour at
        // characters 11 and 12, right after "2024-01-05T".
        const QByteArray local = CsvRecorder::line(sampleAt(utc, QString())).split(';').first();
        QCOMPARE(QDateTime::fromString(QString::fromLatin1(local), Qt::ISODateWithMs), utc);
        QVERIFY2(QRegularExpression(QStringLiteral("(Z|[+-]\\d\\d:\\d\\d)$"))
                     .match(QString::fromLatin1(local))
                     .hasMatch(),
                 local.constData());
        QCOMPARE(local.mid(11, 2), utc.toLocalTime().toString(QStringLiteral("HH")).toLatin1());
    }

    void recorder_writesEachLineThroughAtOnce()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("rec.csv"));
        CsvRecorder recorder;
        QString error;
        QVERIFY(recorder.start(path, {}, &error));
        QVERIFY(isOwnerOnly(path));
        QVERIFY(recorder.write(sampleAt(Start, QStringLiteral("N001.00")), &error));
        // Read while the recording is still open: the line is in the file already.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        QCOMPARE(content,
                 QByteArray("\xEF\xBB\xBF") + CsvRecorder::headerLine()
                     + CsvRecorder::line(sampleAt(Start, QStringLiteral("N001.00"))));
        // The count includes the three bytes of the UTF-8 mark and the header, so it equals the
        // file's size and not just the size of the recorded lines.
        QCOMPARE(recorder.bytesWritten(), qint64(content.size()));
        recorder.stop();
        QVERIFY(!recorder.isRecording());
        // A write after stop() is refused with false; the caller need not ask isRecording() first.
        QVERIFY(!recorder.write(sampleAt(Start, QString()), &error));
    }

    void recorder_fileThatCannotBeOpened_givesMessage()
    {
        QTemporaryDir dir;
        CsvRecorder recorder;
        QString error;
        QVERIFY(!recorder.start(dir.filePath(QStringLiteral("no/such/folder/rec.csv")), {}, &error));
        QVERIFY(!recorder.isRecording());
        QVERIFY2(error.startsWith(QStringLiteral("Не удалось открыть файл для записи: ")), qPrintable(error));
    }

    void recorder_writeErrorStopsAndKeepsTheLinesBefore()
    {
        if (!FileSizeLimit::isSupported())
            QSKIP("this system cannot limit the size of a written file");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("rec.csv"));
        const QByteArray line = CsvRecorder::line(sampleAt(Start, QStringLiteral("N001.00")));
        // Room for the 3-byte mark, the header and two whole lines. The limit below adds half a
        // line, so the first two writes fit and the third fails partway through.
        const qsizetype room = 3 + CsvRecorder::headerLine().size() + 2 * line.size();
        CsvRecorder recorder;
        QString error;
        {
            const FileSizeLimit limit(room + line.size() / 2);
            QVERIFY(recorder.start(path, {}, &error));
            QVERIFY(recorder.write(sampleAt(Start, QStringLiteral("N001.00")), &error));
            QVERIFY(recorder.write(sampleAt(Start, QStringLiteral("N001.00")), &error));
            QVERIFY(!recorder.write(sampleAt(Start, QStringLiteral("N001.00")), &error));
        }
        QVERIFY(!recorder.isRecording());
        QVERIFY2(error.startsWith(QStringLiteral("Запись остановлена: не удалось записать в файл ") + path),
                 qPrintable(error));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Only the beginning is compared, because part of the third line may have reached the file
        // before the write failed.
        QVERIFY(
            file.readAll().startsWith(QByteArray("\xEF\xBB\xBF") + CsvRecorder::headerLine() + line + line));
    }
};

QTEST_GUILESS_MAIN(TestTrendCore)
#include "tst_trendcore.moc"
