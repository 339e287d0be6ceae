#pragma once
// The group "Параметры передачи": the eight switches that decide how alarms and changes are passed on.
#include <QGroupBox>

class PageHost;
class QCheckBox;
class QPushButton;

class SwitchesPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit SwitchesPanel(PageHost &host, QWidget *parent = nullptr);

    void clear();

    void Button10Click();
    void Button9Click();
    void showAlarmModes(const QString &answer);

private:
    PageHost &m_host;
    // In wire order.
    QCheckBox *m_switch[8];
    QPushButton *Button10;
    QPushButton *Button9;
};
