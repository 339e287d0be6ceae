#include "backup/backuppage.h"

#include "app/host.h"

BackupPage::BackupPage(Host &host, QWidget *parent) : QWidget(parent), m_host(host)
{
    setObjectName(QStringLiteral("TabSheet8"));
}

void BackupPage::OchistitVSE() {}
void BackupPage::PoslatZaprosi() { m_host.bulk().DannieDliaObnovlenia = false; }
void BackupPage::Otvet_Obnova(const QString &) { m_host.bulk().DannieDliaObnovlenia = false; }
void BackupPage::phonesWrittenInBulk() {}
