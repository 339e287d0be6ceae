#pragma once
// The tab "Каналы": live state polling, outputs and clock, input-module setpoints and calibration.
// Owns the polling timer, the tab's one-command slot and the shared channel values.
#include "channels/vilkor.h"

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
    ChannelsPage(PageHost &host, QWidget *parent = nullptr);

    void clear();
    void startPolling();
    void stopPolling();
    void registerRoutes(zent::AnswerRoutes &routes);

    void CheckBox58Click();
    // One polling tick: the pending command if there is one, else the state request.
    void Timer3Timer();

    QTimer *timer3() const { return Timer3; }
    const QString &pendingCommand() const { return temp_komand; }
    const zent::Vilkor &channelValues() const { return vilkor; }
    TrendView *trends() const { return m_trends; }

private:
    PageHost &m_host;
    QString temp_komand;
    zent::Vilkor vilkor;
    QTimer *Timer3 = nullptr;
    LivePanel *m_live = nullptr;
    ModulePanel *m_modules = nullptr;
    TrendView *m_trends = nullptr;
};
