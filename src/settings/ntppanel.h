#pragma once
// The panel for the NTP time server the controller synchronises its clock with.
#include "widgets/elidedgroupbox.h"

class Host;
class QCheckBox;
class QLineEdit;
class QPushButton;

class NtpPanel : public ElidedGroupBox {
    Q_OBJECT
public:
    explicit NtpPanel(Host &host, QWidget *parent = nullptr);

    void clear();

    void Button55Click();
    void Button56Click();
    void RasNTP(const QString &answer);

private:
    Host &m_host;
    QLineEdit *Edit86;
    QLineEdit *Edit87;
    QCheckBox *CheckBox55;
    QPushButton *Button55;
    QPushButton *Button56;
};
