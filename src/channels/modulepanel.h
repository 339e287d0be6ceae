#pragma once
// The setpoint area of the tab "Каналы": module and channel selectors, analog setpoints, discrete
// modes, calibration coefficient and zero offset of the input modules, and the router of their
// answers.
#include "channels/vilkor.h"

#include <QString>
#include <QVector>
#include <QWidget>

class PageHost;
class MaskEdit;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

class ModulePanel : public QWidget {
    Q_OBJECT
public:
    // temp_komand and vilkor belong to the page; the panel fills the slot and the channel ranges.
    ModulePanel(PageHost &host, QString &temp_komand, zent::Vilkor &vilkor, QWidget *parent = nullptr);

    enum Page { Analog = 0, Discrete = 1, Calibration = 2, ZeroOffset = 3 };

    void ComboBox2Change();
    void Button30Click();
    void Button31Click();
    void Button32Click();
    void Button33Click();
    void KomandaProchitat(int x);

    void showModuleAnswer(const QString &bufer);
    // False when a field that must be a number is not one: the answer's handling ends there.
    bool Poluchili_otvet_VILKOR(const QString &s);
    void PoluchenKoef(const QString &s);
    void PoluchenNol(const QString &s);

    // The setpoint widgets' part of the tab's clear routine.
    void clear();

private:
    QWidget *buildSelectors();
    QWidget *buildAnalogPage();
    QWidget *buildDiscretePage();
    QWidget *buildCalibrationPage();
    QWidget *buildZeroOffsetPage();
    // The selected module's item text ("000" or "999").
    QString module() const;
    void queue(const QString &inner);
    void writeAnalog();
    void writeDiscrete();

    PageHost &m_host;
    QString &temp_komand;
    zent::Vilkor &vilkor;

    QTabWidget *PageControl2 = nullptr;
    QComboBox *ComboBox2 = nullptr;
    QComboBox *ComboBox3 = nullptr;
    QComboBox *ComboBox4 = nullptr;
    QComboBox *ComboBox5 = nullptr;
    QVector<QComboBox *> m_modes;  // ComboBox6..ComboBox13
    QVector<MaskEdit *> m_limits;  // MaskEdit6..MaskEdit9
    QLineEdit *Edit44 = nullptr;
    MaskEdit *MaskEdit10 = nullptr;
    QLineEdit *Edit45 = nullptr;
    QPushButton *Button30 = nullptr;
    QPushButton *Button31 = nullptr;
    QPushButton *Button32 = nullptr;
    QPushButton *Button33 = nullptr;
};
