#pragma once
// The trends of the tab "Каналы", below the fields: every state answer goes into the trend buffer,
// so the chart has the recent past when it is first shown; the button «Тренды» shows and hides the
// trend panel, which is built the first time it is shown so that the window's start-up does not
// pay for it.
#include "trends/csvrecorder.h"
#include "trends/trendbuffer.h"

#include <QDateTime>
#include <QWidget>
#include <functional>

class PageHost;
class QHBoxLayout;
class QPushButton;
class TrendPanel;

class TrendView : public QWidget {
    Q_OBJECT
public:
    TrendView(PageHost &host, QWidget *parent = nullptr);

    // The state answer's channels, decoded as the fields are, with the time it was received.
    void showStateAnswer(const QString &s);
    // The port that gave the answers so far has ended: the next answer starts a new line, never
    // joined to the last one (another port may be another controller). An empty answer at this
    // moment, a gap, ends every channel's line.
    void endSeries();
    void setShown(bool shown);
    // A channel's unit, for the header of a recording started from now on.
    void setChannelUnit(int channel, const QString &unit);

    // The receive time of each answer: the PC's clock, in UTC, which spares a time-zone lookup
    // per answer (the recording writes local time); tests give their own.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    const zent::TrendBuffer &buffer() const { return m_buffer; }
    // Nothing until the trends are first shown.
    TrendPanel *panel() const { return m_panel; }

private:
    PageHost &m_host;
    zent::TrendBuffer m_buffer;
    std::function<QDateTime()> m_clock = [] { return QDateTime::currentDateTimeUtc(); };
    QPushButton *m_toggle = nullptr;
    QHBoxLayout *m_header = nullptr;
    TrendPanel *m_panel = nullptr;
    zent::TrendUnits m_units;
    bool m_seriesOpen = false;  // an answer came since the buffer began or the last series ended
};
