#pragma once
// The live area of the tab "Каналы": inputs of both modules, outputs with their switches, the
// controller's clock, guard and power indicators; fills them from the state and output answers.
#include "channels/vilkor.h"

#include <QObject>
#include <QString>
#include <QVector>

class PageHost;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QWidget;

class LivePanel : public QObject {
    Q_OBJECT
public:
    // temp_komand and vilkor belong to the page; the panel fills the slot and the live values.
    // The two blocks are made as children of parent; the page places them.
    LivePanel(PageHost &host, QString &temp_komand, zent::Vilkor &vilkor, QWidget *parent);

    // The inputs of both modules (left half) and the outputs with the clock (right half).
    QWidget *inputsBlock() const { return m_inputs; }
    QWidget *outputsBlock() const { return m_outputsBlock; }
    QCheckBox *checkBox58() const { return CheckBox58; }

    void showStateAnswer(const QString &s);
    void ras_VILKOR(const QString &piece);
    void showOutputAnswer(const QString &s);
    void Button29Click();
    // The live fields' part of the tab's clear routine.
    void clear();

private:
    QWidget *buildInputs(QWidget *parent);
    QWidget *buildOutputs(QWidget *parent);
    QWidget *buildClock(QWidget *parent);
    QLineEdit *newField(const QString &name, int width, QWidget *parent);

    PageHost &m_host;
    QString &temp_komand;
    zent::Vilkor &vilkor;

    QWidget *m_inputs = nullptr;
    QWidget *m_outputsBlock = nullptr;

    QVector<QLineEdit *> m_discrete000;  // Edit9, Edit11..Edit17
    QVector<QLineEdit *> m_analog000;  // Edit10, Edit26..Edit32
    QVector<QLineEdit *> m_discrete999;  // Edit18..Edit25
    QVector<QLineEdit *> m_outputs;  // Edit33..Edit40
    QLineEdit *Edit41 = nullptr;
    QLineEdit *Edit42 = nullptr;
    QLineEdit *Edit43 = nullptr;
    QCheckBox *CheckBox58 = nullptr;
    QPushButton *Button29 = nullptr;
};
