#pragma once
// The six small panels that each read and write one or two controller values: polling period and
// wait, timeout, pump-control selector, guard, limited alarm mode and a parameter by code.
#include <QObject>

class PageHost;
class SpinEdit;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QWidget;

class SingleValuePanels : public QObject {
    Q_OBJECT
public:
    // The panels are made as children of page; the page lays them out.
    SingleValuePanels(PageHost &host, QWidget *page);

    QGroupBox *periodPanel() const { return m_periodPanel; }
    QGroupBox *timeoutPanel() const { return m_timeoutPanel; }
    QGroupBox *pumpControlPanel() const { return m_pumpControlPanel; }
    QGroupBox *guardPanel() const { return m_guardPanel; }
    QGroupBox *limitedModePanel() const { return m_limitedModePanel; }
    QGroupBox *parameterPanel() const { return m_parameterPanel; }

    // Period, wait and timeout emptied, guard unchecked.
    void clear();
    // What the data tab's clear routine resets here: limited mode, parameter code and value.
    void clearForLinkStart();

    void readPollingPeriod();
    void writePollingPeriod();
    void showPollingPeriod(const QString &answer);
    void readLevelTimeout();
    void writeLevelTimeout();
    void showLevelTimeout(const QString &answer);
    void readPumpControl();
    void writePumpControl();
    void showPumpControl(const QString &answer);
    void writeGuard();
    void readLimitedMode();
    void writeLimitedMode();
    void showLimitedMode(const QString &answer);
    void readParameterByCode();
    void writeParameterByCode();
    void showParameterByCode(const QString &answer);

private:
    void buildPeriod(QWidget *page);
    void buildTimeout(QWidget *page);
    void buildPumpControl(QWidget *page);
    void buildGuard(QWidget *page);
    void buildLimitedMode(QWidget *page);
    void buildParameter(QWidget *page);

    PageHost &m_host;
    QGroupBox *m_periodPanel = nullptr;
    QGroupBox *m_timeoutPanel = nullptr;
    QGroupBox *m_pumpControlPanel = nullptr;
    QGroupBox *m_guardPanel = nullptr;
    QGroupBox *m_limitedModePanel = nullptr;
    QGroupBox *m_parameterPanel = nullptr;
    QLineEdit *m_periodEdit = nullptr;
    QLineEdit *m_waitEdit = nullptr;
    QLineEdit *m_timeoutEdit = nullptr;
    QComboBox *m_pumpControlBox = nullptr;
    QCheckBox *m_guardBox = nullptr;
    SpinEdit *m_limitedModeChannelSpin = nullptr;
    SpinEdit *m_parameterCodeSpin = nullptr;
    QLineEdit *m_parameterValueEdit = nullptr;
};
