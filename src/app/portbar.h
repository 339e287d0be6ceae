#pragma once
// The row under the log: the port box kept in step with the adapters (and the network ports used
// recently), the link lamp, «Пуск»/«Стоп», «Версия», «Обмен», the controller's version and
// «Сброс тер.». It shows the run's state and says
// what was pressed; what a press does is decided by whoever listens.
#include "app/portwatcher.h"

#include <QWidget>

class IndicatorLamp;
class QComboBox;
class QLabel;
class QPushButton;

class PortBar : public QWidget {
    Q_OBJECT
public:
    // listPorts: the serial ports the box offers.
    explicit PortBar(PortWatcher::PortList listPorts, QWidget *parent = nullptr);

    // The port name as typed or chosen in the box: «Демо» names the demo ("demo").
    QString portName() const;
    // Puts a port name into the box, as if typed; the demo shows as «Демо».
    void setPortName(const QString &name);
    // Empties the box: no serial ports listed (only the recent network ports, «Демо» and «Файл
    // настроек…»), no text.
    void clearPorts();
    void focusPortBox();
    // The network ports used recently, offered after the serial ports.
    void setRecentNetworkPorts(const QStringList &names);
    PortWatcher &portWatcher() { return *m_portWatcher; }
    // Puts a widget of the window's own at the row's right end, after «Сброс тер.».
    void addAtEnd(QWidget *widget);

    // «Пуск» and a red lamp: no run.
    void showStopped();
    // «Стоп» and the lamp of the port open: green for a serial port, its own colour with a tooltip
    // for a settings file or the demo.
    void showRunning(const QString &portName);
    // «Стоп» and a red lamp: the run goes on while its lost port is retried.
    void showPortLost();

    // The controller's version, as its last answer gave it.
    QString versionText() const;
    void setVersionText(const QString &text);

signals:
    void startStopClicked();
    // Enter pressed in the port box.
    void portEntered();
    void readVersionClicked();
    void resetClicked();
    void trafficToggled(bool shown);
    // «Файл настроек…» was chosen in the port box: a settings file is to be picked; the box shows
    // what it showed before.
    void settingsFileWanted();

private:
    void onPortChosen(int index);

    QComboBox *m_portBox = nullptr;
    QString m_shownBeforeChoice;  // the box's text before an entry was chosen
    PortWatcher *m_portWatcher = nullptr;
    IndicatorLamp *m_linkLamp = nullptr;
    QPushButton *m_startStopButton = nullptr;
    QPushButton *m_readVersionButton = nullptr;
    QPushButton *m_trafficButton = nullptr;
    QLabel *m_versionLabel = nullptr;
    QPushButton *m_resetButton = nullptr;
};
