#pragma once
// The tab "Настройка": device table, phone numbers and alarm switches, FTP/NTP/TCP, single values.
// Lays the panels out, empties them, routes their answers and runs the phone write chain.
#include <QStringList>
#include <QWidget>

class Host;
struct AnswerRoutes;
class DeviceTablePanel;
class PhonePanel;
class SwitchesPanel;
class FtpPanel;
class NtpPanel;
class TcpPanel;
class SingleValuePanels;

class SettingsPage : public QWidget {
    Q_OBJECT
public:
    SettingsPage(Host &host, QWidget *parent = nullptr);

    // Puts the tab into its empty state (the window's creation runs it first).
    void OchistitNastroiki();
    // The device table's widths, rows and headings, and no row selected.
    void prepareGrid();
    // What the data tab's clear routine resets here: limited mode, parameter by code, TCP block.
    void resetForOchistitVSE();
    void registerRoutes(AnswerRoutes &routes);

    // The phone write chain: sends the next slot command, or ends the chain.
    void Peredaca_nomerov();
    // The bulk write hands over the five slot commands (empty list: none) and the slot it sends itself.
    void setPhoneWrite(const QStringList &commands, int poriadok, bool inBulk = false);

    int poriadok() const { return m_poriadok; }
    // The controller refused a slot: a chain still going stops and says so.
    void phoneChainRefused();

    DeviceTablePanel &deviceTable() { return *m_deviceTable; }
    PhonePanel &phones() { return *m_phones; }

private:
    Host &m_host;
    DeviceTablePanel *m_deviceTable;
    PhonePanel *m_phones;
    SwitchesPanel *m_switches;
    FtpPanel *m_ftp;
    NtpPanel *m_ntp;
    TcpPanel *m_tcp;
    SingleValuePanels *m_singleValues;
    // The five slot write commands ("!ZESF", slot digit, 13-character record). Kept apart from the
    // records a read brings, so that a read during a write chain cannot change what is sent.
    QStringList m_phoneCommands;
    // The slot whose write command went out last; 0 before the first.
    int m_poriadok = 0;
    bool m_phoneChainInBulk = false;
};
