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

    QGroupBox *periodPanel() const { return m_period; }
    QGroupBox *timeoutPanel() const { return m_timeout; }
    QGroupBox *pumpControlPanel() const { return m_pumpControl; }
    QGroupBox *guardPanel() const { return m_guard; }
    QGroupBox *limitedModePanel() const { return m_limitedMode; }
    QGroupBox *parameterPanel() const { return m_parameter; }

    // Period, wait and timeout emptied, guard unchecked.
    void clear();
    // What the data tab's clear routine resets here: limited mode, parameter code and value.
    void reset();

    void Button39Click();
    void Button40Click();
    void showPollingPeriod(const QString &answer);
    void Button50Click();
    void Button51Click();
    void showLevelTimeout(const QString &answer);
    void Button57Click();
    void Button58Click();
    void showPumpControl(const QString &answer);
    void Button47Click();
    void Button59Click();
    void Button60Click();
    void showLimitedMode(const QString &answer);
    void Button61Click();
    void Button62Click();
    void showParameterByCode(const QString &answer);

private:
    void buildPeriod(QWidget *page);
    void buildTimeout(QWidget *page);
    void buildPumpControl(QWidget *page);
    void buildGuard(QWidget *page);
    void buildLimitedMode(QWidget *page);
    void buildParameter(QWidget *page);

    PageHost &m_host;
    QGroupBox *m_period = nullptr;
    QGroupBox *m_timeout = nullptr;
    QGroupBox *m_pumpControl = nullptr;
    QGroupBox *m_guard = nullptr;
    QGroupBox *m_limitedMode = nullptr;
    QGroupBox *m_parameter = nullptr;
    QLineEdit *Edit60 = nullptr;
    QLineEdit *Edit61 = nullptr;
    QLineEdit *Edit80 = nullptr;
    QComboBox *ComboBox17 = nullptr;
    QCheckBox *CheckBox11 = nullptr;
    SpinEdit *SpinEdit1 = nullptr;
    SpinEdit *SpinEdit2 = nullptr;
    QLineEdit *Edit98 = nullptr;
};
