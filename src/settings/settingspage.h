#pragma once
// The tab "Настройка": device table, phone numbers and alarm switches, FTP/NTP/TCP, single values.
// Lays the panels out, empties them and routes their answers; the phone panel writes through the
// phone write chain it is given.
#include <QWidget>

class PageHost;
namespace zent {
struct AnswerRoutes;
class PhoneWriteChain;
}  // namespace zent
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
    SettingsPage(PageHost &host, zent::PhoneWriteChain &phoneChain, QWidget *parent = nullptr);

    // Puts the tab into its empty state (the window's creation runs it first).
    void clear();
    // The device table's widths, rows and headings, and no row selected.
    void prepareGrid();
    // What the data tab's clear routine resets here: limited mode, parameter by code, TCP block.
    void clearForLinkStart();
    // All three: no value of the controller's left, the grid ready for the next read.
    void emptyAll();
    void registerRoutes(zent::AnswerRoutes &routes);

    DeviceTablePanel &deviceTable() { return *m_deviceTable; }
    PhonePanel &phones() { return *m_phones; }

private:
    zent::PhoneWriteChain &m_phoneChain;
    DeviceTablePanel *m_deviceTable;
    PhonePanel *m_phones;
    SwitchesPanel *m_switches;
    FtpPanel *m_ftp;
    NtpPanel *m_ntp;
    TcpPanel *m_tcp;
    SingleValuePanels *m_singleValues;
};
