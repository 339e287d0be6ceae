// SettingsFileWatch: a settings file changed by another program names the blocks it changed; what
// this program wrote into it itself is not among them.
#include "app/settingsfilewatch.h"
#include "blocks/blockcatalogue.h"
#include "controller/fileblockstore.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace zent;

class TestSettingsFileWatch : public QObject {
    Q_OBJECT
private slots:
    void changesElsewhere_areNamed_butNotTheProgramsOwnWrites()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("station.ini"));
        QString error;
        QVERIFY2(FileBlockStore::create(file, &error), qPrintable(error));
        FileBlockStore store(file);
        const BlockRecord &koralK = blockRecord(BlockId::KoralK);
        const BlockRecord &ftp = blockRecord(BlockId::Ftp);
        QVERIFY(store.setBlock(koralK.storeKey, koralK.sample, &error));
        SettingsFileWatch watch;
        watch.watch(file);
        QSignalSpy changed(&watch, &SettingsFileWatch::changedElsewhere);

        // This program sends the pump block's write; before the file port has saved it, another
        // program saves the FTP block.
        const QString written = QStringLiteral("1") + QString(78, QLatin1Char('0'));
        watch.commandWritten(koralK.writeHead + written + QStringLiteral("4A\n"));
        QVERIFY(store.setBlock(ftp.storeKey, ftp.sample, &error));
        watch.lookAtFile();
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.takeFirst().at(0).value<QList<BlockId>>(), QList<BlockId>{BlockId::Ftp});

        // The pump block saved now is still this program's own write; changed again elsewhere, news.
        QVERIFY(store.setBlock(koralK.storeKey, written, &error));
        watch.lookAtFile();
        QCOMPARE(changed.size(), 0);
        QVERIFY(store.setBlock(koralK.storeKey, koralK.sample, &error));
        watch.lookAtFile();
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.takeFirst().at(0).value<QList<BlockId>>(), QList<BlockId>{BlockId::KoralK});
    }
};

QTEST_GUILESS_MAIN(TestSettingsFileWatch)
#include "tst_settingsfilewatch.moc"
