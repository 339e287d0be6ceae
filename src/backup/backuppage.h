#pragma once
// The tab "Данные": bulk read, compare and write of the settings blocks, and the settings file.
#include <QWidget>

class Host;

class BackupPage : public QWidget {
    Q_OBJECT
public:
    BackupPage(Host &host, QWidget *parent = nullptr);

    // Empties the 21 rows and takes away the compare colour (the data tab's part of OchistitVSE).
    void OchistitVSE();
    // Sends the first pending bulk request, or ends the run.
    void PoslatZaprosi();
    // The bulk collector: takes one finished receive buffer while bulk mode is on.
    void Otvet_Obnova(const QString &bu);
    // The phone write chain has confirmed its fifth slot during a bulk write.
    void phonesWrittenInBulk();

private:
    Host &m_host;
};
