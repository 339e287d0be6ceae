#pragma once
// The live area of the tab "Каналы": inputs of both modules, outputs with their switches, the
// controller's clock, guard and power indicators; fills them from the state and output answers.
#include <QObject>
#include <QString>
#include <array>

class PageHost;
class QCheckBox;
class QLineEdit;
class QWidget;

class LivePanel : public QObject {
    Q_OBJECT
public:
    // The two blocks are made as children of parent; the page places them.
    LivePanel(PageHost &host, QWidget *parent);

    // The inputs of both modules (left half) and the outputs with the clock (right half).
    QWidget *inputsBlock() const { return m_inputsBlock; }
    QWidget *outputsBlock() const { return m_outputsBlock; }
    // «Уменьшить частоту опроса» is ticked.
    bool slowPolling() const;

    void showStateAnswer(const QString &answer);
    void showOutputAnswer(const QString &answer);
    // The live fields' part of the tab's clear routine.
    void clear();

signals:
    // A switch or the clock button: the command for the next polling tick.
    void commandRequested(const QString &command);
    // A channel (1 to 8) of module 000 as a state answer gave it: its value, or NoValue when the
    // answer did not carry it whole or it is not a number.
    void liveValueRead(int channel, double value);
    void slowPollingToggled(bool slow);

private:
    QWidget *buildInputs(QWidget *parent);
    QWidget *buildOutputs(QWidget *parent);
    QWidget *buildClock(QWidget *parent);
    QLineEdit *newField(const QString &name, int width, QWidget *parent);
    void showModulePiece(const QString &piece);
    // «Установить»: the PC's date and time for the controller's clock.
    void setControllerClock();

    PageHost &m_host;

    QWidget *m_inputsBlock = nullptr;
    QWidget *m_outputsBlock = nullptr;

    std::array<QLineEdit *, 8> m_discrete000Edits{};
    std::array<QLineEdit *, 8> m_analog000Edits{};
    std::array<QLineEdit *, 8> m_discrete999Edits{};
    std::array<QLineEdit *, 8> m_outputEdits{};
    QLineEdit *m_clockEdit = nullptr;
    QLineEdit *m_guardEdit = nullptr;
    QLineEdit *m_powerEdit = nullptr;
    QCheckBox *m_slowPollingCheck = nullptr;
};
