#pragma once
// The setpoint area of the tab "Каналы": the module and channel selectors with «Прочитать» and
// «Записать», the four sub-forms (analog setpoints, discrete modes, calibration, zero offset) and
// the router of the input modules' answers to them.
#include "channels/analogchannels.h"

#include <QString>
#include <QWidget>
#include <functional>

class AnalogSetpointsForm;
class CalibrationForm;
class DiscreteModesForm;
class ModuleForm;
struct ModuleRequest;
class PageHost;
class QComboBox;
class QTabWidget;
class ZeroOffsetForm;

class ModulePanel : public QWidget {
    Q_OBJECT
public:
    // channelValues gives the values of a channel (1 to 8) that the calculation works from.
    ModulePanel(PageHost &host, std::function<zent::AnalogChannel(int channel)> channelValues,
                QWidget *parent = nullptr);

    void showModuleAnswer(const QString &answer);
    // The setpoint widgets' part of the tab's clear routine.
    void clear();

signals:
    // A module command, framed, for the next polling tick.
    void commandRequested(const QString &command);
    // Another module chosen: the channel values read so far are another module's.
    void moduleChanged();
    // The sensor range of a channel as a setpoint answer carried it.
    void sensorMaxRead(int channel, double value);
    void sensorMinRead(int channel, double value);
    // The unit of a trend channel (0 to 15: module 000's channels, then module 999's) as a
    // setpoint answer carried it; empty when the answer chose none.
    void unitRead(int trendChannel, const QString &unit);

private:
    QWidget *buildSelectors();
    ModuleForm *currentForm() const;
    // Nothing when no module is chosen.
    bool moduleChosen() const;
    QString chosenModule() const;
    // 1 to 8; 0 when no channel is chosen.
    int chosenChannel() const;
    // «Прочитать» and «Записать» ask the sub-form shown.
    void readFromModule();
    void writeToModule();
    void send(const ModuleRequest &request);
    void queue(const QString &inner);
    void calculateCoefficient();
    // False when a field that must be a number is not one: the answer's handling ends there.
    bool showSetpointsAnswer(const QString &fromTilde);

    PageHost &m_host;
    std::function<zent::AnalogChannel(int channel)> m_channelValues;
    QTabWidget *m_formTabs = nullptr;
    QComboBox *m_moduleBox = nullptr;
    QComboBox *m_channelBox = nullptr;
    AnalogSetpointsForm *m_analogForm = nullptr;
    DiscreteModesForm *m_discreteForm = nullptr;
    CalibrationForm *m_calibrationForm = nullptr;
    ZeroOffsetForm *m_zeroOffsetForm = nullptr;
};
