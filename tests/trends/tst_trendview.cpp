// The trends of the tab "Каналы" in the real window on a fake port: the values that reach the
// chart and the recording against the fields, the CSV file, write errors, the panel built when
// first shown, the cursor, pause, pan and zoom, and memory over eight hours of answers.
#include "files/filetexts.h"
#include "channels/channelspage.h"
#include "trends/csvrecorder.h"
#include "channels/fieldcolor.h"
#include "livestate/stateanswer.h"
#include "trends/trendchart.h"
#include "trends/trendpanel.h"
#include "trends/trendview.h"
#include "trends/trendtexts.h"
#include "filesizelimit.h"
#include "windowfixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QSet>
#include <QTest>
#include <cmath>

using namespace zent;

namespace {

// Ends each module's piece within a state answer; a piece without it is not used, as the row "last
// piece without CR" checks.
const QString CR = QStringLiteral("\r");
const QString StateHead = QStringLiteral("$ZEST21204605x");
// The fields of module 000 in channel order, not in the order of a form: index 0 is channel 1 and
// index 1 is channel 2. The value test relies on this to match field c with CSV cell 1 + c and
// buffer channel c.
const QStringList Analog000{QStringLiteral("Edit10"), QStringLiteral("Edit26"), QStringLiteral("Edit27"),
                            QStringLiteral("Edit28"), QStringLiteral("Edit29"), QStringLiteral("Edit30"),
                            QStringLiteral("Edit31"), QStringLiteral("Edit32")};
// Local time, as the PC's clock gives it.
const QDateTime T0(QDate(2024, 1, 5), QTime(9, 0, 0));

// piece("000", {"N001.00"}) gives "50000N001.000010" and CR: the 5, the module, a status of 0, the
// analog values and a fixed tail. With eight values the tail is read as the first two inputs;
// after fewer values it yields no input.
QString piece(const QString &number, const QStringList &analog)
{
    return QLatin1Char('5') + number + QLatin1Char('0') + analog.join(QString()) + QStringLiteral("0010")
        + CR;
}

// The window with the tab's trends on a clock that moves one second per answer.
struct Trends {
    // The order of the members matters: view is initialised from f, so f must come first. The
    // clock set in the constructor keeps a pointer to this object, so a Trends must stay where it
    // was made.
    WindowFixture f;
    TrendView *view = f.widget<ChannelsPage>(QStringLiteral("TabSheet2"))->trends();
    QDateTime now = T0;
    QTemporaryDir dir;

