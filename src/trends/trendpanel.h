#pragma once
// The trend panel of the tab "Каналы": the channels to show, the length of time, pause, the
// recording to CSV with the size written, the chart and the cursor's read-out. It is built the
// first time the trends are shown and then takes every state answer.
#include "trends/csvrecorder.h"

#include <QVector>
#include <QWidget>

class PageHost;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
namespace zent {
class TrendBuffer;
}  // namespace zent
class TrendChart;

class TrendPanel : public QWidget {
    Q_OBJECT
public:
    TrendPanel(PageHost &host, const zent::TrendBuffer &buffer, QWidget *parent = nullptr);

    // The answer is in the buffer already: it is recorded, and the chart moves.
    void answerAdded(const zent::TrendSample &sample);
    // A gap went into the buffer where a port ended: drawn, not recorded.
    void gapAdded();

    // «Запись»: asks for the file and starts writing; «Стоп записи» ends it.
    void startRecording();
    void stopRecording();
    // The channels' units known so far, for the header of the next recording.
    void setUnits(const zent::TrendUnits &units) { m_units = units; }
    // «Картинка…» and the chart's context menu: the chart as shown, at the window's scale, as PNG.
    void savePicture();
    const zent::CsvRecorder &recorder() const { return m_recorder; }
    TrendChart *chart() const { return m_chart; }
    // The row of window length, pause and recording; the view places it beside its button.
    QWidget *controls() const { return m_controls; }

private:
    QWidget *buildChannels();
    QWidget *buildControls();
    void showRecordingState();
    void recordingFailed(const QString &message);

    PageHost &m_host;
    zent::CsvRecorder m_recorder;
    zent::TrendUnits m_units;
    TrendChart *m_chart = nullptr;
    QWidget *m_controls = nullptr;
    QVector<QCheckBox *> m_channels;
    QComboBox *m_span = nullptr;
    QPushButton *m_pause = nullptr;
    QPushButton *m_record = nullptr;
    QPushButton *m_stop = nullptr;
    QPushButton *m_picture = nullptr;
    QLabel *m_size = nullptr;
    QLabel *m_readout = nullptr;
};
