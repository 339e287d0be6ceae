// Qt Charts doing the trend chart's job, for comparison only (the tool does not use it): sixteen
// line series of eight hours at one point a second in a QChartView; what building and first
// painting it costs, its memory, and one answer appended (oldest point dropped) and repainted.
#include "benchsupport.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QElapsedTimer>
#include <QLineSeries>
#include <QValueAxis>
#include <QWindow>
#include <cmath>

namespace {

constexpr int Lines = 16;
constexpr int Points = 8 * 3600;

double value(int line, qint64 second)
{
    return 5.0 + line % 8 + 2.0 * std::sin(double(second) / 3.0 + line);
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const double memoryStart = residentMemoryMiB();
    const qint64 start = QDateTime::currentMSecsSinceEpoch() - qint64(Points) * 1000;

    QElapsedTimer clock;
    clock.start();
    const double cpuBefore = cpuTimeMs();
    auto *chart = new QChart;
    auto *timeAxis = new QDateTimeAxis;
    auto *valueAxis = new QValueAxis;
    chart->addAxis(timeAxis, Qt::AlignBottom);
    chart->addAxis(valueAxis, Qt::AlignLeft);
    QList<QLineSeries *> series;
    for (int l = 0; l < Lines; ++l) {
        auto *s = new QLineSeries;
        QList<QPointF> points;
        points.reserve(Points);
        for (int i = 0; i < Points; ++i)
            points.append(QPointF(double(start + qint64(i) * 1000), value(l, i)));
        s->replace(points);
        chart->addSeries(s);
        s->attachAxis(timeAxis);
        s->attachAxis(valueAxis);
        series << s;
    }
    timeAxis->setRange(QDateTime::fromMSecsSinceEpoch(start),
                       QDateTime::fromMSecsSinceEpoch(start + qint64(Points) * 1000));
    valueAxis->setRange(0, 16);
    QChartView view(chart);
    view.resize(1000, 500);
    view.show();
    while (!(view.windowHandle() && view.windowHandle()->isExposed()))
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    QApplication::processEvents();
    const double builtMs = double(clock.nsecsElapsed()) / 1e6;
    const double builtCpuMs = cpuTimeMs() - cpuBefore;
    const double memoryBuilt = residentMemoryMiB();

    // One answer: each line gets its new point and loses its oldest, the axis moves, the view repaints.
    const int answers = 20;
    qint64 second = Points;
    const double cpuAnswers = cpuTimeMs();
    clock.restart();
    for (int a = 0; a < answers; ++a, ++second) {
        const qint64 t = start + second * 1000;
        for (int l = 0; l < Lines; ++l) {
            series[l]->remove(0);
            series[l]->append(double(t), value(l, second));
        }
        timeAxis->setRange(QDateTime::fromMSecsSinceEpoch(t - qint64(Points) * 1000),
                           QDateTime::fromMSecsSinceEpoch(t));
        QApplication::processEvents();
    }
    const double answerUs = double(clock.nsecsElapsed()) / 1000.0 / answers;
    const double answerCpuUs = (cpuTimeMs() - cpuAnswers) * 1000.0 / answers;

    reportLoad();
    report(QStringLiteral("Qt Charts: 16 series of 8 h built and painted"), builtMs, QStringLiteral("ms"));
    report(QStringLiteral("  CPU time of that"), builtCpuMs, QStringLiteral("ms"));
    report(QStringLiteral("  memory it added"), memoryBuilt - memoryStart, QStringLiteral("MiB"));
    report(QStringLiteral("Qt Charts: one answer appended and repainted"), answerUs, QStringLiteral("us"));
    report(QStringLiteral("  CPU time of that"), answerCpuUs, QStringLiteral("us"));
    return 0;
}