    Trends()
    {
        f.start();
        // The clock moves before it answers, so the first answer is stamped 09:00:01 and answer n
        // comes n seconds after T0. The tests count on one reading of the clock per answer.
        view->setClock([this] {
            now = now.addSecs(1);
            return now;
        });
    }
    TrendPanel *show()
    {
        // The button toggles, so a second call hides the panel again. showWindow() already calls
        // this, and a test uses one or the other.
        f.widget<QPushButton>(QStringLiteral("TrendToggle"))->click();
        QApplication::processEvents();  // lays the panel out
        return view->panel();
    }
    // The window on screen with the tab "Каналы" and the trends shown, laid out.
    void showWindow()
    {
        // The fixed size gives the chart enough width for the tests that press and drag at given
        // pixels, such as 300 and 400.
        f.window().resize(1000, 900);
        f.window().show();
        f.widget<QTabWidget>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
        show();
    }
    TrendChart *chart() { return f.widget<TrendChart>(QStringLiteral("TrendChart")); }
    void click(const QString &name) { f.widget<QPushButton>(name)->click(); }
    QString record()
    {
        // The path is set before the click because the file dialog's hook reads nextFile at that
        // moment. The name is the same each time, so a second recording in one test would go to
        // the same file.
        f.nextFile = dir.filePath(QStringLiteral("rec.csv"));
        click(QStringLiteral("TrendRecord"));
        return f.nextFile;
    }
    void state(int value)
    {
        // state(7) sends "N007.00" as the one value of module 000. The value must lie between 0
        // and 999 to keep the three digits before the point.
        f.answer(
            StateHead
            + piece(QStringLiteral("000"), {QStringLiteral("N%1.00").arg(value, 3, 10, QLatin1Char('0'))}));
    }
};

QList<QByteArray> fileLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The cut is made at LF alone, so each line keeps its CR and callers chop one character before
    // they split the cells. The empty part after the closing LF is dropped, but a last line
    // without LF is kept, which the write error test counts. A file that cannot be opened gives an
    // empty list.
    QList<QByteArray> lines = file.readAll().split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void mouse(QWidget *w, QEvent::Type type, int x, Qt::MouseButtons buttons = Qt::NoButton)
{
    const QPointF at(QPoint(x, w->height() / 2));
    // A move is caused by no button, so the event names none, and a button held during a drag goes
    // in buttons instead. The event is sent directly and is handled before this function returns.
    QMouseEvent event(type, at, w->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// A read-out with its no-break spaces as plain ones.
QString plain(QString readout)
{
    return readout.replace(QChar(0xA0), QLatin1Char(' '));
}

// The horizontal position whose time is nearest to ms.
int xAt(TrendChart *chart, qint64 ms)
{
    int best = 0;
    // The pixels are searched because the plot does not fill the whole widget and its margins are
    // not known here. Of two equally near positions the left one wins.
    for (int x = 0; x < chart->width(); ++x)
        if (std::abs(chart->timeAtX(x) - ms) < std::abs(chart->timeAtX(best) - ms))
            best = x;
    return best;
}

}  // namespace

class TestTrendView : public QObject {
    Q_OBJECT
private slots:
    void valuesInChartAndCsv_equalTheFields_data()
    {
        QTest::addColumn<QString>("pieces");
        QTest::addColumn<int>("filled");  // fields of module 000 with a text afterwards
        const QStringList some{"N012.34", "A012.34", "N---.--", "N-01.50",
                               "B002.00", "N003.00", "N004.00", "N005.00"};
        QTest::newRow("letters and dashes") << piece("000", some) << 8;
        // The third value, "N003", is cut short of its seven characters and fills nothing, so two
        // fields have a text.
        QTest::newRow("short piece") << QStringLiteral("5000NN001.00N002.00N003") + CR << 2;
        QTest::newRow("status only") << QStringLiteral("5000N") + CR << 0;
        QTest::newRow("module error") << QStringLiteral("5000S") + CR << 0;
        QTest::newRow("last piece without CR") << QStringLiteral("5000N") + some.join(QString()) << 0;
        // The second piece for the module replaces the first as a whole: seven fields filled by
        // the first piece end up empty, leaving one.
        QTest::newRow("second piece replaces the first")
            << piece("000", some) + QStringLiteral("5000NN009.99") + CR << 1;
        QTest::newRow("both modules") << piece("000", some) + piece("999", some.mid(0, 3)) << 8;
    }
    void valuesInChartAndCsv_equalTheFields()
    {
        QFETCH(QString, pieces);
        QFETCH(int, filled);
        Trends t;
        t.show();
        const QString path = t.record();
        t.f.answer(StateHead + pieces);
        t.click(QStringLiteral("TrendStopRecord"));

        const QList<QByteArray> lines = fileLines(path);
        QCOMPARE(lines.size(), 2);
        const QStringList cells = QString::fromUtf8(lines.last()).chopped(1).split(QLatin1Char(';'));
        // One cell for the time, 16 for the analog channels and 16 for the inputs. The CR was
        // chopped first, or it would stick to the last cell.
        QCOMPARE(cells.size(), 33);
        const TrendBuffer &buffer = t.view->buffer();
        QCOMPARE(buffer.size(), 1);
        int withText = 0;
        for (int c = 0; c < 8; ++c) {
            auto *field = t.f.widget<QLineEdit>(Analog000.at(c));
            const QString text = field->text();
            withText += !text.isEmpty();
            const std::optional<double> number = zent::analogValue(text);
            // The state letter does not decide what is recorded: "A012.34" is written as 12.34
            // although the chart shows a gap there. Only a missing text or dashes leave the cell
            // empty.
            QCOMPARE(cells.at(1 + c).isEmpty(), text.isEmpty() || !number);
            if (number)
                QCOMPARE(cells.at(1 + c).toDouble(), *number);
            QCOMPARE(buffer.letterAt(c, 0), text.isEmpty() ? QChar() : text.at(0));
            // Drawn exactly where the field is not red and the tab has a value for the channel.
            const double live =
                t.f.widget<ChannelsPage>(QStringLiteral("TabSheet2"))->channelValues()[c + 1].live;
            const bool drawn = !text.isEmpty() && !fieldColor(field) && live != NoValue;
            QCOMPARE(!std::isnan(buffer.valueAt(c, 0)), drawn);
            if (drawn)
                QCOMPARE(buffer.valueAt(c, 0), float(live));
        }
        QCOMPARE(withText, filled);
    }

    // «Картинка…» and the chart's context menu save the chart as shown, pixel for pixel, as PNG.
    void chartPicture_isSavedAsShown_fromTheButtonAndTheMenu()
    {
        Trends t;
        t.showWindow();
        for (int v = 1; v <= 5; ++v)
            t.state(v * 10);
        // Taken before the click, so the saved file is compared with the chart as it stood when
        // the save was asked for.
        const QImage shown = t.chart()->grab().toImage();
        t.f.nextFile = t.dir.filePath(QStringLiteral("chart.png"));
        t.click(QStringLiteral("TrendSavePicture"));
        const QImage saved(t.f.nextFile, "PNG");
        QCOMPARE(saved.size(), shown.size());
        // Both pictures are brought to one pixel format, so a different format after loading the
        // PNG does not count as a difference in content.
        QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), shown.convertToFormat(QImage::Format_RGB32));
        QCOMPARE(t.f.lastLog(), TrendTexts::PictureSaved.arg(QStringLiteral("chart.png")));

        t.f.nextFile = t.dir.filePath(QStringLiteral("menu.png"));
        QCOMPARE(t.chart()->contextMenuPolicy(), Qt::ActionsContextMenu);
        t.chart()->findChild<QAction *>(QStringLiteral("TrendSavePictureAction"))->trigger();
        QVERIFY(!QImage(t.f.nextFile, "PNG").isNull());
        // The folder does not exist, so this save fails. It brings the first message box of the
        // test, which also shows that the two saves before it gave none.
        t.f.nextFile = t.dir.filePath(QStringLiteral("missing/chart.png"));
        t.click(QStringLiteral("TrendSavePicture"));
        QCOMPARE(t.f.messages.size(), 1);
        QVERIFY(
            t.f.messages.constFirst().startsWith(TrendTexts::PictureNotSaved.arg(t.f.nextFile, QString())));
    }

