#pragma once
// The panel for the NTP time server the controller synchronises its clock with.
#include "settings/taggedblock.h"
#include "settings/taggedblockfields.h"
#include "widgets/elidedgroupbox.h"

class PageHost;

class NtpPanel : public ElidedGroupBox {
    Q_OBJECT
public:
    explicit NtpPanel(PageHost &host, QWidget *parent = nullptr);

    void clear();

    void readNtpBlock();
    void writeNtpBlock();
    void showNtpBlock(const QString &answer);

private:
    TaggedBlockFields<zent::NtpForm> m_fields;
};
