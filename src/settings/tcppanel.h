#pragma once
// The panel "TCP": the server to which the controller reports alarms and state.
#include <QGroupBox>

class PageHost;
class SpinEdit;
class QCheckBox;
class QLineEdit;
class QPushButton;

class TcpPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit TcpPanel(PageHost &host, QWidget *parent = nullptr);

    // What the data tab's clear routine resets here.
    void reset();

    void Button63Click();
    void Button64Click();
    void showTcpBlock(const QString &answer);

private:
    PageHost &m_host;
    QCheckBox *CheckBox57;
    SpinEdit *SpinEdit6;
    QLineEdit *Edit99;
    QLineEdit *Edit100;
    QLineEdit *Edit101;
    QPushButton *Button63;
    QPushButton *Button64;
};
