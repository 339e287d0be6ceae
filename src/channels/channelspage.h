#pragma once
// The tab "Каналы": live state polling, outputs and clock, input-module setpoints and calibration,
// and the trends below them. Owns the polling timer, the command waiting for the next tick and
// module 000's channel values that the calibration works from.
#include "channels/analogchannels.h"

#include <QString>
#include <QWidget>

class PageHost;
namespace zent {
struct AnswerRoutes;
}  // namespace zent
class LivePanel;
class ModulePanel;
class QTimer;
class TrendView;

class ChannelsPage : public QWidget {
    Q_OBJECT
public:
    explicit ChannelsPage(PageHost &host, QWidget *parent = nullptr);

    void clear();
    void startPolling();
    void stopPolling();
    void registerRoutes(zent::AnswerRoutes &routes);

    // One polling tick: the pending command if there is one, else the state request.
    void onPollTick();

    QTimer *pollTimer() const { return m_pollTimer; }
    const QString &pendingCommand() const { return m_pendingCommand; }
    const zent::AnalogChannels &channelValues() const { return m_channelValues; }
    TrendView *trends() const { return m_trends; }

private:
    // Polls every second, or every five while «Уменьшить частоту опроса» is ticked.
    void applyPollingRate();
    // A button's command waits for the next tick; a later click before it replaces it.
    void queueCommand(const QString &command);

    PageHost &m_host;
    QString m_pendingCommand;
    zent::AnalogChannels m_channelValues;
    QTimer *m_pollTimer = nullptr;
    LivePanel *m_live = nullptr;
    ModulePanel *m_modules = nullptr;
    TrendView *m_trends = nullptr;
};
