#pragma once
// The panel "Номера телефонов": five alarm numbers with their sms/csd flags, read in one answer and
// written slot by slot through the phone write chain.
#include "settings/phonerecords.h"

#include <QGroupBox>
#include <QStringList>

#include <array>

class PageHost;
class MaskEdit;
namespace zent {
class PhoneWriteChain;
}  // namespace zent
class QCheckBox;

class PhonePanel : public QGroupBox {
    Q_OBJECT
public:
    PhonePanel(PageHost &host, zent::PhoneWriteChain &chain, QWidget *parent = nullptr);

    void clear();

    void readPhones();
    void writePhones();
    void showPhoneBlock(const QString &answer);

    // The records the last read brought, slot 1 first.
    const QStringList &readRecords() const { return m_readRecords; }

private:
    PageHost &m_host;
    zent::PhoneWriteChain &m_chain;
    // Slot 1 first.
    std::array<MaskEdit *, zent::PhoneSlots> m_numberEdits;
    std::array<QCheckBox *, zent::PhoneSlots> m_smsBoxes;
    std::array<QCheckBox *, zent::PhoneSlots> m_csdBoxes;
    // The slot records of the last read answer. The write commands live in the chain, so a
    // read during a write chain does not change what the chain sends.
    QStringList m_readRecords;
};
