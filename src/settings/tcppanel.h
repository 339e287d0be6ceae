#pragma once
// The panel "TCP": the server to which the controller reports alarms and state.
#include "settings/taggedblock.h"
#include "settings/taggedblockfields.h"

#include <QGroupBox>

class PageHost;

class TcpPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit TcpPanel(PageHost &host, QWidget *parent = nullptr);

    // Switch off, period 15, the rest empty. The data tab's clear routine runs it, not the settings
    // tab's.
    void clear();

    void readTcpBlock();
    void writeTcpBlock();
    void showTcpBlock(const QString &answer);

private:
    PageHost &m_host;
    TaggedBlockFields<zent::TcpForm> m_fields;
};
