/*
 * Puts the trend chart together with its channel boxes, time span, pause, recording and picture
 * controls, and passes new data on to them. An incoming answer goes first to the recorder, if it
 * is running, and then to the chart; a gap goes to the chart alone. The chart reads its data from
 * the buffer given to the constructor, so the calls here only tell it that something was added.
 * What the recording buttons and the size label show is taken from the recorder, so they are
 * refreshed after each step that may change it.
 */
#include "trends/trendpanel.h"

#include "files/atomicsave.h"
#include "ui/pagehost.h"
#include "trends/trendchart.h"
#include "trends/trendtexts.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

using namespace zent;

namespace {

// Also the number of rows of check boxes before the grid starts its next column.
constexpr int ChannelsPerModule = 8;

// Picks the unit by powers of 1024 and writes one decimal the Russian way: 1536 bytes give 1,5 in
// kilobytes. Below 1024 the count stays whole.
QString sizeText(qint64 bytes)
{
    const QLocale ru(QLocale::Russian);
    if (bytes < 1024)
        return TrendTexts::Bytes.arg(bytes);
    if (bytes < 1024LL * 1024)
        return TrendTexts::Kilobytes.arg(ru.toString(double(bytes) / 1024.0, 'f', 1));
    return TrendTexts::Megabytes.arg(ru.toString(double(bytes) / (1024.0 * 1024.0), 'f', 1));
}

QIcon colorIcon(const QColor &color)
{
    // A new pixmap's contents are undefined until it is filled.
    QPixmap pixmap(12, 12);
    pixmap.fill(color);
    return QIcon(pixmap);
}

}  // namespace

TrendPanel::TrendPanel(PageHost &host, const TrendBuffer &buffer, QWidget *parent)
    : QWidget(parent), m_host(host)
{
    setObjectName(QStringLiteral("TrendPanel"));
    m_chart = new TrendChart(buffer, this);
    m_chart->setObjectName(QStringLiteral("TrendChart"));
    m_readout = new QLabel(this);
    m_readout->setObjectName(QStringLiteral("TrendReadout"));
    m_readout->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Sixteen channels make a long line: it wraps rather than widening the window.
    m_readout->setWordWrap(true);
    connect(m_chart, &TrendChart::readoutChanged, m_readout, &QLabel::setText);
    auto *pictureAction = new QAction(TrendTexts::SavePictureAction, m_chart);
    pictureAction->setObjectName(QStringLiteral("TrendSavePictureAction"));
    connect(pictureAction, &QAction::triggered, this, &TrendPanel::savePicture);
    m_chart->addAction(pictureAction);
    // With this policy Qt builds the context menu from the widget's own actions, hence the
    // addAction on the chart itself.
    m_chart->setContextMenuPolicy(Qt::ActionsContextMenu);

    // The chart must exist by now: this and buildChannels() connect to it. The row is a child of
    // the panel but joins none of its layouts; whoever takes controls() places it.
    m_controls = buildControls();
    auto *right = new QVBoxLayout;
    right->addWidget(m_chart, 1);
    right->addWidget(m_readout);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(buildChannels(), 0, Qt::AlignTop);
    row->addLayout(right, 1);
    // Needs the buttons and the size label that buildControls() made.
    showRecordingState();
}

QWidget *TrendPanel::buildChannels()
{
    auto *box = new QWidget(this);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(0);
    grid->addWidget(new QLabel(QStringLiteral("ВИЛКОР-000"), box), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("ВИЛКОР-999"), box), 0, 1);
    for (int c = 0; c < TrendChannels; ++c) {
        auto *check = new QCheckBox(trendChannelName(c), box);
        check->setObjectName(QStringLiteral("TrendChannel%1").arg(c + 1));
        check->setIcon(colorIcon(TrendChart::channelColor(c)));
        // The first module's channels are shown at first; the second's carry no field on the tab.
        check->setChecked(c < ChannelsPerModule);
        // The box was checked before toggled is connected, so the chart is told the starting state
        // directly.
        m_chart->setChannelShown(c, check->isChecked());
        connect(check, &QCheckBox::toggled, this, [this, c](bool on) { m_chart->setChannelShown(c, on); });
        m_channels << check;
        // Row 0 holds the captions: channel index 10 lands in row 3, column 1.
        grid->addWidget(check, 1 + c % ChannelsPerModule, c / ChannelsPerModule);
    }
    return box;
}

