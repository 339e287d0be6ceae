#pragma once
// The group "Параметры передачи": the eight switches that decide how alarms and changes are passed on.
#include "settings/phonerecords.h"

#include <QGroupBox>

#include <array>

class PageHost;
class QCheckBox;

class SwitchesPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit SwitchesPanel(PageHost &host, QWidget *parent = nullptr);

    void clear();

    void readAlarmModes();
    void writeAlarmModes();
    void showAlarmModes(const QString &answer);

private:
    PageHost &m_host;
    // In wire order.
    std::array<QCheckBox *, zent::SwitchCount> m_switches;
};