    // A channel's unit, as a setpoint answer of its module brought it, heads its column in a
    // recording started after it.
    void unitFromASetpointAnswer_headsItsColumn()
    {
        Trends t;
        t.show();
        // The answer comes before the recording because the header is written once, when the
        // recording starts.
        t.f.answer(QStringLiteral("$~999u3202020.0000.0018.0002.07F\r"));
        const QString path = t.record();
        const QStringList header =
            QString::fromUtf8(fileLines(path).first()).chopped(1).split(QLatin1Char(';'));
        // One cell for the time, eight for module 000 and two more channels of module 999 lead to
        // channel 11.
        QCOMPARE(header.at(1 + 8 + 2), QStringLiteral("Ас11 (C)"));
        QCOMPARE(header.at(1), QStringLiteral("Ас1"));
    }

    // Each discrete input is recorded as 1 (closed: its pair begins with 0 or 2) or 0; a module the
    // answer does not carry leaves its inputs empty.
    void discreteInputs_areRecordedAsOneOrZero()
    {
        Trends t;
        t.show();
        const QString path = t.record();
        // Built by hand, since piece() has a fixed tail. The sixteen digits are eight pairs, 00 10
        // 20 30 01 10 21 30, and their first digits give 1 0 1 0 1 0 1 0. The eight analog values
        // must be complete for the digits after them to be read as inputs.
        t.f.answer(StateHead + QStringLiteral("50000") + QStringLiteral("N001.00").repeated(8)
                   + QStringLiteral("0010203001102130") + CR);
        const QStringList cells =
            QString::fromUtf8(fileLines(path).last()).chopped(1).split(QLatin1Char(';'));
        QCOMPARE(cells.size(), 33);
        QCOMPARE(cells.mid(17, 8), (QStringList{"1", "0", "1", "0", "1", "0", "1", "0"}));
        QCOMPARE(cells.mid(25), QStringList(8, QString()));
    }