QWidget *TrendPanel::buildControls()
{
    auto *box = new QWidget(this);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(TrendTexts::SpanCaption, box));
    m_span = new QComboBox(box);
    m_span->setObjectName(QStringLiteral("TrendSpan"));
    m_span->addItems(TrendTexts::SpanTexts);
    m_span->setCurrentIndex(TrendTexts::DefaultSpan);
    // Connected after the list is filled, so filling it sends nothing to the chart. Index -1 means
    // no selection and has no entry in SpanMinutes; 5 minutes would become 300000 ms.
    connect(m_span, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            m_chart->setSpanMs(qint64(TrendTexts::SpanMinutes.at(index)) * 60 * 1000);
    });
    row->addWidget(m_span);
    m_pause = new QPushButton(TrendTexts::Pause, box);
    m_pause->setObjectName(QStringLiteral("TrendPause"));
    m_pause->setCheckable(true);
    // The two connections form no endless loop: setChecked() emits toggled only when the state
    // really changes.
    connect(m_pause, &QPushButton::toggled, m_chart, &TrendChart::setPaused);
    // A pan with the mouse pauses the chart; the button shows it.
    connect(m_chart, &TrendChart::pausedChanged, m_pause, &QPushButton::setChecked);
    row->addWidget(m_pause);
    row->addSpacing(16);
    m_record = new QPushButton(TrendTexts::Record, box);
    m_record->setObjectName(QStringLiteral("TrendRecord"));
    connect(m_record, &QPushButton::clicked, this, &TrendPanel::startRecording);
    m_stop = new QPushButton(TrendTexts::StopRecording, box);
    m_stop->setObjectName(QStringLiteral("TrendStopRecord"));
    connect(m_stop, &QPushButton::clicked, this, &TrendPanel::stopRecording);
    row->addWidget(m_record);
    row->addWidget(m_stop);
    m_picture = new QPushButton(TrendTexts::SavePicture, box);
    m_picture->setObjectName(QStringLiteral("TrendSavePicture"));
    connect(m_picture, &QPushButton::clicked, this, &TrendPanel::savePicture);
    row->addWidget(m_picture);
    m_size = new QLabel(box);
    m_size->setObjectName(QStringLiteral("TrendSize"));
    row->addWidget(m_size, 1);
    return box;
}

// A failed write is reported but does not keep the chart from moving on to the new answer.
void TrendPanel::answerAdded(const TrendSample &sample)
{
    if (m_recorder.isRecording()) {
        QString error;
        if (m_recorder.write(sample, &error))
            showRecordingState();
        else
            recordingFailed(error);
    }
    m_chart->answerAdded();
}

void TrendPanel::gapAdded()
{
    m_chart->answerAdded();
}

void TrendPanel::startRecording()
{
    // An empty path means no file was chosen: nothing is started, logged or reported.
    const QString path = m_host.dialogs().chooseFile(FileDialogKind::SaveCsv);
    if (path.isEmpty())
        return;
    QString error;
    if (!m_recorder.start(path, m_units, &error)) {
        recordingFailed(error);
        return;
    }
    m_host.appendLog(TrendTexts::RecordingStarted.arg(QFileInfo(path).fileName()), Colors::Blue);
    showRecordingState();
}

void TrendPanel::stopRecording()
{
    // Read before stop() so that the log gets a line only if a recording was really running. The
    // file name and size are asked of the recorder after it has stopped.
    const bool wasRecording = m_recorder.isRecording();
    m_recorder.stop();
    if (wasRecording)
        m_host.appendLog(TrendTexts::RecordingStopped.arg(QFileInfo(m_recorder.fileName()).fileName(),
                                                          sizeText(m_recorder.bytesWritten())),
                         Colors::Blue);
    showRecordingState();
}

void TrendPanel::savePicture()
{
    const QString path = m_host.dialogs().chooseFile(FileDialogKind::SavePicture);
    if (path.isEmpty())
        return;
    // grab() draws at the widget's device pixel ratio: the picture has the pixels the screen shows.
    QByteArray bytes;
    // The PNG is built in memory first, so the file is written in one step from finished bytes.
    // The buffer writes into bytes, which is declared before it and so outlives it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    m_chart->grab().toImage().save(&buffer, "PNG");
    QString error;
    if (!zent::saveAtomically(path, bytes, QIODevice::NotOpen, &error)) {
        m_host.fileFailed(TrendTexts::PictureNotSaved.arg(path, error));
        return;
    }
    m_host.appendLog(TrendTexts::PictureSaved.arg(QFileInfo(path).fileName()), Colors::Blue);
}

// Shared by a failed start and a failed write. The buttons are brought in line with the recorder
// before the host is told.
void TrendPanel::recordingFailed(const QString &message)
{
    showRecordingState();
    m_host.fileFailed(message);
}

// Exactly one of the two buttons is enabled at a time. Runs after each recorded answer too, which
// keeps the size current.
void TrendPanel::showRecordingState()
{
    const bool on = m_recorder.isRecording();
    m_record->setEnabled(!on);
    m_stop->setEnabled(on);
    // The size stays shown after the recording ends, so the engineer sees what the file holds.
    if (m_recorder.fileName().isEmpty())
        m_size->clear();
    else
        m_size->setText(TrendTexts::Recorded.arg(QFileInfo(m_recorder.fileName()).fileName(),
                                                 sizeText(m_recorder.bytesWritten())));
    // The label has room for the bare file name only; the tooltip gives the name as the recorder
    // holds it, and an empty one removes the tooltip.
    m_size->setToolTip(m_recorder.fileName());
}
