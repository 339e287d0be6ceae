#pragma once
// The panel "FTP": the server to which the controller uploads its state and from which it takes
// command files, read and written as a tagged block.
#include <QGroupBox>

class PageHost;
class QCheckBox;
class QLineEdit;
class QPushButton;

class FtpPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit FtpPanel(PageHost &host, QWidget *parent = nullptr);

    void clear();

    void Button13Click();
    void Button7Click();
    void Button35Click();
    void Button36Click();
    void showFtpBlock(const QString &answer);

private:
    PageHost &m_host;
    QCheckBox *CheckBox1;
    QLineEdit *Edit1;
    QLineEdit *Edit2;
    QLineEdit *Edit3;
    QLineEdit *Edit4;
    QLineEdit *Edit5;
    QLineEdit *Edit6;
    QLineEdit *Edit7;
    QLineEdit *Edit8;
    QLineEdit *Edit97;
    QPushButton *Button35;
    QPushButton *Button36;
    QPushButton *Button13;
    QPushButton *Button7;
};