    void moduleWithoutFields_isRecordedAsTheAnswerCarriesIt()
    {
        Trends t;
        t.show();
        const QString path = t.record();
        t.f.answer(StateHead + piece("999", {"N001.50", "A---.--"}));
        const QStringList cells =
            QString::fromUtf8(fileLines(path).last()).chopped(1).split(QLatin1Char(';'));
        // Module 999 holds channels 9 to 16, so its first value stands in cell 9 and in buffer
        // channel 8. The dashes that follow give an empty cell here and a NaN in the buffer.
        QCOMPARE(cells.mid(9, 8), (QStringList{"1.5", "", "", "", "", "", "", ""}));
        QCOMPARE(t.view->buffer().valueAt(8, 0), 1.5f);
        QVERIFY(std::isnan(t.view->buffer().valueAt(9, 0)));
    }

    void csv_headerAndOneLinePerAnswer_sizeShown()
    {
        Trends t;
        t.show();
        t.state(1);  // before the recording: not in the file
        const QString path = t.record();
        for (int v = 2; v <= 4; ++v)
            t.state(v);
        QVERIFY(!t.f.widget<QPushButton>(QStringLiteral("TrendRecord"))->isEnabled());
        QVERIFY(t.f.logLines().contains(TrendTexts::RecordingStarted.arg(QStringLiteral("rec.csv"))));
        t.click(QStringLiteral("TrendStopRecord"));
        // The size is left out of the expected text by an empty argument, so only the beginning of
        // the log line is compared.
        QVERIFY2(
            t.f.lastLog().startsWith(TrendTexts::RecordingStopped.arg(QStringLiteral("rec.csv"), QString())),
            qPrintable(t.f.lastLog()));
        t.state(5);  // after it: not in the file either

        const QList<QByteArray> lines = fileLines(path);
        QCOMPARE(lines.size(), 4);
        // The mark at the start of the file is added by the recorder and is not part of
        // headerLine(); the LF taken away by the split is put back for the comparison.
        QCOMPARE(lines.at(0) + '\n', QByteArray("\xEF\xBB\xBF") + CsvRecorder::headerLine());
        for (int i = 1; i <= 3; ++i) {
            const QString line = QString::fromUtf8(lines.at(i));
            // Local time with milliseconds and the offset from UTC.
            QVERIFY2(QRegularExpression(
                         QStringLiteral("^2024-01-05T09:00:0%1\\.000([+-]\\d\\d:\\d\\d|Z);").arg(i + 1))
                         .match(line)
                         .hasMatch(),
                     qPrintable(line));
            QCOMPARE(QDateTime::fromString(line.section(QLatin1Char(';'), 0, 0), Qt::ISODateWithMs),
                     T0.addSecs(i + 1));
            // After the value come 31 separators for the other 15 analog channels and the 16
            // inputs, which this answer does not carry.
            QCOMPARE(line.section(QLatin1Char(';'), 1),
                     QString::number(i + 1) + QString(15 + 16, QLatin1Char(';')) + CR);
        }
        // The count and the size label keep their last values after the recording has stopped, so
        // they can be compared with the finished file.
        QCOMPARE(QFile(path).size(), t.view->panel()->recorder().bytesWritten());
        QCOMPARE(t.f.widget<QLabel>(QStringLiteral("TrendSize"))->text(),
                 QStringLiteral("Записано rec.csv: %1 Б").arg(QFile(path).size()));
        QVERIFY(t.f.widget<QPushButton>(QStringLiteral("TrendRecord"))->isEnabled());
        QVERIFY(!t.f.widget<QPushButton>(QStringLiteral("TrendStopRecord"))->isEnabled());
        QVERIFY(t.f.messages.isEmpty());
    }

