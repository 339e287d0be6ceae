/*
 * Asks one simulator for its state again and again, and frames each answer with checksum and LF as
 * a received buffer.
 */
#include "simanswers.h"

#include "link/wiretext.h"
#include "simcontroller.h"

#include <QThread>

QStringList simStateAnswers(int count)
{
    SimController sim;
    const QString request = QStringLiteral("!ZEST");
    QStringList buffers;
    for (int i = 0; i < count; ++i) {
        const QString answer = *sim.answerLine(request + checksum(request));
        buffers << answer + checksum(answer) + QLatin1Char('\n');
        QThread::msleep(40);
    }
    return buffers;
}
