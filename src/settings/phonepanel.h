#pragma once
// The panel "Номера телефонов": five alarm numbers with their sms/csd flags, read in one answer and
// written slot by slot through the phone write chain.
#include <QGroupBox>
#include <QStringList>

class PageHost;
class MaskEdit;
namespace zent {
class PhoneWriteChain;
}  // namespace zent
class QCheckBox;
class QPushButton;

class PhonePanel : public QGroupBox {
    Q_OBJECT
public:
    PhonePanel(PageHost &host, zent::PhoneWriteChain &chain, QWidget *parent = nullptr);

    void clear();

    void Button8Click();
    void Button2Click();
    void showPhoneBlock(const QString &answer);

    // The records the last read brought, slot 1 first.
    const QStringList &readRecords() const { return m_readRecords; }

private:
    PageHost &m_host;
    zent::PhoneWriteChain &m_chain;
    MaskEdit *m_number[5];
    QCheckBox *m_sms[5];
    QCheckBox *m_csd[5];
    QPushButton *Button8;
    QPushButton *Button2;
    // The slot records of the last read answer. The write commands live in the chain, so a
    // read during a write chain does not change what the chain sends.
    QStringList m_readRecords;
};
