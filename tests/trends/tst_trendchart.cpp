// The trend chart's kept picture: after each answer, drawn in part (the columns it changed, the
// picture moved on by whole columns), what is on the screen equals a chart made afresh over the
// same answers and drawn whole.
#include "trends/trendbuffer.h"
#include "trends/trendchart.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <cmath>

using namespace zent;

namespace {

using Redraw = TrendPicture::Redraw;

const QDateTime Start(QDate(2024, 1, 5), QTime(9, 0, 0), Qt::UTC);
// A plot of 800 pixels: 10 min are 750 ms a column, 30 min 2.25 s.
const QSize ChartSize(864, 300);

// How an answer looks: every channel a wave of its own, some of them out of normal now and then.
struct Feed {
    int gapEvery = 0;  // every so many answers the first channels are out of normal (a gap)
    int silenceAt = -1;  // this answer comes 15 s after the one before (polling stopped)
    int stepMs = 1000;  // between answers
    int peakAt = -1;  // this answer holds a value far above the others in the first channel
};

TrendSample sampleAt(const Feed &feed, int i, qint64 ms)
{
    TrendSample s;
    s.time = Start.addMSecs(ms);
    for (int c = 0; c < TrendChannels; ++c) {
        const double v = 50 + 40 * std::sin(i * 0.07 + c) + 9 * std::sin(i * 1.3 + 2 * c);
        const bool gap = feed.gapEvery > 0 && c < 3 && i % feed.gapEvery >= feed.gapEvery - 2 - c;
        s.texts[c] = (gap ? QLatin1Char('A') : QLatin1Char('N'))
            + QStringLiteral("%1").arg(i == feed.peakAt && c == 0 ? 500.0 : v, 6, 'f', 2, QLatin1Char('0'));
    }
    return s;
}

// The first pixel where two pictures differ, for a readable failure.
QString difference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return QStringLiteral("sizes %1x%2 and %3x%4")
            .arg(a.width())
            .arg(a.height())
            .arg(b.width())
            .arg(b.height());
    int count = 0;
    QPoint first;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && count++ == 0)
                first = QPoint(x, y);
    return count == 0
        ? QString()
        : QStringLiteral("%1 pixels differ, the first at %2,%3").arg(count).arg(first.x()).arg(first.y());
}

void setUp(TrendChart &chart, qint64 span, const QList<int> &shown)
{
    chart.resize(ChartSize);
    chart.setSpanMs(span);
    for (int c = 0; c < TrendChannels; ++c)
        chart.setChannelShown(c, shown.contains(c));
}

}  // namespace

Q_DECLARE_METATYPE(Feed)

class TestTrendChart : public QObject {
    Q_OBJECT
private slots:
    void keptPicture_equalsOneDrawnWhole_data()
    {
        QTest::addColumn<int>("capacity");
        QTest::addColumn<int>("before");  // answers before the chart is shown
        QTest::addColumn<int>("answers");  // answers compared one by one
        QTest::addColumn<qint64>("span");
        QTest::addColumn<Feed>("feed");
        QTest::addColumn<int>("hidden");  // a channel hidden after the first answers; -1: none
        QTest::addColumn<QList<Redraw>>("expected");  // ways of drawing that must occur

        const qint64 min = qint64(60) * 1000;
        const QList<Redraw> both{Redraw::Columns, Redraw::Scrolled};
        // More answers than pixels: a bar per column, three answers to a column.
        QTest::newRow("bars: same column, new column")
            << 8000 << 2000 << 60 << 30 * min << Feed{} << -1 << both;
        QTest::newRow("bars: channels in error") << 8000 << 2000 << 60 << 30 * min << Feed{7} << -1 << both;
        QTest::newRow("bars: a channel hidden") << 8000 << 2000 << 60 << 30 * min << Feed{} << 4 << both;
        // The view holds the whole ring: each answer drops the oldest, at the left edge.
        QTest::newRow("bars: oldest dropped at the left")
            << 1200 << 1500 << 60 << 30 * min << Feed{} << -1 << QList<Redraw>{Redraw::Columns};
        // Fewer answers than pixels: lines, each answer a column or two further on.
        QTest::newRow("lines: new column every answer")
            << 8000 << 700 << 40 << 10 * min << Feed{} << -1 << QList<Redraw>{Redraw::Scrolled};
        QTest::newRow("lines: channels in error, polling stopped")
            << 8000 << 700 << 40 << 10 * min << Feed{5, 712} << -1 << QList<Redraw>{Redraw::Scrolled};
        QTest::newRow("lines: a channel hidden")
            << 8000 << 700 << 40 << 10 * min << Feed{} << 0 << QList<Redraw>{Redraw::Scrolled};
        // The values' scale narrows when the peak leaves the view: the picture is drawn whole.
        QTest::newRow("lines: a peak leaves the view")
            << 8000 << 700 << 40 << 10 * min << Feed{0, -1, 1000, 110} << -1
            << QList<Redraw>{Redraw::Scrolled, Redraw::Whole};
        // Slow polling on a short span: the line into the plot comes from outside the picture.
        QTest::newRow("lines: from outside the picture")
            << 8000 << 100 << 30 << 1 * min << Feed{0, -1, 10000} << -1 << QList<Redraw>{Redraw::Scrolled};
    }
    void keptPicture_equalsOneDrawnWhole()
    {
        QFETCH(int, capacity);
        QFETCH(int, before);
        QFETCH(int, answers);
        QFETCH(qint64, span);
        QFETCH(Feed, feed);
        QFETCH(int, hidden);
        QFETCH(QList<Redraw>, expected);
        QList<int> shown;
        for (int c = 0; c < TrendChannels; ++c)
            shown << c;

        TrendBuffer buffer(capacity);
        qint64 ms = 0;
        auto append = [&](int i) {
            ms += i == feed.silenceAt ? 15000 : feed.stepMs;
            buffer.append(sampleAt(feed, i, ms));
        };
        for (int i = 0; i < before; ++i)
            append(i);
        TrendChart kept(buffer);
        setUp(kept, span, shown);
        kept.show();
        QVERIFY(QTest::qWaitForWindowExposed(&kept));
        QList<Redraw> seen;
        for (int i = before; i < before + answers; ++i) {
            if (i == before + 3 && hidden >= 0) {
                shown.removeOne(hidden);
                kept.setChannelShown(hidden, false);
            }
            append(i);
            kept.answerAdded();
            // The picture is brought up to date in one turn of the event loop, painted in the next.
            for (int turn = 0; turn < 3; ++turn)
                QApplication::processEvents();
            seen << kept.lastRedraw();

            // What the screen shows against a chart drawn whole.
            const QImage onScreen =
                kept.screen()->grabWindow(kept.winId()).toImage().convertToFormat(QImage::Format_RGB32);
            TrendChart fresh(buffer);
            setUp(fresh, span, shown);
            const QImage whole = fresh.grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QString diff = difference(onScreen, whole);
            QVERIFY2(diff.isEmpty(),
                     qPrintable(
                         QStringLiteral("answer %1 (%2): %3").arg(i).arg(int(kept.lastRedraw())).arg(diff)));
        }
        for (Redraw way : expected)
            QVERIFY2(seen.contains(way), qPrintable(QStringLiteral("never drawn as %1").arg(int(way))));
    }
};

QTEST_MAIN(TestTrendChart)
#include "tst_trendchart.moc"