    void fileThatCannotBeWritten_givesMessageAndRecordingStops_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("no such folder")
            << QStringLiteral("/no/such/folder/rec.csv")
            << QStringLiteral("Не удалось открыть файл для записи: /no/such/folder/rec.csv");
#ifdef Q_OS_UNIX
        // A device is not recorded into at all (a FIFO would keep the window waiting).
        QTest::newRow("device") << QStringLiteral("/dev/full")
                                << QStringLiteral("Не удалось открыть файл для записи: /dev/full\n")
                + zent::FileTexts::NotARegularFile;
#endif
    }
    void fileThatCannotBeWritten_givesMessageAndRecordingStops()
    {
        QFETCH(QString, file);
        QFETCH(QString, message);
        Trends t;
        t.show();
        t.f.nextFile = file;
        t.click(QStringLiteral("TrendRecord"));
        QCOMPARE(t.f.messages.size(), 1);
        // Only the beginning is compared, because the system's own reason may follow it and
        // differs between systems.
        QVERIFY2(t.f.messages.first().startsWith(message), qPrintable(t.f.messages.first()));
        QCOMPARE(t.f.beeps, QList<bool>{true});
        QVERIFY(!t.view->panel()->recorder().isRecording());
        QVERIFY(t.f.widget<QPushButton>(QStringLiteral("TrendRecord"))->isEnabled());
        // An answer after the failed start must not try the file again: the number of messages
        // stays at one while the chart takes the answer.
        t.state(1);
        QCOMPARE(t.f.messages.size(), 1);
        QCOMPARE(t.view->buffer().size(), 1);  // the chart goes on
    }

    void writeErrorDuringRecording_givesMessageAndStops()
    {
        if (!FileSizeLimit::isSupported())
            QSKIP("this system cannot limit the size of a written file");
        Trends t;
        t.show();
        const QString path = t.record();
        t.state(1);
        const qint64 written = QFile(path).size();
        {
            // The limit leaves ten bytes after the line of answer 1, so the line of answer 2 is
            // cut after its date. Answer 3 then finds the recording stopped and must bring no
            // second message. The measured size is right because each line is in the file as soon
            // as it is written.
            const FileSizeLimit limit(written + 10);
            t.state(2);
            t.state(3);
        }
        QCOMPARE(t.f.messages.size(), 1);
        QVERIFY(t.f.messages.first().startsWith(
            QStringLiteral("Запись остановлена: не удалось записать в файл ")));
        QVERIFY(!t.view->panel()->recorder().isRecording());
        QVERIFY(!t.f.widget<QPushButton>(QStringLiteral("TrendStopRecord"))->isEnabled());
        QCOMPARE(fileLines(path).size(), 3);  // header, answer 1 and the cut start of answer 2
    }

    void panel_builtWhenFirstShown_withTheAnswersBefore()
    {
        Trends t;
        // Looked up with findChild() because widget() fails the test when there is nothing to
        // find. Opening the page in the constructor has not built the panel either.
        QCOMPARE(t.f.window().findChild<TrendPanel *>(), nullptr);
        QCOMPARE(t.f.window().findChild<TrendChart *>(), nullptr);
        for (int v = 1; v <= 3; ++v)
            t.state(v);
        QCOMPARE(t.view->buffer().size(), 3);
        TrendPanel *panel = t.show();
        QVERIFY(panel);
        QVERIFY(!panel->isHidden());
        // The panel did not exist when the answers came, so the value 2 at 09:00:02 proves that
        // the buffer collected them without it.
        const QString readout = plain(t.chart()->readoutAt(T0.addSecs(2).toMSecsSinceEpoch()));
        QVERIFY2(readout.startsWith(QStringLiteral("09:00:02   Ас1 = 2   Ас2 = —")), qPrintable(readout));
        t.click(QStringLiteral("TrendToggle"));
        QVERIFY(panel->isHidden());
        t.click(QStringLiteral("TrendToggle"));
        // Hiding keeps the panel, so the second showing brings back the same object with its
        // settings and recorder.
        QCOMPARE(t.view->panel(), panel);
    }

    void cursor_readsOutEveryShownChannel()
    {
        Trends t;
        t.showWindow();
        t.f.answer(StateHead + piece("000", {"N001.00", "A015.02", "N---.--"}));
        t.f.answer(StateHead + piece("000", {"N002.50", "N003.00", "N004.00"}));
        t.f.answer(StateHead + piece("000", {"N003.00", "N003.00", "N004.00"}));
        // On a plot of 600 pixels, ten minutes would put a whole second on each pixel. One minute
        // makes that 0.1 s, so the mouse can be placed clearly on one answer.
        t.f.widget<QComboBox>(QStringLiteral("TrendSpan"))->setCurrentIndex(0);  // 1 min
        TrendChart *chart = t.chart();
        QVERIFY(chart->width() > 400);
        mouse(chart, QEvent::MouseMove, xAt(chart, T0.addSecs(1).toMSecsSinceEpoch()));
        // Channels 1 to 8 are shown at first. A value out of normal keeps its number and adds its
        // letter, while dashes and a value not carried both read as a long dash.
        QCOMPARE(plain(t.f.widget<QLabel>(QStringLiteral("TrendReadout"))->text()),
                 QStringLiteral("09:00:01   Ас1 = 1   Ас2 = 15.02 (A)   Ас3 = —   Ас4 = —   Ас5 = —   Ас6 = —"
                                "   Ас7 = —   Ас8 = —"));
        t.f.widget<QCheckBox>(QStringLiteral("TrendChannel3"))->setChecked(false);
        t.f.widget<QCheckBox>(QStringLiteral("TrendChannel9"))->setChecked(true);
        // The mouse is moved again after the boxes change, so the read-out is made anew with
        // channel 3 gone and channel 9 added at the end.
        mouse(chart, QEvent::MouseMove, xAt(chart, T0.addSecs(2).toMSecsSinceEpoch()));
        const QString readout = plain(t.f.widget<QLabel>(QStringLiteral("TrendReadout"))->text());
        QVERIFY2(readout.startsWith(QStringLiteral("09:00:02   Ас1 = 2.5   Ас2 = 3   Ас4")),
                 qPrintable(readout));
        QVERIFY2(readout.endsWith(QStringLiteral("Ас8 = —   Ас9 = —")), qPrintable(readout));

        // The cursor is one dashed black line over the plot at the answer under the mouse; it goes
        // when the mouse leaves.
        const int mouseX = xAt(chart, T0.addSecs(2).toMSecsSinceEpoch());
        // Nothing but the cursor changes between the two pictures, so the pixels that differ are
        // the cursor itself.
        const QImage withCursor = chart->grab().toImage();
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(chart, &leave);
        const QImage without = chart->grab().toImage();
        QCOMPARE(withCursor.size(), without.size());
        QSet<int> columns;
        int black = 0;
        for (int y = 0; y < without.height(); ++y)
            for (int x = 0; x < without.width(); ++x)
                if (withCursor.pixel(x, y) != without.pixel(x, y)) {
                    columns.insert(x);
                    black += qGray(withCursor.pixel(x, y)) == 0 ? 1 : 0;
                }
        // One differing column means a line one pixel wide. It stands at the answer's time and not
        // at the mouse, hence the two pixels allowed below, and the count of black pixels shows
        // that it runs along the plot and is no stray dot.
        QCOMPARE(columns.size(), 1);
        QVERIFY2(std::abs(*columns.cbegin() - mouseX) <= 2, qPrintable(QString::number(*columns.cbegin())));
        QVERIFY(black > 10);
    }

    void pausePanAndZoom()
    {
        Trends t;
        t.showWindow();
        TrendChart *chart = t.chart();
        for (int v = 1; v <= 100; ++v)
            t.state(v % 10);
        const qint64 newest = T0.addSecs(100).toMSecsSinceEpoch();
        QCOMPARE(chart->spanMs(), qint64(10 * 60 * 1000));
        QCOMPARE(chart->viewEndMs(), newest);

        t.click(QStringLiteral("TrendPause"));
        t.state(1);
        // Answer 101 goes into the buffer while the view's end stays at answer 100. When the pause
        // ends, the view jumps to the newest answer, one second later.
        QCOMPARE(chart->viewEndMs(), newest);
        t.click(QStringLiteral("TrendPause"));
        QCOMPARE(chart->viewEndMs(), newest + 1000);

        auto *span = t.f.widget<QComboBox>(QStringLiteral("TrendSpan"));
        QCOMPARE(span->currentText(), QStringLiteral("10 мин"));
        span->setCurrentIndex(0);  // 1 min
        QCOMPARE(chart->spanMs(), qint64(60 * 1000));

        // Dragging to the right shows earlier answers and pauses the chart.
        mouse(chart, QEvent::MouseButtonPress, 300, Qt::LeftButton);
        mouse(chart, QEvent::MouseMove, 400, Qt::LeftButton);
        mouse(chart, QEvent::MouseButtonRelease, 400);
        QVERIFY(chart->isPaused());
        QVERIFY(t.f.widget<QPushButton>(QStringLiteral("TrendPause"))->isChecked());
        const qint64 moved = newest + 1000 - chart->viewEndMs();
        // A drag of 100 pixels with one minute shown moves the view by 6 000 000 / width ms, about
        // 10 s on a plot of 600 pixels. The bounds allow plots between 300 and 1200 pixels, so the
        // test does not depend on exact margins.
        QVERIFY2(moved > 5000 && moved < 20000, QByteArray::number(moved));
        // Not past the oldest answer kept.
        chart->panBy(qint64(-24) * 3600 * 1000);
        // A day back is far more than the 101 s of answers. The view's right end is what stops, at
        // the first answer.
        QCOMPARE(chart->viewEndMs(), T0.addSecs(1).toMSecsSinceEpoch());

        // The wheel zooms around the time under the mouse.
        chart->panBy(qint64(50) * 1000);
        const int x = xAt(chart, T0.addSecs(30).toMSecsSinceEpoch());
        const qint64 before = chart->timeAtX(x);
        // An angle of 120 is one notch of a usual wheel. One notch forward shortens the span to
        // four fifths, from 60 s to 48 s.
        QWheelEvent wheel(QPointF(x, 50), chart->mapToGlobal(QPointF(x, 50)), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(chart, &wheel);
        QCOMPARE(chart->spanMs(), qint64(48 * 1000));
        // Pixels are whole while the span changes, so the time under the mouse may shift a little;
        // at 48 s on 600 pixels one pixel is 80 ms.
        QVERIFY(std::abs(chart->timeAtX(x) - before) < 200);
    }

    void eightHoursOfAnswers_memoryStaysBounded()
    {
        Trends t;
        t.show();
        const QString path = t.record();
        const int eightHours = 8 * 3600;
        const QString answer = StateHead + piece("000", {"N001.00", "N002.00", "N003.00", "N004.00"})
            + piece("999", {"N001.00"});
        for (int i = 0; i < eightHours; ++i)
            t.f.answer(answer);
        const TrendBuffer &buffer = t.view->buffer();
        QCOMPARE(buffer.size(), buffer.capacity());
        const qsizetype held = buffer.allocatedBytes();
        // 4 MiB for 28 800 answers leaves about 145 bytes for each, with the numbers, letters and
        // times of 16 channels in it.
        QVERIFY2(held <= qsizetype(4) * 1024 * 1024, QByteArray::number(held));
        for (int i = 0; i < 3600; ++i)
            t.f.answer(answer);
        QCOMPARE(buffer.size(), buffer.capacity());
        QCOMPARE(buffer.allocatedBytes(), held);
        // One more hour makes 32 400 answers, of which the ring holds the last 28 800, so answers
        // 1 to 3600 are gone and the oldest kept is answer 3601.
        QCOMPARE(buffer.timeAt(0), T0.addSecs(3601).toMSecsSinceEpoch());
        // The file holds every answer.
        QCOMPARE(fileLines(path).size(), 1 + eightHours + 3600);
    }
};

QTEST_MAIN(TestTrendView)
#include "tst_trendview.moc"
