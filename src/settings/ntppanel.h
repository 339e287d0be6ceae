#pragma once
// The panel for the NTP time server the controller synchronises its clock with.
#include "widgets/elidedgroupbox.h"

class PageHost;
class QCheckBox;
class QLineEdit;
class QPushButton;

class NtpPanel : public ElidedGroupBox {
    Q_OBJECT
public:
    explicit NtpPanel(PageHost &host, QWidget *parent = nullptr);

    void clear();

    void Button55Click();
    void Button56Click();
    void showNtpBlock(const QString &answer);

private:
    PageHost &m_host;
    QLineEdit *Edit86;
    QLineEdit *Edit87;
    QCheckBox *CheckBox55;
    QPushButton *Button55;
    QPushButton *Button56;
};
